#include "app/lib/path_check.h"

#include <algorithm>
#include <cmath>

namespace yokus {

namespace {

constexpr float kStep = 1.0f / 60.0f;
constexpr float kProbe = 0.6f;      // how far ahead of the point the ground is felt
constexpr float kFriction = 0.9f;   // tyre on road, what the motor can use of the weight
constexpr float kMaxFlight = 6.0f;  // seconds in the air that mean there is no ground to land on

}  // namespace

float StoppingSpeed(float distance, float deceleration) {
  return distance <= 0 ? 0 : std::sqrt(2 * deceleration * distance);
}

const char* TroubleName(Trouble t) {
  switch (t) {
    case Trouble::None: return "none";
    case Trouble::Wall: return "wall";
    case Trouble::Stall: return "stall";
    case Trouble::HardLanding: return "hard landing";
    case Trouble::Void: return "void";
  }
  return "?";
}

PathVerdict CheckPath(const TerrainQuery& ground, const PathStart& start, const SpeedProfile& profile,
                      const PathLimits& limits) {
  PathVerdict v;
  const float g = profile.gravity;
  const float climb = std::tan(limits.maxClimbDegrees * kDegToRad);
  float x = start.x, y = start.groundY, s = std::max(start.speed, 0.0f);
  float vx = 0, vy = 0;
  bool air = false;
  float airTime = 0;
  auto fail = [&](Trouble t) {
    v.trouble = t;
    v.troubleX = x;
    v.reachedX = x;
    return v;
  };
  for (float t = 0; t < limits.seconds; t += kStep) {
    if (x >= start.x + limits.distance) break;
    if (!air) {
      // Feel the ground just ahead: a rise steeper than the car climbs is a wall.
      auto ahead = ground(x + kProbe, y + kProbe * climb + 3, t);
      if (ahead && *ahead - y > kProbe * climb + 0.15f) {
        x += kProbe;
        return fail(Trouble::Wall);
      }
      float slope = 0;  // radians, positive uphill
      if (auto near = ground(x + kProbe, y + kProbe * climb + 0.15f, t); near && y - *near < kProbe * 2)
        slope = std::atan2(*near - y, kProbe);
      float sinA = std::sin(slope), cosA = std::cos(slope);
      float want = profile.cruise;
      if (profile.stopX) want = std::min(want, StoppingSpeed(*profile.stopX - x, profile.deceleration));
      float up = std::min(profile.acceleration, kFriction * g * cosA) - g * sinA;
      float down = -profile.deceleration * cosA - g * sinA;
      float a = s < want - 0.3f ? up : s > want + 0.3f ? down : std::clamp(0.0f, down, up);
      s = std::max(0.0f, s + a * kStep);
      if (s < 0.05f) {
        if (profile.stopX && std::abs(*profile.stopX - x) < 1.5f) break;  // parked
        if (want > 0.5f) return fail(Trouble::Stall);
        break;  // asked to wait, and waits
      }
      float dx = s * cosA * kStep;
      float fallFree = y + s * sinA * kStep - 0.5f * g * kStep * kStep;
      auto next = ground(x + dx, y + dx * climb + 0.15f, t);
      if (!next || *next < fallFree - 0.01f) {
        // The ground falls away faster than the car would fall: it flies.
        air = true;
        vx = s * cosA;
        vy = s * sinA;
        if (!v.flies) v.takeOffX = x;
        v.flies = true;
        airTime = 0;
      } else {
        x += dx;
        y = *next;
        continue;
      }
    }
    // In the air.
    float lastY = y;
    vy -= g * kStep;
    x += vx * kStep;
    y += vy * kStep;
    airTime += kStep;
    v.flightSeconds = std::max(v.flightSeconds, airTime);
    if (airTime > kMaxFlight) return fail(Trouble::Void);
    auto top = ground(x, std::max(lastY, y) + 4, t);
    if (!top || *top < y) continue;
    // Touch-down: on what slope, and how hard across it.
    auto before = ground(x - 0.5f, *top + 1, t), after = ground(x + 0.5f, *top + 1, t);
    float landing = before && after ? std::atan2(*after - *before, 1.0f) : 0;
    if (landing > limits.maxClimbDegrees * kDegToRad || *top > lastY + 0.5f) return fail(Trouble::Wall);
    float across = -(-vx * std::sin(landing) + vy * std::cos(landing));
    if (across > limits.maxLandingSpeed) return fail(Trouble::HardLanding);
    s = std::max(0.0f, vx * std::cos(landing) + vy * std::sin(landing));
    y = *top;
    air = false;
  }
  v.reachedX = x;
  return v;
}

}  // namespace yokus
