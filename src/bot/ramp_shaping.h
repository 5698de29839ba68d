#pragma once
// World 2 for the autopilot: before driving, shape the take-off ramp with its buttons so that
// the jump over the gap comes down on the landing road just short of the parked cars, then
// drive into them and push them off the far end, stopping short of it.
#include <optional>
#include <string>
#include <vector>

#include "bot/plan/path_check.h"
#include "bot/road_view.h"

namespace yokus {

class Engine;

// Where the jump should come down: between the foot of the landing road and the parked
// cars, and the edge at the far end the cars are to be pushed over.
struct LandingRoad {
  float from = 0, to = 0;  // the window for the touch-down of the body's centre
  float edgeX = 0;         // where the landing road falls away
};

// A prop that turns about its centre: whatever it sweeps.
struct Disc {
  Vec2 centre;
  float radius = 0;
  bool Crosses(Vec2 low, Vec2 high) const;  // the box from `low` to `high`
};
// The props that have turned in place between two looks (the same props in the same order).
std::vector<Disc> Spinners(const std::vector<PropBox>& first, const std::vector<PropBox>& now);

// The first touch-down after a flight at or beyond `fromX` in a look's trail (x, ground y, 1
// in the air).
std::optional<float> TouchDownX(const std::vector<Vec3>& trail, float fromX);

struct JumpChoice {
  float speed = 0;                 // to hold up the ramp
  float landingX = 0;              // where the look comes down
  float miss = 1e9f;               // how far from the middle of the window; 1e9 when no speed lands
  std::optional<float> runUpFrom;  // backed up to here first, for more speed at the lip
  bool lands() const { return miss < 1e8f; }
};
// Whether the jump comes down in the window.
bool Inside(const JumpChoice& jump, const LandingRoad& road);
// Of `speeds`, the one whose look comes down nearest the middle of the window without
// trouble on the way; `miss` is 1e9 when none comes down at all.
JumpChoice BestJump(const Terrain& terrain, const PathStart& start, const LandingRoad& road,
                    const std::vector<float>& speeds);

// Which of the shapes seen to choose: one that comes down in (or within a little of) the
// window, without a run-up if one does, then nearest the middle; ties go to the earlier
// (steeper) shape. -1 when none lands.
int ChooseShape(const std::vector<JumpChoice>& shapes, const LandingRoad& road);

// The ground ahead of `fromX`, sampled: what tells one ramp shape from another.
std::vector<float> RampShape(const RoadView& view, float fromX);

// The speed to hold on the landing road: `push` into the parked cars, slowing so that the
// nose comes to rest short of the far edge; below zero from there on (the car holds still).
float PushSpeed(float bodyX, float push, float edgeX);

class RampShaper {
 public:
  // One press a frame, looking at the ramp after each: steepest first, then every shape
  // from the steepest to the flattest, back to the steepest and on to the best, then start.
  // True once the start button has been pressed. `car` is the body's centre at rest.
  bool Step(Engine& engine, Vec2 car, float groundY);
  // The speed to hold at `bodyX`: the run-up speed before the gap, the push after it.
  float TargetSpeed(float bodyX) const;
  // Where to back up to before the run, when the chosen jump needs a longer run-up.
  std::optional<float> RunUpFrom() const;
  const std::string& reason() const { return reason_; }

 private:
  enum class Phase { ToSteepest, Sweep, Back, ToChosen, Done };

  Phase phase_ = Phase::ToSteepest;
  std::vector<float> lastShape_;
  std::vector<JumpChoice> shapes_;
  int chosen_ = -1, pressesLeft_ = 0, sameRun_ = 0;
  std::optional<LandingRoad> landing_;
  std::optional<float> lookFromX_;
  std::vector<PropBox> firstProps_;  // the props at the first look, to tell the spinners
  RoadView propsNow_;
  float runSpeed_ = 24, gapX_ = 1e9f, runUpX_ = 0;
  std::string reason_;
};

}  // namespace yokus
