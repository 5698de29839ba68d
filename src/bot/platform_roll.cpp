// Where the row does not drop the car cannot fly over a turning box: it rolls across the gaps
// and meets each box while it lies nearly flat, waiting back on a slab when it cannot.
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
constexpr int kLookAhead = 7;    // platforms ahead whose turning boxes are timed
constexpr float kBraking = 7;    // a stop planned with this keeps the car level (it does about 9)
constexpr int kWaitBack = 3;     // platforms before a turning box a car waits on at most
constexpr float kEdgeRoom = 3.5f;  // from the body of a car standing to its slab's end
// From a slab's left end to the body of a car waiting on it: braking there, the rear wheel
// still crosses the gap fast enough to stay out of it.
constexpr float kWaitIn = 5;
constexpr float kCreep = 3;        // backing away from a slab's end
constexpr float kPlanSeconds = 3 * GameSession::kFrameSeconds;  // the autopilot plans every third frame
// A crossing must still work met this much earlier or later than foreseen.
constexpr float kSlack = 0.25f;
constexpr float kSettle = 0.6f;          // seconds from braking to standing still
constexpr float kFarthestWait = 45;      // seconds ahead a standing start is looked for
constexpr float kDepartureStep = 0.05f;  // seconds between standing starts tried
// A hop off a turning box comes down short of where the ramp's lean sends a point: the car
// leaves it pitching and slowed by its suspension.
constexpr float kShortestHop = 0.55f;
// Rolled onto at more lean, the box throws the car too high and too far to foresee where.
constexpr CrossingLeans kRollingLeans{1, 12, 16};

}  // namespace

bool PlatformPilot::CrossesWell(Engine& engine, int m, float seconds, float speed) {
  for (float early : {-kSlack, 0.0f, kSlack})
    if (!Crossable(engine, m, seconds + early, speed, kRollingLeans)) return false;
  return HopLandsWell(engine, m, seconds, speed);
}

std::optional<float> PlatformPilot::StandingStart(Engine& engine, int m, float from, float after) {
  float run = PlatformSpanOf(m).left - from;
  float reached = std::min(kRollSpeed, std::sqrt(2 * kAcceleration * std::max(run, 0.0f)));
  if (reached < kCrossingSpeed) return std::nullopt;
  float seconds = ArrivalSeconds(run, 0, kRollSpeed, kAcceleration);
  for (float depart = after; depart < after + kFarthestWait; depart += kDepartureStep)
    if (CrossesWell(engine, m, depart + seconds, reached)) return depart;
  return std::nullopt;
}

void PlatformPilot::PickWait(Engine& engine, int n, int m, float x, float speed) {
  waiting_ = {m, 0, 0};
  waitedFor_ = 0;
  const float stopsAt = x + std::max(0.0f, speed) * speed / (2 * kBraking);
  float best = 1e9f;
  // Near the start of a slab for a run-up, where the car can still stop; never by a gap
  // (a wheel standing in one is stuck there).
  for (int j = m - 1; j >= std::max(n, m - kWaitBack); --j) {
    if (KindOf(engine, j) != PlatformKind::Slab) break;
    PlatformSpan slab = PlatformSpanOf(j);
    float at = std::max(slab.left + kWaitIn, stopsAt);
    if (at > slab.right - kEdgeRoom) continue;
    float stopped = (at - x) / std::max(speed / 2, 1.0f) + kSettle;
    auto depart = StandingStart(engine, m, at, stopped);
    if (depart && *depart < best) {
      best = *depart;
      waiting_ = {m, at, *depart};
    }
  }
}

float PlatformPilot::HoldAt(Engine& engine, int n, int m, float x, float speed) {
  const PlatformSpan slab = PlatformSpanOf(n);
  if (x <= waiting_.x) return StoppingSpeed(waiting_.x - x, kBraking);
  // Past where it meant to stop. Unable to stop clear of the slab's end: over the gap at a
  // speed that keeps the wheels out of it, and to a stop on the next slab if it is one.
  const float stopsAt = x + std::max(0.0f, speed) * speed / (2 * kBraking);
  if (speed > 2 && stopsAt > slab.right - kEdgeRoom) {
    if (n + 1 < m && KindOf(engine, n + 1) == PlatformKind::Slab) {
      waiting_.platform = -1;  // chosen again from the next slab
      return kCrossingSpeed;
    }
    committed_ = {m, kRollSpeed, true};
    return kRollSpeed;
  }
  // Stood too near the end: back a little, slowly.
  if (std::abs(speed) < 1 && x > slab.right - kEdgeRoom) return -kCreep;
  return 0;
}

float PlatformPilot::RollingSpeed(Engine& engine, int n, float x, float speed) {
  // On a turning box: across it as it was met.
  if (committed_.platform == n && SpinnerOf(engine, n)) {
    Say("platforms: across the turning box %d at %.0f", n, committed_.speed);
    return committed_.speed;
  }
  int m = n + 1;
  while (m <= n + kLookAhead && !SpinnerOf(engine, m)) ++m;
  if (m > n + kLookAhead) {
    Say("platforms: rolling across from %d at %.0f", n, kRollSpeed);
    return kRollSpeed;
  }
  // The first turning box ahead sets the pace: the fastest speed that meets it well.
  const float distance = PlatformSpanOf(m).left - x;
  const float fastest = std::sqrt(std::max(0.0f, speed) * speed + 2 * kAcceleration * std::max(distance, 0.0f));
  for (float v = kRollSpeed; v >= kCrossingSpeed; v -= 2) {
    // The speed the car has when it gets there: it may not reach v in time.
    float reached = std::min(v, fastest);
    if (reached < kCrossingSpeed) break;
    if (!CrossesWell(engine, m, ArrivalSeconds(distance, speed, v, kAcceleration), reached)) continue;
    Say("platforms: rolling at %.0f to meet the turning box %d", v, m);
    committed_ = {m, v, false};
    return v;
  }
  // Too near to stop short of it: on, as planned.
  if (committed_.platform == m && (committed_.forced || distance < speed * speed / (2 * kBraking) + kWaitIn)) {
    Say("platforms: on to the turning box %d at %.0f", m, committed_.speed);
    return committed_.speed;
  }
  if (waiting_.platform != m || waitedFor_ > waiting_.depart + 2) PickWait(engine, n, m, x, speed);
  if (waiting_.x == 0) {
    // No stop from which a crossing works: across at once, as fast as it goes.
    committed_ = {m, kRollSpeed, true};
    Say("platforms: no waiting for the turning box %d: on at %.0f", m, kRollSpeed);
    return kRollSpeed;
  }
  Say("platforms: waiting at %.0f for the turning box %d, %.1f s", waiting_.x, m, waiting_.depart - waitedFor_);
  waitedFor_ += kPlanSeconds;
  return HoldAt(engine, n, m, x, speed);
}

bool PlatformPilot::HopLandsWell(Engine& engine, int n, float seconds, float speed) {
  Dondur* spin = SpinnerOf(engine, n);
  if (!spin) return true;
  PlatformSpan box = PlatformSpanOf(n);
  float leaving = seconds + (box.right - box.left) / speed;
  float lean =
      SpinnerLeanAfter(spin->gameObject().rotation(), spin->aci, spin->speed, GameSession::kFrameSeconds, leaving);
  if (lean > 90) return false;  // its far end goes down: the car leaves it nose first
  // The ramp's end stands above the row by its lean; the car comes down on the row's next tops.
  float rise = (box.right - box.left) / 2 * PortableSin(lean * kDegToRad);
  float length = HopLength(speed, lean, rise, kGravity);
  // Anywhere from a short hop to the full one: no turning box there that leans, at touch-down
  // or while the car rolls off it.
  for (float share = kShortestHop; share <= 1.01f; share += 0.05f) {
    float x = box.right + share * length;
    int at = PlatformAtX(x);
    if (at == n || KindOf(engine, at) != PlatformKind::Turning) continue;
    float down = leaving + share * length / speed;
    float off = down + (PlatformSpanOf(at).right - x) / speed;
    if (!FlatAt(engine, at, down) || !FlatAt(engine, at, off)) return false;
  }
  return RoomToLand(box.right + length, 1);
}

}  // namespace yokus
