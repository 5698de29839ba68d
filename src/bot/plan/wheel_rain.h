#pragma once
// The wheel-rain world's look ahead: the things falling ahead of the car, where each comes
// down, and which speed keeps the driver's head out from under all of them (and under a heart
// when one falls). Nothing here reads the scene.
#include <functional>
#include <optional>
#include <vector>

#include "platform/core/math.h"

namespace yokus {

struct FallingThing {
  Vec2 position, velocity;
  float radius = 0.5f;
  float gravity = 9.81f;  // its fall, metres per second squared
  bool life = false;      // a heart: the head should meet it
};

// The car as the look sees it: where its body is and how fast it goes.
struct RainCar {
  float x = 0;
  float speed = 0;
};

struct RainVerdict {
  bool hit = false;      // something comes down on the head
  float hitSeconds = 0;  // when
  bool heart = false;    // a heart comes down on the head
};

// Height of the road at x.
using RoadHeight = std::function<float(float x)>;

// Holding `target` from now (speeding up at `acceleration`, slowing at `braking`) for
// `seconds`: does any of `things` come down on the driver's head?
RainVerdict CheckRain(const std::vector<FallingThing>& things, const RainCar& car, float target, const RoadHeight& road,
                      float seconds);

// The nearest thing lying on the road ahead of the car's nose within `reach`, as the distance
// to it; none when the road ahead is clear.
std::optional<float> NearestLying(const std::vector<FallingThing>& things, const RainCar& car, const RoadHeight& road,
                                  float reach);

struct RainChoice {
  float speed = 0;
  RainVerdict verdict;
};
// The speed among `speeds` (in order of preference) that meets a heart, or else keeps the
// head clear the longest; ties go to the earlier speed.
RainChoice ChooseRainSpeed(const std::vector<FallingThing>& things, const RainCar& car,
                           const std::vector<float>& speeds, const RoadHeight& road, float seconds);

}  // namespace yokus
