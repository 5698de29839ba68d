#include "bot/plan/arena_dodge.h"

#include <algorithm>
#include <cmath>

namespace yokus {

namespace {

constexpr float kStep = 1.0f / 30.0f;
constexpr float kAcceleration = 12;
// Backwards the brake pedal drives at a walking pace.
constexpr float kReverseSpeed = 4;
// The car from its middle: half its length, and its driver's torso and head from the road.
constexpr float kHalfLength = 2.0f;
constexpr float kLowest = 1.4f, kHighest = 3.0f;  // torso bottom to head top, over the road
constexpr float kRoom = 0.6f;                     // kept around them

// A wheel one step on: falling, or rolling along the road (a rolling disc speeds down a slope
// at two thirds of what a sliding block would).
void Advance(FallingThing& f, const RoadHeight& road) {
  float ground = road(f.position.x);
  if (f.position.y - f.radius > ground + 0.05f || f.velocity.y > 0.5f) {
    f.velocity.y -= f.gravity * kStep;
    f.position = f.position + f.velocity * kStep;
    float below = road(f.position.x);
    if (f.position.y - f.radius < below) {
      f.position.y = below + f.radius;
      f.velocity.y = 0;
    }
    return;
  }
  float slope = (road(f.position.x + 0.5f) - road(f.position.x - 0.5f));
  f.velocity.x -= 2.0f / 3.0f * f.gravity * slope / std::sqrt(1 + slope * slope) * kStep;
  f.velocity.y = 0;
  f.position.x += f.velocity.x * kStep;
  f.position.y = road(f.position.x) + f.radius;
}

bool Meets(const FallingThing& f, float carX, const RoadHeight& road, bool anyPart) {
  if (std::abs(f.position.x - carX) > f.radius + kHalfLength + kRoom) return false;
  float base = road(carX);
  float low = anyPart ? 0.0f : kLowest;
  return f.position.y + f.radius > base + low - kRoom && f.position.y - f.radius < base + kHighest + kRoom;
}

}  // namespace

PlaceVerdict CheckPlace(const std::vector<FallingThing>& things, const ArenaCar& car, float placeX,
                        const RoadHeight& road, float seconds, float topSpeed) {
  PlaceVerdict v{placeX, seconds, false};
  for (FallingThing f : things) {
    float x = car.x, s = car.speed;
    for (float t = 0; t < seconds; t += kStep) {
      // Toward the place, slowing to arrive there at rest.
      float want = std::clamp((placeX - x) * 1.5f, -kReverseSpeed, topSpeed);
      s += std::clamp(want - s, -kAcceleration * kStep, kAcceleration * kStep);
      x += s * kStep;
      Advance(f, road);
      if (!Meets(f, x, road, f.life)) continue;
      if (f.life) {
        if (t < v.clearSeconds) v.heart = true;
      } else {
        v.clearSeconds = std::min(v.clearSeconds, t);
      }
      break;
    }
  }
  return v;
}

PlaceVerdict ChoosePlace(const std::vector<FallingThing>& things, const ArenaCar& car, const std::vector<float>& places,
                         float home, const RoadHeight& road, float seconds, float topSpeed) {
  PlaceVerdict best;
  bool first = true;
  for (float p : places) {
    PlaceVerdict v = CheckPlace(things, car, p, road, seconds, topSpeed);
    auto score = [&](const PlaceVerdict& a) {
      // Whole seconds clear count; within one, a heart, then nearness to home.
      return (a.heart && a.clearSeconds >= seconds ? 100.0f : 0.0f) + std::floor(a.clearSeconds * 2) * 10 -
             std::abs(a.x - home) * 0.05f;
    };
    if (first || score(v) > score(best)) {
      best = v;
      first = false;
    }
  }
  return best;
}

}  // namespace yokus
