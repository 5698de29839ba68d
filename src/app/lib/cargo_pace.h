#pragma once
// How the autopilot drives the cargo car: slowly enough over the road's bumps that the
// goods stay in the trailer, never flying, and pulling the trailer's weight up every hill.
#include "app/lib/path_check.h"

namespace yokus {

class RoadView;

// The speed at which the bumps of the road ahead of x (ground at groundY) throw the goods
// no harder than gravity holds them; a little faster when `goodsToSpare` can be lost.
float CargoSpeedOver(const RoadView& road, float x, float groundY, int goodsToSpare, float gravity);

// The cargo car's limits for the look ahead: short hops, soft landings, the trailer's load.
void ApplyCargoLimits(PathLimits& limits, SpeedProfile& profile);

}  // namespace yokus
