// Where the row drops, the car flies from platform to platform: before each edge it picks the
// platform to come down on and the speed that lands it there, such that from there it can go
// on or stop; with nothing to land on, it waits well back on its slab.
#include <algorithm>
#include <cmath>
#include <vector>

#include "bot/plan/path_check.h"
#include "bot/platform_pilot.h"
#include "platform/core/engine.h"
#include "platform/math/portable_math.h"
#include "session/game_session.h"
#include "worlds/moving_props.h"

namespace yokus {

namespace {

constexpr float kTopSpeed = 42;
constexpr float kAcceleration = 6;       // what the motor gives on a slab
constexpr float kSlowest = 12;           // slower, a wheel drops into a gap
constexpr float kLandingMargin = 2;      // slab beyond either wheel at touch-down
constexpr float kBraking = 8;            // a stop that keeps the car level
constexpr int kFarthest = 3;             // platforms ahead a jump may reach
constexpr int kLookAhead = 2;            // jumps planned ahead
constexpr float kWheelClearance = 0.4f;  // over a platform flown across
constexpr float kLeastMargin = 0.5f;     // slab beyond either wheel at touch-down, when nothing better lands
constexpr float kSpeedSlack = 1;         // what the motor or brake may fall short or overshoot by
constexpr float kEdgeRoom = 3.5f;        // from the body of a car stopped to its slab's end
constexpr float kWaitIn = 4;             // from a slab's left end to the body of a car waiting on it
constexpr float kOffTheGap = 1;          // from a slab's left end to the rear wheel of a car that may brake
constexpr float kCreep = 3;              // backing up on a slab
constexpr float kHoldSlack = 1;          // past where it waits, a car may stand
constexpr float kCrawl = 3;              // slower than this the car stops within half a metre
// A chain's block, landed on right of its middle, tips under the car until its far end hangs
// below the next platform, whose side the front wheel then hits. Landed on well left of its
// middle, it tips the other way while the car speeds up across it, and the car is off its end
// before that turns round.
constexpr float kChainLandIn = 7.5f;  // from the block's left end to the body
constexpr float kChainRoll = 28;      // across the block: as fast as it goes
// Off a turning box that leans, the car flies like off a ramp: up to this lean, far end up.
constexpr float kSteepestRamp = 30;
// Turning faster than this, a box is not crossed well from a standstill on the slab before
// it (nor ever again: it only turns faster): a car waiting there takes any landing on it.
constexpr float kHopelessRate = 21;  // degrees a second
constexpr float kPatience = 12;      // seconds of waiting on a slab before any landing on a turning box will do
constexpr float kPlanSeconds = 3 * GameSession::kFrameSeconds;  // the autopilot plans every third frame
constexpr float kFlatLanding = 12;                              // degrees a turning box may lean and still be landed on
constexpr float kHalfBase = 1.4f;                               // from the body's middle to either axle
// The car's nose, ahead of its body; pitched down off an edge, it is lower than the wheels.
constexpr float kNose = 2.0f, kNoseAbove = -0.3f;

// Onto a turning box, the faster the car comes the further on it lands and the sooner it is
// off again, before the box has turned far.
void FastestFirst(std::vector<float>& speeds) { std::sort(speeds.begin(), speeds.end(), std::greater<>()); }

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

std::optional<float> PlatformPilot::TurningBoxExit(Engine& engine, int n, float x, float speed, float seconds) {
  Dondur* spin = SpinnerOf(engine, n);
  if (!spin) return std::nullopt;
  const PlatformSpan box = PlatformSpanOf(n);
  const float distance = std::max(0.0f, box.right - x);
  const SpeedRange reach = ReachableSpeeds(speed, distance, kAcceleration, kBraking, kTopSpeed);
  // Every speed the car can leave at, and of those that land it well the middle one.
  std::vector<float> good;
  for (float u = std::max(reach.low, kSlowest * 0.5f); u <= reach.high; u += 0.5f) {
    float leaving = seconds + distance / std::max(1.0f, (speed + u) / 2);
    float lean = SignedLean(
        SpinnerLeanAfter(spin->gameObject().rotation(), spin->aci, spin->speed, GameSession::kFrameSeconds, leaving));
    if (lean < -kFlatLanding || lean > kSteepestRamp) continue;
    float rise = (box.right - box.left) / 2 * PortableSin(lean * kDegToRad);
    // Down to the slab after it; one further is lower still, and met a little later.
    float down = box.right + HopLength(u, lean, rise + box.top - PlatformSpanOf(n + 1).top, kGravity);
    if (down > PlatformSpanOf(n + 1).right)
      down = box.right + HopLength(u, lean, rise + box.top - PlatformSpanOf(n + 2).top, kGravity);
    // Onto the slab after it, or a long hop off a steep ramp onto the one after that.
    const int at = PlatformAtX(down);
    if ((at == n + 1 || at == n + 2) && KindOf(engine, at) == PlatformKind::Slab && RoomToLand(down, kLandingMargin))
      good.push_back(u);
  }
  if (good.empty()) return std::nullopt;
  return good[good.size() / 2];
}

// Where the row drops, a turning box is landed on from above while it turns: both wheels come
// down on its top, not against its raised near end nor past its far end.
std::optional<float> PlatformPilot::LandsOnTurningBox(Engine& engine, int from, int n, float speed, float takeOff) {
  Dondur* spin = SpinnerOf(engine, n);
  if (!spin || speed <= 0) return std::nullopt;
  const PlatformSpan a = PlatformSpanOf(from), box = PlatformSpanOf(n);
  const float middle = (box.left + box.right) / 2;
  for (float t = 0; t < 3; t += GameSession::kFrameSeconds) {
    float lean = SignedLean(SpinnerLeanAfter(spin->gameObject().rotation(), spin->aci, spin->speed,
                                             GameSession::kFrameSeconds, takeOff + t));
    const float rad = lean * kDegToRad, half = (box.right - box.left) / 2 * PortableCos(rad);
    const float body = a.right + speed * t, wheels = a.top - 0.5f * kGravity * t * t;
    auto below = [&](float x, float y) {
      return x >= middle - half && x <= middle + half && y <= box.top + (x - middle) * PortableTan(rad);
    };
    // Its near end raised, the box meets the nose before the wheels: the nose hits its end.
    const float nose = body + kNose;
    if (nose < middle - half + 1 && below(nose, wheels + kNoseAbove)) return std::nullopt;
    if (!below(body - kHalfBase, wheels) && !below(body + kHalfBase, wheels)) continue;
    // The first touch: flat enough, and both wheels well on.
    bool on = body - kHalfBase >= middle - half + kLandingMargin && body + kHalfBase <= middle + half - kLandingMargin;
    if (std::abs(lean) > kFlatLanding || !on) return std::nullopt;
    return body;
  }
  return std::nullopt;
}

std::optional<PlatformPilot::Jump> PlatformPilot::FindJump(Engine& engine, int from, float x, float speed,
                                                           float seconds, int depth, bool reachable, float margin) {
  const PlatformSpan here = SpanOf(engine, from);
  const float toEdge = std::max(0.0f, here.right - x);
  const SpeedRange reach = ReachableSpeeds(speed, toEdge, kAcceleration, kBraking, kTopSpeed);
  // The next platform first, then further; within a window the car's own speed if it will do,
  // then the slowest first: it leaves the most slab to stop on or to speed up for the next jump.
  for (int k = 1; k <= kFarthest; ++k) {
    const int to = from + k;
    const PlatformKind kind = KindOf(engine, to);
    if (kind == PlatformKind::Unknown) break;  // not built yet
    const PlatformSpan target = SpanOf(engine, to);
    auto w = JumpWindow(here, target, kGravity, margin);
    if (!w) continue;
    std::vector<float> speeds;
    if (kind == PlatformKind::Chain) {
      if (auto v = SpeedToComeDownAt(here, target.left + kChainLandIn, target.top, kGravity)) speeds.push_back(*v);
    } else {
      float room = w->high - w->low;
      float high = std::min(kTopSpeed, w->high - 0.2f * room), low = std::max(kSlowest, w->low + 0.1f * room);
      // Braking or speeding up toward the window's edge, the car may overshoot out of it.
      speeds.push_back(std::clamp(speed, low, std::max(low, high)));
      for (float v = low; v <= high; v += 1.5f) speeds.push_back(v);
      if (kind == PlatformKind::Turning) FastestFirst(speeds);
    }
    for (float v : speeds) {
      if (reachable && (v < reach.low - kSpeedSlack || v > reach.high + kSpeedSlack)) continue;
      const float takeOff = seconds + ArrivalSeconds(toEdge, speed, v, kAcceleration);
      const float landing = takeOff + w->seconds;
      float down = here.right + v * w->seconds;
      if (!ClearsOver(engine, from, to, v, landing)) continue;
      if (kind == PlatformKind::Turning) {
        auto on = LandsOnTurningBox(engine, from, to, v, takeOff);
        // Kept waiting, the box only turns faster: then any landing on it will do.
        bool patient = (stalled_.platform != from || stalled_.seconds < kPatience) && !Hopeless(engine, from, to);
        if (!on || (patient && !TurningBoxExit(engine, to, *on, v, landing))) continue;
        down = *on;
      }
      // From a slab landed on, the car must be able to go on, or to stop before its edge.
      if (kind == PlatformKind::Slab && depth > 1) {
        const float stopRoom = PlatformSpanOf(to).right - kEdgeRoom - down;
        bool stops = v * v <= 2 * kBraking * stopRoom && !RunUpBetter(engine, from, to);
        if (!stops && !FindJump(engine, to, down, v, landing, depth - 1, true, margin)) continue;
      }
      return Jump{to, v, down, landing};
    }
  }
  return std::nullopt;
}

bool PlatformPilot::Hopeless(Engine& engine, int from, int to) {
  return stalled_.platform == from && TurnRate(engine, to) >= kHopelessRate;
}

bool PlatformPilot::RunUpBetter(Engine& engine, int from, int to) {
  return from == canWaitOn_ && KindOf(engine, from) == PlatformKind::Slab &&
         KindOf(engine, to + 1) == PlatformKind::Turning && stalled_.seconds < kPatience;
}

float PlatformPilot::TurnRate(Engine& engine, int n) {
  Dondur* spin = SpinnerOf(engine, n);
  return spin ? spin->aci / GameSession::kFrameSeconds : 0;
}

bool PlatformPilot::OffChainOverGap(Engine& engine, int n, float x) {
  return KindOf(engine, n - 1) == PlatformKind::Chain && x < PlatformSpanOf(n).left + kHalfBase + kOffTheGap &&
         std::abs(SpanOf(engine, n - 1).top - PlatformSpanOf(n).top) < 0.5f;
}

float PlatformPilot::WaitingSpeed(Engine& engine, int n, float x, float speed) {
  const PlatformSpan here = SpanOf(engine, n);
  const float waitAt = here.left + kWaitIn;
  // Just landed or come off a chain's block: braked with its rear wheel over the gap, the car
  // drops it in. Off the gap first.
  if (x < here.left + kHalfBase + kOffTheGap) return std::max(speed, kCreep);
  if (x < waitAt) return StoppingSpeed(waitAt - x, kBraking);
  if (x <= waitAt + kHoldSlack) return 0;
  // Still going: stop (aiming for the edge instead would speed the car up toward it), then
  // back up to the run-up's start.
  if (speed > 0.5f) return 0;
  return -kCreep;
}

float PlatformPilot::JumpSpeed(Engine& engine, int n, float x, float speed) {
  const PlatformSpan here = SpanOf(engine, n);
  ahead_.clear();
  for (int k = 0; k <= kFarthest + 1; ++k) ahead_ += "?sTC"[static_cast<int>(KindOf(engine, n + k))];
  // A chain's block hangs at the height of the platform after it: across it fast.
  if (here.top - SpanOf(engine, n + 1).top < 0.5f) {
    Say("platforms %s: across %d at %.0f", ahead_.c_str(), n, kChainRoll);
    return kChainRoll;
  }
  // And on until the rear wheel is off the gap after it: braked over the gap for the next
  // jump, the rear wheel drops in and the car hangs on the slab's edge.
  if (OffChainOverGap(engine, n, x)) {
    Say("platforms %s: off the chain's block onto %d at %.0f", ahead_.c_str(), n, kChainRoll);
    return kChainRoll;
  }
  // On a turning box: off it at the speed that comes down well from the ramp it has become.
  if (KindOf(engine, n) == PlatformKind::Turning) {
    auto exit = TurningBoxExit(engine, n, x, speed, 0);
    // No speed lands well: off it as fast as it goes, before it leans further.
    Say("platforms %s: off the turning box %d (%.0f deg/s) at %.1f", ahead_.c_str(), n, TurnRate(engine, n),
        exit.value_or(kTopSpeed));
    return exit.value_or(kTopSpeed);
  }
  const float stopRoom = here.right - kEdgeRoom - x;
  // Crawling, even near the edge, the car stops and backs up rather than roll off.
  const bool canStop = speed * speed <= 2 * kBraking * std::max(stopRoom, 0.0f) || speed < kCrawl;
  canWaitOn_ = canStop ? n : -1;
  auto jump = FindJump(engine, n, x, speed, 0, kLookAhead, true, kLandingMargin);
  if (jump) {
    Say("platforms %s: %d to %d at %.1f, down at %.1f in %.1f s", ahead_.c_str(), n, jump->to, jump->speed, jump->x,
        jump->seconds);
    return jump->speed;
  }
  if (canStop) {
    if (stalled_.platform != n) stalled_ = {n, 0};
    stalled_.seconds += kPlanSeconds;
    Say("platforms %s: waiting on %d for a platform to land on (%.0f s, %.0f deg/s)", ahead_.c_str(), n,
        stalled_.seconds, TurnRate(engine, n + 1));
    return WaitingSpeed(engine, n, x, speed);
  }
  // Too fast to stop: the jump that sees furthest ahead.
  for (int depth = kLookAhead - 1; depth >= 1 && !jump; --depth)
    jump = FindJump(engine, n, x, speed, 0, depth, true, kLandingMargin);
  // Then one with less slab spare at touch-down (off tier 1 the car comes at 30 m/s, a little
  // short of flying a chain's block with 2 m to spare), then any.
  if (!jump) jump = FindJump(engine, n, x, speed, 0, 1, true, kLeastMargin);
  if (!jump) jump = FindJump(engine, n, x, speed, 0, 1, false, kLandingMargin);
  if (jump) {
    Say("platforms %s: no stopping on %d: to %d at %.1f", ahead_.c_str(), n, jump->to, jump->speed);
    return jump->speed;
  }
  Say("platforms %s: no stopping on %d, nothing to land on", ahead_.c_str(), n);
  return WaitingSpeed(engine, n, x, speed);
}

}  // namespace yokus
