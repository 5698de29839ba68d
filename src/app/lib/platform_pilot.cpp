#include "app/lib/platform_pilot.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "app/lib/game_session.h"
#include "app/lib/path_check.h"
#include "platform/core/engine.h"
#include "worlds/moving_props.h"

namespace yokus {

namespace {

constexpr float kGravity = 9.81f * 0.98f;  // in the air, whatever the pedal
constexpr float kAcceleration = 6;         // what the motor gives on a slab
// Where the row does not drop, the car rolls across the gaps, fast: a turning box is met
// soon after it was built, while it still lies nearly flat.
constexpr float kRollSpeed = 40;
constexpr float kTopSpeed = 42;
constexpr float kSlowest = 12;          // slower, a wheel drops into a gap
// Slower, the front wheel drops off the near end of a turning box that leans down and stops
// against its top.
constexpr float kCrossingSpeed = 19;
constexpr float kLandingMargin = 2.0f;  // slab beyond either wheel at touch-down
constexpr float kFlatEnough = 8;        // degrees a turning box may lean and still be landed on
constexpr int kFarthest = 3;            // platforms ahead a jump may reach
constexpr int kLookAhead = 5;           // platforms ahead whose turning boxes are timed
constexpr float kWheelClearance = 0.4f; // over a platform flown across
constexpr float kBraking = 8;           // a stop that keeps the car level
constexpr int kWaitBack = 3;            // platforms before a turning box a car waits on at most
constexpr float kWaitIn = 2.6f;         // from a slab's left end to the body of a car waiting on it
constexpr float kBackingSpeed = 6;  // fast enough that a wheel does not drop into a gap

}  // namespace

PlatformKind PlatformPilot::KindOf(Engine& engine, int n) {
  Seen& seen = kinds_[static_cast<size_t>(n) % kinds_.size()];
  if (seen.n == n && seen.kind != PlatformKind::Unknown) return seen.kind;
  char name[32];
  std::snprintf(name, sizeof name, "TestKutu_%d", n);
  PlatformKind kind = PlatformKind::Unknown;
  if (SceneObject* box = engine.Find(name)) {
    kind = box->GetComponent<Dondur>() ? PlatformKind::Turning : PlatformKind::Slab;
  } else {
    std::snprintf(name, sizeof name, "AltSabit_%d", n);
    if (engine.Find(name)) kind = PlatformKind::Chain;
  }
  seen = {n, kind};
  return kind;
}

Dondur* PlatformPilot::SpinnerOf(Engine& engine, int n) {
  if (KindOf(engine, n) != PlatformKind::Turning) return nullptr;
  char name[32];
  std::snprintf(name, sizeof name, "TestKutu_%d", n);
  SceneObject* box = engine.Find(name);
  return box ? box->GetComponent<Dondur>() : nullptr;
}

bool PlatformPilot::FlatAt(Engine& engine, int n, float seconds) {
  Dondur* spin = SpinnerOf(engine, n);
  if (!spin) return KindOf(engine, n) != PlatformKind::Unknown;
  int frames = static_cast<int>(seconds / GameSession::kFrameSeconds);
  float later = SpinnerAngleAfter(spin->gameObject().rotation(), spin->aci, spin->speed, GameSession::kFrameSeconds, frames);
  return TiltFromFlat(later) < kFlatEnough;
}

bool PlatformPilot::Crossable(Engine& engine, int n, float seconds, float speed) {
  Dondur* spin = SpinnerOf(engine, n);
  if (!spin) return true;
  return CrossableSpinner(spin->gameObject().rotation(), spin->aci, spin->speed, GameSession::kFrameSeconds, seconds,
                          speed);
}

float PlatformPilot::RollingSpeed(Engine& engine, int n, float x, float speed) {
  // The first turning box ahead sets the pace: the fastest speed that meets it lying flat.
  for (int m = n + 1; m <= n + kLookAhead; ++m) {
    if (!SpinnerOf(engine, m)) continue;
    float distance = PlatformSpanOf(m).left - x;
    for (float v = kRollSpeed; v >= kSlowest; v -= 2) {
      // The speed the car has when it gets there: it may not reach v in time.
      float reached = std::min(v, std::sqrt(std::max(0.0f, speed) * speed + 2 * kAcceleration * std::max(distance, 0.0f)));
      if (reached < kCrossingSpeed) break;
      if (!Crossable(engine, m, ArrivalSeconds(distance, speed, v, kAcceleration), reached)) continue;
      Say("platforms: rolling at %.0f to meet the turning box %d flat (now %.1f turn %.4f, in %.2f s)", v, m,
          SpinnerOf(engine, m)->gameObject().rotation(), SpinnerOf(engine, m)->aci, ArrivalSeconds(distance, speed, v, kAcceleration));
      committed_ = {m, v};
      return v;
    }
    // Too near to stop short of it: on, as planned.
    if (committed_.platform == m && distance < speed * speed / (2 * kBraking) + kWaitIn) {
      Say("platforms: on to the turning box %d at %.0f", m, committed_.speed);
      return committed_.speed;
    }
    // Not at any speed from here: wait for the next flat spell near the start of a slab well
    // back from it, for a run-up (a wheel standing in a gap is stuck there); backing up to the
    // last one before it when the car is past that already.
    if (waiting_.platform != m) {
      // Two slabs back at least when the car can stop there, for a run-up.
      waiting_ = {m, PlatformSpanOf(m - 2).left + kWaitIn};
      for (int back = kWaitBack; back >= 2; --back) {
        float at = PlatformSpanOf(m - back).left + kWaitIn;
        if (at - x >= std::max(0.0f, speed) * speed / (2 * kBraking * 0.7f)) {
          waiting_.x = at;
          break;
        }
      }
    }
    float waitX = waiting_.x;
    Say("platforms: waiting at %.0f for the turning box %d", waitX, m);
    if (x > waitX + 0.5f) return -std::min(kBackingSpeed, StoppingSpeed(x - waitX, kBraking / 4));
    return StoppingSpeed(waitX - x, kBraking);
  }
  Say("platforms: rolling across from %d at %.0f", n, kRollSpeed);
  return kRollSpeed;
}

bool PlatformPilot::ClearsOver(Engine& engine, int from, int to, float speed, float seconds) {
  PlatformSpan a = PlatformSpanOf(from);
  for (int j = from + 1; j < to; ++j) {
    PlatformSpan b = PlatformSpanOf(j);
    float t = (b.right - a.right) / speed;
    float wheels = a.top - 0.5f * kGravity * t * t;
    if (wheels < b.top + kWheelClearance) return false;
    // A turning box flown over must not stand up into the flight.
    if (SpinnerOf(engine, j) && !FlatAt(engine, j, seconds - 0.5f)) return false;
  }
  return true;
}

float PlatformPilot::TargetSpeed(Engine& engine, float x, float speed) {
  const int n = PlatformAtX(x);
  const PlatformSpan here = PlatformSpanOf(n), next = PlatformSpanOf(n + 1);
  if (here.top - next.top < 0.5f) return RollingSpeed(engine, n, x, speed);
  const float toEdge = std::max(0.0f, here.right - x);
  // The next platform first, then further; within a window, the faster the sooner a turning
  // box ahead is met.
  for (int k = 1; k <= kFarthest; ++k) {
    auto w = JumpWindow(n, n + k, kGravity, kLandingMargin);
    if (!w) continue;
    float room = w->high - w->low;
    float high = std::min(kTopSpeed, w->high - 0.2f * room), low = std::max(kSlowest, w->low + 0.2f * room);
    for (float v = high; v >= low; v -= 1.5f) {
      float takeOff = ArrivalSeconds(toEdge, speed, v, kAcceleration);
      float landing = takeOff + w->seconds;
      if (!FlatAt(engine, n + k, landing) || !ClearsOver(engine, n, n + k, v, landing)) continue;
      // A turning box landed on is left again in the same flat spell.
      if (SpinnerOf(engine, n + k) && !FlatAt(engine, n + k, landing + PlatformSpanOf(n + k).right / v - PlatformSpanOf(n + k).left / v))
        continue;
      Say("platforms: %d to %d at %.1f (%.1f to %.1f)", n, n + k, v, w->low, w->high);
      return v;
    }
  }
  // Nothing to come down on yet: slow down for a turning box ahead to come round.
  auto w = JumpWindow(n, n + 1, kGravity, kLandingMargin);
  float slow = w ? std::max(kSlowest, w->low + 0.2f * (w->high - w->low)) : kSlowest;
  Say("platforms: slowing on %d for a platform to land on", n);
  return slow;
}

}  // namespace yokus
