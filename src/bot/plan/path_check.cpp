#include "bot/plan/path_check.h"

#include <algorithm>
#include <cmath>

#include "platform/math/portable_math.h"

namespace yokus {

namespace {

constexpr float kStep = 1.0f / 60.0f;
constexpr float kWheelReach = 0.42f;          // the highest sharp edge a wheel climbs
constexpr float kNoseHeight = 2.0f;           // the front of the body, from the road up
constexpr float kFriction = 0.9f;             // tyre on road, what the motor can use of the weight
constexpr float kMaxFlight = 6.0f;            // seconds in the air that mean there is no ground to land on
constexpr float kCarHeight = 2.4f;            // from the tyres to the top of the driver's head
constexpr float kWheelStep = 0.45f;           // an edge a wheel rolls up onto
constexpr float kHalfBase = 1.4f;             // from the body's middle to either axle
constexpr float kPitchRate = 90 * kDegToRad;  // how fast the body tips onto the ground, per second
constexpr float kLevellingSeconds = 0.4f;     // in the air long enough to turn to the landing slope
// Come down hard from a jump, the springs are still pressed: an edge met before they
// settle throws the nose down.
constexpr float kSettleSeconds = 0.55f;
constexpr float kFirmLanding = 7;         // m/s across the ground: a drop of about two and a half metres
constexpr float kCornerClearance = 0.8f;  // a wheel hangs this far under the body's line
constexpr float kFarBelow = 1.5f;
constexpr float kSteadyGround = 0.5f;  // what the ground under a waiting car may move

// The slope where the point comes down, from the ground on either side that belongs to the
// same surface (at an edge, the ground beyond the edge does not).
float LandingSlope(const Terrain& terrain, float x, float y, float t) {
  auto near = [&](float at) -> std::optional<float> {
    auto g = terrain.ground(at, y + 1, t);
    if (g && std::abs(*g - y) < 1) return g;
    return std::nullopt;
  };
  auto before = near(x - 0.5f), after = near(x + 0.5f);
  if (before && after) return PortableAtan2(*after - *before, 1.0f);
  if (after) return PortableAtan2(*after - y, 0.5f);
  if (before) return PortableAtan2(y - *before, 0.5f);
  return 0;
}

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
    case Trouble::Flight: return "flight";
    case Trouble::Edge: return "edge";
    case Trouble::Moving: return "moving";
  }
  return "?";
}

PathVerdict CheckPath(const Terrain& terrain, const PathStart& start, const SpeedProfile& profile,
                      const PathLimits& limits) {
  PathVerdict v;
  const float g = profile.gravity;
  const float climb = PortableTan(limits.maxClimbDegrees * kDegToRad);
  float x = start.x, y = start.groundY, s = std::max(start.speed, 0.0f);
  float vx = 0, vy = 0;
  bool air = false;
  float airTime = 0;
  float travelled = 0;                      // direction of the last step on the ground
  float landedX = -1e9f;                    // where the last real jump came down
  float landedT = -1e9f;                    // and when, if it came down hard
  std::optional<float> hangingSince;        // when the car began to hang over an edge on its rear wheel
  bool farBelow = false, skimming = false;  // the ground under a flight, for corners it skims
  // The car starts lying along the ground under its wheels.
  auto rear0 = terrain.ground(x - kHalfBase, y + 0.5f, 0),
       front0 = terrain.ground(x + kHalfBase, y + kHalfBase * climb + 0.5f, 0);
  if (rear0 && front0 && std::abs(*rear0 - y) < 2 * kHalfBase && std::abs(*front0 - y) < 2 * kHalfBase)
    travelled = PortableAtan2(*front0 - *rear0, 2 * kHalfBase);
  auto fail = [&](Trouble t) {
    v.trouble = t;
    v.troubleX = x;
    v.reachedX = x;
    return v;
  };
  // A flight under way at the end of the look is followed to its landing.
  for (float t = 0; t < limits.seconds || (air && airTime < kMaxFlight + kStep); t += kStep) {
    if (x >= start.x + limits.distance && !air) break;
    if (limits.trail) limits.trail->push_back({x, y, air ? 1.0f : 0.0f});
    if (!air) {
      float tanA = PortableTan(travelled);
      // Feel in front of the nose: anything solid at the car's height is a wall.
      float noseY = y + kHalfBase * tanA;
      // (A face higher than a wheel's reach stops it: a box side of half a metre does.)
      if (terrain.solidIn({x + kHalfBase + 0.05f, noseY + kWheelReach}, {x + kHalfBase + 0.35f, noseY + kNoseHeight},
                          t)) {
        x += kHalfBase + 0.35f;
        return fail(Trouble::Wall);
      }
      float sinA = PortableSin(travelled), cosA = PortableCos(travelled);
      float want = profile.cruise;
      if (profile.stopX) want = std::min(want, StoppingSpeed(*profile.stopX - x, profile.deceleration));
      float up = std::min(profile.acceleration, kFriction * g * cosA) - profile.load * g * sinA;
      float down = -profile.deceleration * cosA - g * sinA;
      // Asked to stop, it brakes to a standstill rather than creep on.
      float a = s < want - 0.3f ? up : s > want + 0.3f || want < 0.3f ? down : std::clamp(0.0f, down, up);
      s = std::max(0.0f, s + a * kStep);
      Vec2 ride = terrain.carry ? terrain.carry(x, y, t) : Vec2{};
      if (s < 0.05f && std::abs(ride.x) < 0.05f) {
        if (profile.stopX && std::abs(*profile.stopX - x) < 1.5f) break;  // parked
        if (hangingSince) return fail(Trouble::Edge);                     // stopped with its weight beyond an edge
        if (want > 0.5f) return fail(Trouble::Stall);
        // Asked to wait, and waits, if the ground under both wheels stays where it is.
        float until = std::max(limits.seconds, t);
        for (float wheel : {-kHalfBase, kHalfBase}) {
          auto now = terrain.ground(x + wheel, y + 1, t), later = terrain.ground(x + wheel, y + 1, until);
          if (!now || !later || std::abs(*later - *now) > kSteadyGround) return fail(Trouble::Moving);
        }
        break;
      }
      // The car rests on its wheels, a wheelbase apart: it bridges a dip, rides over a
      // small step, and follows the ground where either wheel finds it.
      float dx = s * cosA * kStep + ride.x * kStep, xn = x + dx;
      float allow = std::abs(dx) * climb + kWheelStep + std::abs(ride.y) * kStep;
      auto near = [&](float at, float expected) -> std::optional<float> {
        auto h = terrain.ground(at, expected + allow, t);
        if (h && *h > expected - 2) return h;
        return std::nullopt;
      };
      auto rear = near(xn - kHalfBase, y - kHalfBase * tanA), front = near(xn + kHalfBase, y + kHalfBase * tanA);
      auto middle = near(xn, y);
      if (middle || front) hangingSince.reset();
      else if (!hangingSince) hangingSince = t;
      // The body turns toward the line between its wheels, but not at once: over a crest or
      // an edge taken fast, the front wheel leaves the ground before the body tips.
      float slope = travelled;
      if (rear && front) slope = PortableAtan2(*front - *rear, 2 * kHalfBase);
      else if (middle && rear) slope = PortableAtan2(*middle - *rear, kHalfBase);
      else if (middle && front) slope = PortableAtan2(*front - *middle, kHalfBase);
      slope = std::clamp(slope, travelled - kPitchRate * kStep, travelled + kPitchRate * kStep);
      // It rests on whatever is highest under it at that angle.
      float tanN = PortableTan(slope);
      std::optional<float> line;
      auto rest = [&](std::optional<float> h, float offset) {
        if (h && (!line || *h - offset * tanN > *line)) line = *h - offset * tanN;
      };
      rest(rear, -kHalfBase);
      rest(front, kHalfBase);
      rest(middle, 0);
      float fallFree = y + s * sinA * kStep - 0.5f * g * kStep * kStep;
      if (line && *line >= fallFree - 0.01f) {
        x = xn;
        y = *line;
        travelled = slope;
        continue;
      }
      // The ground falls away faster than the car would fall: it flies off the way it went.
      // Just down from a jump, with its rear wheel still short of the edge, it tips over.
      if (x - landedX < 2 * kHalfBase || t - landedT < kSettleSeconds) return fail(Trouble::Edge);
      hangingSince.reset();
      air = true;
      vx = s * cosA;
      vy = s * sinA;
      if (!v.flies) v.takeOffX = x;
      farBelow = skimming = false;
      v.flies = true;
      airTime = 0;
    }
    // In the air.
    float lastX = x, lastY = y;
    vy -= g * kStep;
    x += vx * kStep;
    y += vy * kStep;
    airTime += kStep;
    v.flightSeconds = std::max(v.flightSeconds, airTime);
    if (airTime > kMaxFlight) return fail(Trouble::Void);
    if (airTime > limits.maxFlightSeconds) return fail(Trouble::Flight);
    // A wheel coming down by an edge a little higher than itself rolls up onto it.
    auto top = terrain.ground(x, std::max(lastY, y) + kWheelStep, t);
    // Skimming the corner of a plank with little room under the middle (the ground under
    // the flight was far below, comes up close and falls away again): a wheel catches the
    // corner and the car tips over that edge.
    float under = top ? y - *top : 1e9f;
    if (under > kFarBelow) {
      if (skimming) return fail(Trouble::Edge);
      farBelow = true;
    } else if (under > 0 && under < kCornerClearance && farBelow) {
      skimming = true;
    }
    if (!top || *top < y) {
      // Still flying: the body must not run into anything on the way.
      if (terrain.solidIn({lastX, y + kWheelStep}, {x + 0.3f, y + kCarHeight}, t)) return fail(Trouble::Wall);
      continue;
    }
    // Touch-down: on what slope, and how hard across it.
    float landing = LandingSlope(terrain, x, *top, t);
    if (landing > limits.maxClimbDegrees * kDegToRad) return fail(Trouble::Wall);
    float across = -(-vx * PortableSin(landing) + vy * PortableCos(landing));
    if (across > limits.maxLandingSpeed) return fail(Trouble::HardLanding);
    // After a long flight the driver has turned the car to the landing slope; after a hop
    // over a bump it still lies almost as it took off.
    if (airTime < kLevellingSeconds)
      landing = std::clamp(landing, travelled - kPitchRate * airTime, travelled + kPitchRate * airTime);
    s = std::max(0.0f, vx * PortableCos(landing) + vy * PortableSin(landing));
    y = *top;
    travelled = landing;
    air = false;
    landedX = airTime >= kLevellingSeconds ? x : -1e9f;
    landedT = airTime >= kLevellingSeconds && across > kFirmLanding ? t : -1e9f;
  }
  v.reachedX = x;
  return v;
}

}  // namespace yokus
