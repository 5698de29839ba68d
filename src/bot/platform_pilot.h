#pragma once
// The autopilot's part in the platform world: the speed to hold on each platform. Where the row
// does not drop it rolls across and meets each turning box while it lies flat; where it drops,
// before each edge it picks the platform to come down on and the speed that lands the car there.
#include <array>
#include <cstdio>
#include <optional>
#include <string>

#include "bot/plan/platform_jumps.h"

namespace yokus {

class Dondur;
class Engine;

// What a platform is, as far as a jump is concerned.
enum class PlatformKind { Unknown, Slab, Turning, Chain };

class PlatformPilot {
 public:
  // The speed to hold on the platform under x; `speed` is the car's speed now.
  float TargetSpeed(Engine& engine, float x, float speed);
  const std::string& reason() const { return reason_; }

 private:
  // In the air, whatever the pedal: both the rolling and the jumping pilot foresee flights.
  static constexpr float kGravity = 9.81f * 0.98f;

  PlatformKind KindOf(Engine& engine, int n);
  Dondur* SpinnerOf(Engine& engine, int n);  // the turning box's spin, if platform n is one
  // Platform n where it is now (a chain's block where it hangs).
  PlatformSpan SpanOf(Engine& engine, int n);
  // Whether platform n is built and lies flat enough to land on `seconds` from now.
  bool FlatAt(Engine& engine, int n, float seconds);
  // Whether platform n can be driven across, reached in `seconds` at `speed`.
  bool Crossable(Engine& engine, int n, float seconds, float speed, const CrossingLeans& leans = {});
  // Where the row drops less than 2 m: the speed that meets the next turning box nearly flat.
  float RollingSpeed(Engine& engine, int n, float x, float speed);
  // The same, as far as the row's turning boxes go.
  float RowSpeed(Engine& engine, int n, float x, float speed);
  // A few platforms before the first one the car jumps from: the most it may go at x to arrive
  // there at a speed from which the jumping pilot finds its jumps; none further back.
  std::optional<float> HandoverSpeed(Engine& engine, int n, float x, float speed);
  // That most at x, as last planned; no limit further back.
  float HandoverCap(float x) const;
  // Where it drops: the speed that lands the car on a platform it can come down on.
  float JumpSpeed(Engine& engine, int n, float x, float speed);
  // Whether turning box m, reached in `seconds` at `speed`, is crossed within its row's leans
  // even a little earlier or later, and the hop off it comes down well.
  bool CrossesWell(Engine& engine, int m, float seconds, float speed);
  // The fastest speed to hold from x, at `speed` now, that crosses turning box m well.
  std::optional<float> MeetingSpeed(Engine& engine, int m, float x, float speed);
  // With no crossing of turning box m that works: the speed to go on at.
  float ForcedSpeed(int m) const;
  // The first moment, `after` seconds from now or later, at which a car standing at `from`
  // can set out to cross turning box m well; none in the next minute or so.
  std::optional<float> StandingStart(Engine& engine, int m, float from, float after);
  // Where to wait on platforms n to m - 1 for turning box m, coming at `speed` from x.
  void PickWait(Engine& engine, int n, int m, float x, float speed);
  // The speed that stops the car where it waits, on platform n.
  float HoldAt(Engine& engine, int n, int m, float x, float speed);
  // Whether the hop off turning box n, reached in `seconds` at `speed`, comes down with
  // room on a platform that lies flat.
  bool HopLandsWell(Engine& engine, int n, float seconds, float speed);
  // Whether a jump from `from` to `to` passes over the platforms between.
  bool ClearsOver(Engine& engine, int from, int to, float speed, float seconds);
  // A jump off platform `from`, found for a car at `x` going at `speed` `seconds` from now.
  struct Jump {
    int to = -1;
    float speed = 0;    // off the edge
    float x = 0;        // where the body comes down
    float seconds = 0;  // from now until it does
  };
  // The first jump off `from` that comes down well, `depth` jumps deep: each lands with
  // `margin` of slab spare where the car can go on or stop. With `reachable`, only speeds the
  // car can have at the edge.
  std::optional<Jump> FindJump(Engine& engine, int from, float x, float speed, float seconds, int depth, bool reachable,
                               float margin);
  // Where a car leaving `from`'s edge at `speed`, `takeOff` seconds from now, comes down with
  // both wheels on turning box n; none when it would not.
  std::optional<float> LandsOnTurningBox(Engine& engine, int from, int n, float speed, float takeOff);
  // The speed at which a car on turning box n at `x` at `speed`, `seconds` from now, leaves it
  // before it leans too far and comes down with room on the slab after it; none if no speed does.
  std::optional<float> TurningBoxExit(Engine& engine, int n, float x, float speed, float seconds);
  // Whether a car at x has just rolled off a chain's block onto slab n, its rear wheel still
  // over the gap between them.
  bool OffChainOverGap(Engine& engine, int n, float x);
  // Where the row drops but nothing ahead can be landed on yet: stop well back on the slab for
  // a run-up, and wait.
  float WaitingSpeed(Engine& engine, int n, float x, float speed);
  // Whether a car about to jump from slab `from` onto slab `to` should rather wait on `from`
  // than stop on `to`: a turning box after `to` is met at the speed of a run across `to`,
  // and so crossed in less time, than from a standing start on it.
  bool RunUpBetter(Engine& engine, int from, int to);
  // Whether the car waiting on `from` for turning box `to` can no longer hope for a landing
  // that leaves the box well: from a standstill, the box turns too far while the car is on it.
  bool Hopeless(Engine& engine, int from, int to);
  // How fast turning box n turns now (degrees a second); 0 if it is none.
  float TurnRate(Engine& engine, int n);
  template <class... Args>
  void Say(const char* format, Args... args) {
    char buf[256];
    std::snprintf(buf, sizeof buf, format, args...);
    reason_ = buf;
  }

  // The kinds of the platforms seen, by number modulo the ring's size.
  struct Seen {
    int n = -1;
    PlatformKind kind = PlatformKind::Unknown;
  };
  std::array<Seen, 64> kinds_{};
  // The turning box the car last set out to cross, and at what speed.
  struct Crossing {
    int platform = -1;
    float speed = 0;
    bool forced = false;  // no flat spell found, but too near to stop before it
  };
  Crossing committed_;
  // Where the car waits for a turning box to come round.
  struct Wait {
    int platform = -1;
    float x = 0;       // none found: 0
    float depart = 0;  // seconds after it was chosen that the car sets out
  };
  Wait waiting_;
  float waitedFor_ = 0;
  std::string reason_;
  std::string ahead_;
  // How long the car has stood on a slab where the row drops, finding nothing to land on.
  struct Stall {
    int platform = -1;
    float seconds = 0;
  };
  Stall stalled_;  // the kinds of the platforms from the one under the car on, for the log
  // The arrival planned at the first platform the car jumps from.
  struct Handover {
    int platform = -1;
    float speed = 0;
    float plannedFor = 0;  // seconds until it is planned again
  };
  Handover handover_;
  int canWaitOn_ = -1;  // the platform the car is on, if it can stop there
};

}  // namespace yokus
