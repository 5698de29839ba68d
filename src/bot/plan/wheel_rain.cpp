#include "bot/plan/wheel_rain.h"

#include <algorithm>
#include <cmath>

namespace yokus {

namespace {

constexpr float kStep = 1.0f / 30.0f;
constexpr float kAcceleration = 6, kBraking = 10;
// The driver's head from the body's middle, the body riding this high over the road.
constexpr float kHeadBack = 0.15f, kHeadHeight = 1.25f, kRideHeight = 1.3f, kHeadRadius = 0.35f;
// Room kept around the head: the car pitches and the things bounce.
constexpr float kClearance = 0.9f;
constexpr float kNose = 2.1f;         // from the body's middle to its front
constexpr float kLyingHeight = 0.4f;  // a thing this near the road lies on it

}  // namespace

RainVerdict CheckRain(const std::vector<FallingThing>& things, const RainCar& car, float target, const RoadHeight& road,
                      float seconds) {
  RainVerdict verdict;
  for (const FallingThing& f : things) {
    float x = car.x, s = car.speed;
    Vec2 p = f.position, v = f.velocity;
    for (float t = 0; t < seconds; t += kStep) {
      float a = s < target ? kAcceleration : -kBraking;
      s = std::abs(target - s) < std::abs(a) * kStep ? target : s + a * kStep;
      x += s * kStep;
      v.y -= f.gravity * kStep;
      p.x += v.x * kStep;
      p.y += v.y * kStep;
      float ground = road(p.x);
      // Down on the road it stops being rain; the car meets it as an obstacle.
      if (p.y - f.radius <= ground) break;
      float headX = x - kHeadBack, headY = road(x) + kRideHeight + kHeadHeight;
      float reach = f.radius + kHeadRadius + kClearance;
      if (std::abs(p.x - headX) < reach && std::abs(p.y - headY) < reach) {
        if (f.life) {
          verdict.heart = true;
        } else if (!verdict.hit || t < verdict.hitSeconds) {
          verdict.hit = true;
          verdict.hitSeconds = t;
        }
        break;
      }
    }
  }
  return verdict;
}

std::optional<float> NearestLying(const std::vector<FallingThing>& things, const RainCar& car, const RoadHeight& road,
                                  float reach) {
  std::optional<float> nearest;
  for (const FallingThing& f : things) {
    float ahead = f.position.x - f.radius - (car.x + kNose);
    if (ahead < -kNose || ahead > reach) continue;
    if (f.position.y - f.radius > road(f.position.x) + kLyingHeight) continue;
    if (!nearest || ahead < *nearest) nearest = ahead;
  }
  return nearest;
}

RainChoice ChooseRainSpeed(const std::vector<FallingThing>& things, const RainCar& car,
                           const std::vector<float>& speeds, const RoadHeight& road, float seconds) {
  RainChoice best;
  bool first = true;
  auto better = [](const RainVerdict& a, const RainVerdict& b) {
    // Clear beats hit; a heart among the clear ones beats none; a later hit beats an earlier one.
    if (a.hit != b.hit) return !a.hit;
    if (!a.hit) return a.heart && !b.heart;
    return a.hitSeconds > b.hitSeconds;
  };
  for (float s : speeds) {
    RainVerdict v = CheckRain(things, car, s, road, seconds);
    if (first || better(v, best.verdict)) {
      best = {s, v};
      first = false;
    }
  }
  return best;
}

}  // namespace yokus
