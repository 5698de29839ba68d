// Where the row drops less than 2 m the car cannot fly over a turning box: it rolls across the
// gaps (or off each edge onto the next slab) and meets each box while it lies nearly flat,
// waiting back on a slab when it cannot.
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

// How a row is driven. Fast: a turning box is met soon after it was built, while it still
// lies nearly flat; where the row drops, slow enough to come down on the next slab.
struct RowPace {
  float cruise = 0;
  float acceleration = 0;  // the motor's, less what each landing costs
  CrossingLeans leans;     // rolled onto at more, the box throws the car too far to foresee where
  float drop = 0;          // from each platform to the next
};
// Level, the box must lean its near end down (up, it is a step); a metre down, its near end
// may stand up to about the height of the slab before it.
constexpr RowPace kLevelRow{40, 6, {1, 12, 16}, 0};
constexpr RowPace kSteppedRow{36, 6, {-4, 8, 12}, 1};
// Below this drop the row is driven level.
constexpr float kLeastDrop = 0.5f;
// Slower, the front wheel drops off the near end of a turning box that leans down and stops
// against its top.
constexpr float kCrossingSpeed = 14;
constexpr int kLookAhead = 7;      // platforms ahead whose turning boxes are timed
constexpr float kBraking = 7;      // a stop planned with this keeps the car level (it does about 9)
constexpr int kWaitBack = 3;       // platforms before a turning box a car waits on at most
constexpr float kEdgeRoom = 3.5f;  // from the body of a car standing to its slab's end
constexpr float kRunToEdge = 14;   // from a standing start to a speed that flies a gap
// From a slab's left end to the body of a car waiting on it: braking there, the rear wheel
// still crosses the gap fast enough to stay out of it.
constexpr float kWaitIn = 5;
constexpr float kCreep = 3;                                     // backing away from a slab's end
constexpr float kPlanSeconds = 3 * GameSession::kFrameSeconds;  // the autopilot plans every third frame
// A crossing must still work met this much earlier or later than foreseen.
constexpr float kSlack = 0.25f;
constexpr float kSettle = 0.6f;          // seconds from braking to standing still
constexpr float kFarthestWait = 45;      // seconds ahead a standing start is looked for
constexpr float kDepartureStep = 0.05f;  // seconds between standing starts tried
// Where the jumps begin, the car arrives slow enough for the jumping pilot to land a chain's
// block or stop on the next slab (faster, it was left too little slab to brake on): planned
// this many platforms ahead, every half second, with m/s to spare either way.
constexpr int kHandoverAhead = 4;
constexpr float kHandoverFastest = 18;
constexpr float kHandoverSlowest = 8;  // from this, the jumping pilot stops and waits
constexpr float kHandoverSpare = 2;
constexpr float kHandoverReplan = 0.5f;
constexpr float kHandoverMargin = 2;  // slab at either wheel at touch-down
// A hop off a turning box comes down short of where the ramp's lean sends a point: the car
// leaves it pitching and slowed by its suspension.
constexpr float kShortestHop = 0.55f;
constexpr float kNoCap = 1e9f;

RowPace PaceAt(int n) {
  float drop = PlatformSpanOf(n - 1).top - PlatformSpanOf(n).top;
  if (drop < kLeastDrop) return kLevelRow;
  RowPace pace = kSteppedRow;
  pace.drop = drop;
  return pace;
}

}  // namespace

bool PlatformPilot::CrossesWell(Engine& engine, int m, float seconds, float speed) {
  for (float early : {-kSlack, 0.0f, kSlack})
    if (!Crossable(engine, m, seconds + early, speed, PaceAt(m).leans)) return false;
  return HopLandsWell(engine, m, seconds, speed);
}

std::optional<float> PlatformPilot::MeetingSpeed(Engine& engine, int m, float x, float speed) {
  const RowPace pace = PaceAt(m);
  const float distance = PlatformSpanOf(m).left - x;
  const float fastest = std::sqrt(std::max(0.0f, speed) * speed + 2 * pace.acceleration * std::max(distance, 0.0f));
  // Slow enough to be slowed again for the jumps after it.
  for (float v = std::min(pace.cruise, HandoverCap(PlatformSpanOf(m).right)); v >= kCrossingSpeed; v -= 2) {
    // The speed the car has when it gets there: it may not reach v in time.
    float reached = std::min(v, fastest);
    if (reached < kCrossingSpeed) break;
    if (CrossesWell(engine, m, ArrivalSeconds(distance, speed, v, pace.acceleration), reached)) return v;
  }
  return std::nullopt;
}

std::optional<float> PlatformPilot::StandingStart(Engine& engine, int m, float from, float after) {
  float run = PlatformSpanOf(m).left - from;
  const RowPace pace = PaceAt(m);
  float reached = std::min(pace.cruise, std::sqrt(2 * pace.acceleration * std::max(run, 0.0f)));
  if (reached < kCrossingSpeed) return std::nullopt;
  float seconds = ArrivalSeconds(run, 0, pace.cruise, pace.acceleration);
  for (float depart = after; depart < after + kFarthestWait; depart += kDepartureStep)
    if (CrossesWell(engine, m, depart + seconds, reached)) return depart;
  return std::nullopt;
}

float PlatformPilot::ForcedSpeed(int m) const {
  // Fast, the car skims a box that leans; slower, it is thrown or stopped by it (slower
  // crossings that at least hop off well were tried: they ended many more runs).
  return std::max(kCrossingSpeed, std::min(PaceAt(m).cruise, HandoverCap(PlatformSpanOf(m).right)));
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
    // Off a slab's edge onto the next one lower down, fast enough to land on it.
    float room = j < m - 1 && PaceAt(m).drop > 0 ? kRunToEdge : kEdgeRoom;
    if (at > slab.right - room) continue;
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
    committed_ = {m, ForcedSpeed(m), true};
    return committed_.speed;
  }
  // Stood too near the end: back a little, slowly.
  if (std::abs(speed) < 1 && x > slab.right - kEdgeRoom) return -kCreep;
  return 0;
}

float PlatformPilot::RollingSpeed(Engine& engine, int n, float x, float speed) {
  auto handover = HandoverSpeed(engine, n, x, speed);
  float v = RowSpeed(engine, n, x, speed);
  // Set out across a turning box, the car keeps the speed it was timed for.
  const bool crossing = committed_.platform >= n && committed_.platform < handover_.platform;
  if (!handover || *handover >= v || crossing) return v;
  std::string row = reason_;
  Say("platforms: slowing to %.0f for the jumps from %d; %s", *handover, handover_.platform, row.c_str());
  return *handover;
}

float PlatformPilot::HandoverCap(float x) const {
  if (handover_.platform < 0) return kNoCap;
  return SlowingSpeed(PlatformSpanOf(handover_.platform).left - x, handover_.speed, kBraking);
}

std::optional<float> PlatformPilot::HandoverSpeed(Engine& engine, int n, float x, float speed) {
  const int h = FirstJumpedFrom(n + 1, kHandoverAhead);
  if (h < 0) {
    handover_.platform = -1;
    return std::nullopt;
  }
  if (handover_.platform != h || handover_.plannedFor <= 0) {
    const PlatformSpan from = PlatformSpanOf(h);
    const RowPace pace = PaceAt(h);
    handover_ = {h, kHandoverSlowest, kHandoverReplan};
    // The fastest arrival, a little faster and slower too, from which the jumping pilot finds
    // jumps two deep.
    int found = 0;
    for (float v = kHandoverFastest; v >= kHandoverSlowest; v -= 1) {
      float seconds = ArrivalSeconds(from.left - x, speed, v, pace.acceleration);
      found = FindJump(engine, h, from.left, v, seconds, 2, true, kHandoverMargin) ? found + 1 : 0;
      if (found > 2 * kHandoverSpare) {
        handover_.speed = v + kHandoverSpare;
        break;
      }
    }
  }
  handover_.plannedFor -= kPlanSeconds;
  return HandoverCap(x);
}

float PlatformPilot::RowSpeed(Engine& engine, int n, float x, float speed) {
  // On a turning box: across it as it was met.
  if (committed_.platform == n && SpinnerOf(engine, n)) {
    Say("platforms: across the turning box %d at %.0f", n, committed_.speed);
    return committed_.speed;
  }
  int m = n + 1;
  while (m <= n + kLookAhead && !SpinnerOf(engine, m)) ++m;
  if (m > n + kLookAhead) {
    float cruise = PaceAt(n + 1).cruise;
    Say("platforms: rolling across from %d at %.0f", n, cruise);
    return cruise;
  }
  // The first turning box ahead sets the pace: the fastest speed that meets it well.
  const float distance = PlatformSpanOf(m).left - x;
  if (auto v = MeetingSpeed(engine, m, x, speed)) {
    Say("platforms: rolling at %.0f to meet the turning box %d (%.0f s old)", *v, m, SpinnerOf(engine, m)->aci * 100);
    committed_ = {m, *v, false};
    return *v;
  }
  // Too near to stop short of it: on, as planned.
  if (committed_.platform == m && (committed_.forced || distance < speed * speed / (2 * kBraking) + kWaitIn)) {
    Say("platforms: on to the turning box %d (%.0f s old) at %.0f", m, SpinnerOf(engine, m)->aci * 100,
        committed_.speed);
    return committed_.speed;
  }
  if (waiting_.platform != m || waitedFor_ > waiting_.depart + 2) PickWait(engine, n, m, x, speed);
  if (waiting_.x == 0) {
    // No stop from which a crossing works: across at once, as fast as it goes.
    committed_ = {m, ForcedSpeed(m), true};
    Say("platforms: no waiting for the turning box %d (%.0f s old): on at %.0f", m, SpinnerOf(engine, m)->aci * 100,
        committed_.speed);
    return committed_.speed;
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
  float lean = SignedLean(
      SpinnerLeanAfter(spin->gameObject().rotation(), spin->aci, spin->speed, GameSession::kFrameSeconds, leaving));
  // The ramp's end stands above the box's middle by its lean; the car comes down on the row's
  // next tops.
  float rise = (box.right - box.left) / 2 * PortableSin(lean * kDegToRad);
  float length = HopLength(speed, lean, rise + PaceAt(n).drop, kGravity);
  // Before the jumps begin the car comes down where it can still slow for them.
  if (handover_.platform > n && PlatformAtX(box.right + length) > handover_.platform) return false;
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
