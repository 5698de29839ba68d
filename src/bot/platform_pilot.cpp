#include "bot/platform_pilot.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "bot/plan/path_check.h"
#include "platform/core/engine.h"
#include "platform/math/portable_math.h"
#include "session/game_session.h"
#include "worlds/moving_props.h"

namespace yokus {

namespace {

constexpr float kGravity = 9.81f * 0.98f;  // in the air, whatever the pedal
constexpr float kAcceleration = 6;         // what the motor gives on a slab
// Where the row does not drop, the car rolls across the gaps, fast: a turning box is met
// soon after it was built, while it still lies nearly flat.
constexpr float kRollSpeed = 40;
constexpr float kTopSpeed = 42;
constexpr float kLevelGapSpeed = 22;  // over a gap between platforms of one height
constexpr float kSlowest = 12;        // slower, a wheel drops into a gap
// Slower, the front wheel drops off the near end of a turning box that leans down and stops
// against its top.
constexpr float kCrossingSpeed = 14;
constexpr float kLandingMargin = 2.0f;                          // slab beyond either wheel at touch-down
constexpr float kFlatEnough = 8;                                // degrees a turning box may lean and still be landed on
constexpr int kFarthest = 3;                                    // platforms ahead a jump may reach
constexpr int kLookAhead = 7;                                   // platforms ahead whose turning boxes are timed
constexpr float kWheelClearance = 0.4f;                         // over a platform flown across
constexpr float kBraking = 8;                                   // a stop that keeps the car level
constexpr int kWaitBack = 3;                                    // platforms before a turning box a car waits on at most
constexpr float kPatience = 4;                                  // seconds of waiting before any crossing will do
constexpr float kPlanSeconds = 3 * GameSession::kFrameSeconds;  // the autopilot plans every third frame
constexpr float kEdgeRoom = 3.5f;                               // from the body of a car waiting to its slab's end
constexpr float kCreep = 3;                                     // backing up on a slab
constexpr float kWaitIn = 2.6f;  // from a slab's left end to the body of a car waiting on it

// The chain block's collider: 6.2 by 0.65 at scale 3, hung 2.009 below the block's middle.
constexpr float kChainBlockDrop = 2.009048f * 3, kChainBlockHalfThickness = 0.6519042f * 3 / 2;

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

PlatformSpan PlatformPilot::SpanOf(Engine& engine, int n) {
  PlatformSpan span = PlatformSpanOf(n);
  if (KindOf(engine, n) != PlatformKind::Chain) return span;
  // A chain's block hangs where its links let it, and swings once touched.
  char name[32];
  std::snprintf(name, sizeof name, "AltSabit_%d", n);
  SceneObject* block = engine.Find(name);
  if (!block) return span;
  float a = block->rotation() * kDegToRad;
  Vec3 at = block->position();
  Vec2 centre{at.x + PortableSin(a) * kChainBlockDrop, at.y - PortableCos(a) * kChainBlockDrop};
  float half = (span.right - span.left) / 2;
  return {centre.x - half, centre.x + half, centre.y + kChainBlockHalfThickness};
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
  // A chain's block sags and swings under the car, and may leave it below the next platform.
  if (!spin) return KindOf(engine, n) == PlatformKind::Slab;
  int frames = static_cast<int>(seconds / GameSession::kFrameSeconds);
  float later =
      SpinnerAngleAfter(spin->gameObject().rotation(), spin->aci, spin->speed, GameSession::kFrameSeconds, frames);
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

float PlatformPilot::TargetSpeed(Engine& engine, float x, float speed) {
  const int n = PlatformAtX(x);
  if (PlatformSpanOf(n).top - PlatformSpanOf(n + 1).top < 0.5f) return RollingSpeed(engine, n, x, speed);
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
