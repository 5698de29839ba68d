#pragma once
// The autopilot's part in the wheel-rain world: it looks at everything falling ahead of the
// car and picks the speed that keeps the driver's head from under it, and under a heart.
#include <string>
#include <vector>

#include "bot/plan/wheel_rain.h"

namespace yokus {

class Engine;
class RoadView;

class RainPilot {
 public:
  // The speed to hold now, from `speeds` in order of preference (each one the road allows).
  float TargetSpeed(Engine& engine, const RoadView& road, const RainCar& car, const std::vector<float>& speeds);
  const std::string& reason() const { return reason_; }

 private:
  std::vector<FallingThing> things_;  // kept between looks: no allocation once grown
  std::vector<float> candidates_;
  std::string reason_;
  int tapLooks_ = 0;  // looks left of letting a pushed thing roll off
};

}  // namespace yokus
