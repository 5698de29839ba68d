#pragma once
// How the autopilot drives the cargo car: slowly enough over the road's bumps that the
// goods stay in the trailer, never flying, and pulling the trailer's weight up every hill.
#include <string>
#include <vector>

#include "bot/plan/path_check.h"
#include "replay/drive_script.h"

namespace yokus {

class RoadView;

// The bump pace: the speed at which the bumps of the road under the trailer and ahead of x
// (ground at groundY) throw the goods no harder than gravity holds them; a little faster
// when `goodsToSpare` can be lost.
float CargoSpeedOver(const RoadView& road, float x, float groundY, int goodsToSpare, float gravity);

// The cargo car's limits for the look ahead: short hops, soft landings, the trailer's load.
void ApplyCargoLimits(PathLimits& limits, SpeedProfile& profile);

// The speeds to try from the bump pace down, each slower than the one before: where the
// look ahead sees the car leave the road even at the bump pace (a sharp crest), a crawl
// takes it over with its wheels on the road. Never faster than the pace: a run-up would
// throw the goods out.
std::vector<float> CargoSpeedsToTry(float pace);

struct CargoPlan {
  float speed = 0;
  std::string reason;  // for verbose runs
};
// The speed to hold from `start`: the fastest of CargoSpeedsToTry that gets through the
// road ahead; when none does, the slowest, or before a climb too steep for them all the one
// that gets farthest.
CargoPlan PlanCargoSpeed(const Terrain& terrain, const PathStart& start, float pace);

// On the ground: the pedal that holds `speed` near `target` on a road of `slope` degrees.
// Closer than the ordinary car holds it, and without gas down a steep slope, where the
// trailer pushes and the speed runs away.
Pedal CargoPedal(float speed, float target, float slope);

// The cargo car's pedals over time: CargoPedal toward a speed that rises gently, so a load
// heaped above the trailer's boards is not pushed off by a hard start; up a hill, straight
// toward the target.
class CargoThrottle {
 public:
  Pedal Step(float speed, float target, float slope, float stepSeconds);

 private:
  float ramp_ = 0;  // the speed it lets the car reach by now
};

}  // namespace yokus
