// Where the row does not drop the car cannot fly over a turning box: it rolls across the gaps
// and meets each box while it lies flat, waiting back on a slab when it cannot.
#include <algorithm>
#include <cmath>

#include "bot/plan/path_check.h"
#include "bot/platform_pilot.h"
#include "platform/core/engine.h"
#include "platform/math/portable_math.h"
#include "session/game_session.h"
#include "worlds/moving_props.h"

namespace yokus {

namespace {

// Fast: a turning box is met soon after it was built, while it still lies nearly flat.
constexpr float kRollSpeed = 40;
// Slower, the front wheel drops off the near end of a turning box that leans down and stops
// against its top.
constexpr float kCrossingSpeed = 14;
constexpr int kLookAhead = 7;                                   // platforms ahead whose turning boxes are timed
constexpr float kBraking = 8;                                   // a stop that keeps the car level
constexpr int kWaitBack = 3;                                    // platforms before a turning box a car waits on at most
constexpr float kPatience = 4;                                  // seconds of waiting before any crossing will do
constexpr float kPlanSeconds = 3 * GameSession::kFrameSeconds;  // the autopilot plans every third frame
constexpr float kEdgeRoom = 3.5f;                               // from the body of a car waiting to its slab's end
constexpr float kCreep = 3;                                     // backing up on a slab
constexpr float kWaitIn = 2.6f;  // from a slab's left end to the body of a car waiting on it

}  // namespace

float PlatformPilot::RollingSpeed(Engine& engine, int n, float x, float speed) {
  // The first turning box ahead sets the pace: the fastest speed that meets it lying flat.
  for (int m = n + 1; m <= n + kLookAhead; ++m) {
    if (!SpinnerOf(engine, m)) continue;
    float distance = PlatformSpanOf(m).left - x;
    for (float v = kRollSpeed; v >= kSlowest; v -= 2) {
      // The speed the car has when it gets there: it may not reach v in time.
      float reached =
          std::min(v, std::sqrt(std::max(0.0f, speed) * speed + 2 * kAcceleration * std::max(distance, 0.0f)));
      if (reached < kCrossingSpeed) break;
      float reach = ArrivalSeconds(distance, speed, v, kAcceleration);
      // Kept waiting, the box only turns faster: then any crossing will do, wherever it lands.
      bool patient = waiting_.platform != m || waitedFor_ < kPatience;
      if (!Crossable(engine, m, reach, reached) || (patient && !HopLandsWell(engine, m, reach, reached))) continue;
      Say("platforms: rolling at %.0f to meet the turning box %d flat", v, m);
      committed_ = {m, v, false};
      return v;
    }
    // Too near to stop short of it: on, as planned.
    bool tooNear = distance < speed * speed / (2 * kBraking) + kWaitIn;
    if (committed_.platform == m && (committed_.forced || tooNear)) {
      Say("platforms: on to the turning box %d at %.0f", m, committed_.speed);
      return committed_.speed;
    }
    // Too near to stop short of it: on, as planned.
    if (committed_.platform == m && distance < speed * speed / (2 * kBraking) + kWaitIn) {
      Say("platforms: on to the turning box %d at %.0f", m, committed_.speed);
      return committed_.speed;
    }
    // Not at any speed from here: wait for the next flat spell near the start of a slab well
    // back from it, for a run-up; never in a gap (a wheel standing in one is stuck there).
    if (waiting_.platform != m) {
      float stopsAt = x + std::max(0.0f, speed) * speed / (2 * kBraking * 0.9f);
      waiting_ = {m, 0};
      waitedFor_ = 0;
      for (int j = m - kWaitBack; j < m && waiting_.x == 0; ++j) {
        float at = PlatformSpanOf(j).left + kWaitIn;
        if (at >= stopsAt) waiting_.x = at;
      }
      if (waiting_.x == 0) {
        // It cannot stop before the box: across at once, as fast as it goes.
        committed_ = {m, kRollSpeed, true};
        Say("platforms: no stopping before the turning box %d: on at %.0f", m, kRollSpeed);
        return kRollSpeed;
      }
    }
    Say("platforms: waiting at %.0f for the turning box %d", waiting_.x, m);
    waitedFor_ += kPlanSeconds;
    if (x <= waiting_.x) return StoppingSpeed(waiting_.x - x, kBraking);
    // Past it on the same slab: back to it for the run-up. Further on: held where it
    // stopped (backing across a gap, a wheel drops into it), well clear of the slab's end.
    if (x < PlatformSpanOf(PlatformAtX(waiting_.x)).right) return x > waiting_.x + 0.5f ? -kCreep : 0;
    return x > PlatformSpanOf(n).right - kEdgeRoom ? -kCreep : 0;
  }
  Say("platforms: rolling across from %d at %.0f", n, kRollSpeed);
  return kRollSpeed;
}

bool PlatformPilot::HopLandsWell(Engine& engine, int n, float seconds, float speed) {
  Dondur* spin = SpinnerOf(engine, n);
  if (!spin) return true;
  PlatformSpan box = PlatformSpanOf(n);
  float leaving = seconds + (box.right - box.left) / speed;
  float lean =
      SpinnerLeanAfter(spin->gameObject().rotation(), spin->aci, spin->speed, GameSession::kFrameSeconds, leaving);
  // The ramp's end stands above the row by its lean; the car comes down on the row's next tops.
  float rise = (box.right - box.left) / 2 * PortableSin(lean * kDegToRad);
  float x = box.right + HopLength(speed, lean, rise, kGravity);
  int at = PlatformAtX(x);
  return RoomToLand(x, kLandingMargin) && (at == n || FlatAt(engine, at, leaving + (x - box.right) / speed));
}

}  // namespace yokus
