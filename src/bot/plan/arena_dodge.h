#pragma once
// The arena's look ahead: the wheels falling from the spawners and rolling down the road,
// where the car could stand, and which place keeps the driver out of their way the longest
// (or brings the car to a heart). Nothing here reads the scene.
#include <vector>

#include "bot/plan/wheel_rain.h"

namespace yokus {

struct ArenaCar {
  float x = 0;
  float speed = 0;  // along x
};

struct PlaceVerdict {
  float x = 0;
  float clearSeconds = 0;  // until a wheel meets the driver on the way there or there
  bool heart = false;      // a heart is met on the way or there
};

// Driving to `placeX` (at most `topSpeed`) and waiting there for `seconds`: when does a
// wheel first meet the car, and is a heart met before?
PlaceVerdict CheckPlace(const std::vector<FallingThing>& things, const ArenaCar& car, float placeX,
                        const RoadHeight& road, float seconds, float topSpeed);

// The best of `places`: a heart met before any wheel, then the longest clear, then the one
// nearest `home`.
PlaceVerdict ChoosePlace(const std::vector<FallingThing>& things, const ArenaCar& car, const std::vector<float>& places,
                         float home, const RoadHeight& road, float seconds, float topSpeed);

}  // namespace yokus
