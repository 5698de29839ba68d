// Where the row drops, the car flies from platform to platform: before each edge it picks the
// platform to come down on and the speed that lands it there.
#include <algorithm>
#include <cmath>

#include "bot/platform_pilot.h"
#include "platform/core/engine.h"
#include "session/game_session.h"
#include "worlds/moving_props.h"

namespace yokus {

namespace {

constexpr float kTopSpeed = 42;
constexpr float kLevelGapSpeed = 22;  // over a gap between platforms of one height
constexpr int kFarthest = 3;          // platforms ahead a jump may reach
constexpr float kWheelClearance = 0.4f;  // over a platform flown across

}  // namespace

bool PlatformPilot::ClearsOver(Engine& engine, int from, int to, float speed, float seconds) {
  PlatformSpan a = PlatformSpanOf(from);
  for (int j = from + 1; j < to; ++j) {
    PlatformSpan b = SpanOf(engine, j);
    float t = (b.right - a.right) / speed;
    float wheels = a.top - 0.5f * kGravity * t * t;
    if (wheels < b.top + kWheelClearance) return false;
    // A turning box flown over must not stand up into the flight.
    if (SpinnerOf(engine, j) && !FlatAt(engine, j, seconds - 0.5f)) return false;
  }
  return true;
}

float PlatformPilot::JumpSpeed(Engine& engine, int n, float x, float speed) {
  const PlatformSpan here = SpanOf(engine, n);
  const float toEdge = std::max(0.0f, here.right - x);
  // A chain's block sags to the height of the platform after it: across that gap at a roll.
  if (here.top - SpanOf(engine, n + 1).top < 0.5f) {
    Say("platforms: rolling off %d at %.0f", n, kLevelGapSpeed);
    return kLevelGapSpeed;
  }
  // The next platform first, then further; within a window, the faster the sooner a turning
  // box ahead is met.
  for (int k = 1; k <= kFarthest; ++k) {
    auto w = JumpWindow(here, SpanOf(engine, n + k), kGravity, kLandingMargin);
    if (!w) continue;
    float room = w->high - w->low;
    float high = std::min(kTopSpeed, w->high - 0.2f * room), low = std::max(kSlowest, w->low + 0.2f * room);
    for (float v = high; v >= low; v -= 1.5f) {
      float takeOff = ArrivalSeconds(toEdge, speed, v, kAcceleration);
      float landing = takeOff + w->seconds;
      if (!FlatAt(engine, n + k, landing) || !ClearsOver(engine, n, n + k, v, landing)) continue;
      // A turning box landed on is left again in the same flat spell.
      if (SpinnerOf(engine, n + k) &&
          !FlatAt(engine, n + k, landing + PlatformSpanOf(n + k).right / v - PlatformSpanOf(n + k).left / v))
        continue;
      PlatformSpan to = SpanOf(engine, n + k);
      Say("platforms: %d to %d at %.1f (%.1f to %.1f), its top %.1f to %.1f at %.1f", n, n + k, v, w->low, w->high,
          to.left, to.right, to.top);
      return v;
    }
  }
  // Nothing to come down on yet: slow down for a turning box ahead to come round.
  auto w = JumpWindow(here, SpanOf(engine, n + 1), kGravity, kLandingMargin);
  float slow = w ? std::max(kSlowest, w->low + 0.2f * (w->high - w->low)) : kSlowest;
  Say("platforms: slowing on %d for a platform to land on", n);
  return slow;
}

}  // namespace yokus
