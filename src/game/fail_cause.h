#pragma once
// Why a level failed, and the language key of the line the failure panel shows for it.
#include <string_view>

namespace yokus {

enum class FailCause {
  Unknown,      // nothing told the panel why
  HeadHit,      // the driver's head touched the road or a solid prop
  WheelOff,     // a wheel was torn off under the road
  Stuck,        // the ground watchdog: no road below a car that no longer moves
  Fell,         // the ground watchdog: no road below a moving car
  GoodsLost,    // fewer goods on the trailer than the target
  NeverLoaded,  // the trailer was never filled
  LivesOut,     // the last life was lost
};

// The key of the cause line; empty for Unknown (the panel then shows no cause).
std::string_view FailCauseKey(FailCause cause);

// What the ground watchdog saw when its time ran out: a lost wheel, or no road below a car
// moving at `speed` (units per second, any direction).
FailCause GroundWatchdogCause(bool wheelLost, float speed);

}  // namespace yokus
