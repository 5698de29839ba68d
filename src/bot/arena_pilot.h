#pragma once
// The autopilot's part in the arena: it watches the wheels falling from the spawners and
// rolling down the road, drives out from under them, and goes for the hearts.
#include <string>
#include <vector>

#include "bot/plan/arena_dodge.h"

namespace yokus {

class Engine;
class RoadView;

class ArenaPilot {
 public:
  // The speed to hold now (negative: backwards) for the car at x going at `speed`.
  float TargetSpeed(Engine& engine, const RoadView& road, float x, float speed);
  const std::string& reason() const { return reason_; }

 private:
  std::vector<FallingThing> things_;  // kept between looks: no allocation once grown
  std::vector<float> places_;
  std::vector<float> heights_;  // the road's height every quarter metre
  std::string reason_;
};

}  // namespace yokus
