#include "bot/ramp_shaping.h"

#include <algorithm>
#include <cmath>

#include "game/object_names.h"
#include "platform/core/engine.h"
#include "platform/math/portable_math.h"
#include "platform/ui/ui.h"
#include "session/game_session.h"

namespace yokus {

namespace {

constexpr float kNose = 2.0f;            // body centre to the car's nose
constexpr float kParkedHalf = 2.1f;      // a parked car's half length
constexpr float kWheelbaseRoom = 3.0f;   // both wheels on the flat past the foot of the landing
constexpr float kRoomToCars = 1.5f;      // between the nose at touch-down and the parked cars
constexpr float kWheelStepUp = 0.6f;     // a face lower than this is driven over
constexpr float kStandingHeight = 2.5f;  // a face up to this high stands in the way
constexpr float kFlat = 1.0f;            // the landing road keeps within this of its height
constexpr float kPush = 3;               // into the parked cars
constexpr float kPushBrake = 4;          // the deceleration counted on when stopping at the edge
constexpr float kHoldStill = 0.5f;
constexpr float kEdgeRoom = 1.0f;       // the nose stops this short of the edge
constexpr float kRunAcceleration = 10;  // what the car gives on the flat before the ramp
constexpr float kSameShape = 0.01f;
constexpr float kStill = 0.02f;       // a spinner turns about a centre that stays put
constexpr float kSpinnerRoom = 1.5f;  // kept between the car and a spinner's sweep
constexpr float kTurned = 0.05f;      // degrees: static boxes do not turn at all
constexpr float kRunUpRoom = 4;       // the back of the run-up stays this far from the edge
constexpr float kShortestRunUp = 10;
constexpr float kWindowSlack = 2;  // the look comes down within this of the real car
constexpr float kLookAhead = 60;   // the ramp lies within this of the start
constexpr char kSteeper[] = "YolYukseltButon";
constexpr char kFlatter[] = "YolAlcaltButon";
constexpr char kStart[] = "YolCizimBitirButon";

// The road as it stands, with every spinner filling the whole disc it sweeps: it turns
// ever faster and may stand at any angle by the time the car flies past.
Terrain TerrainOf(const RoadView& view, const std::vector<Disc>& spinners) {
  return {[&view](float x, float ceiling, float s) { return view.GroundAt(x, ceiling, s); },
          [&view, &spinners](Vec2 low, Vec2 high, float s) {
            return view.SolidIn(low, high, s) ||
                   std::any_of(spinners.begin(), spinners.end(), [&](const Disc& d) { return d.Crosses(low, high); });
          },
          [&view](float x, float y, float s) { return view.CarryAt(x, y, s); }};
}

// The parked cars' bodies: the one nearest the ramp.
std::optional<Vec2> NearestParkedCar(Engine& engine) {
  SceneObject* holder = engine.FindIncludingInactive(kDunya3Gecici);
  if (!holder) return std::nullopt;
  std::optional<Vec2> nearest;
  for (SceneObject* car : holder->children())
    if (SceneObject* body = car->FindChild("Body"))
      if (!nearest || body->position().x < nearest->x) nearest = body->position().xy();
  return nearest;
}

std::optional<LandingRoad> ReadLandingRoad(const RoadView& view, Vec2 parked) {
  auto ground = view.GroundAt(parked.x, parked.y);
  if (!ground) return std::nullopt;
  auto walk = [&](float step) {
    float x = parked.x;
    for (int i = 0; i < 200; ++i) {
      auto g = view.GroundAt(x + step, *ground + 2);
      if (!g || std::abs(*g - *ground) > kFlat) break;
      x += step;
    }
    return x;
  };
  LandingRoad road;
  float foot = walk(-0.5f);
  // The touch-down comes before whatever stands on the landing road: the parked cars or a
  // slab standing in front of them.
  float before = parked.x - kParkedHalf;
  for (float x = foot; x < before; x += 0.5f) {
    auto g = view.GroundAt(x, *ground + 2);
    if (g && view.SolidIn({x, *g + kWheelStepUp}, {x + 0.5f, *g + kStandingHeight})) {
      before = x;
      break;
    }
  }
  road.from = foot + kWheelbaseRoom;
  road.to = std::max(road.from, before - kNose - kRoomToCars);
  road.edgeX = walk(0.5f);
  return road;
}

}  // namespace

bool Disc::Crosses(Vec2 low, Vec2 high) const {
  float dx = std::clamp(centre.x, low.x, high.x) - centre.x, dy = std::clamp(centre.y, low.y, high.y) - centre.y;
  return dx * dx + dy * dy <= radius * radius;
}

std::vector<Disc> Spinners(const std::vector<PropBox>& first, const std::vector<PropBox>& now) {
  std::vector<Disc> discs;
  if (first.size() != now.size()) return discs;
  for (size_t i = 0; i < now.size(); ++i) {
    const PropBox &a = first[i], &b = now[i];
    Vec2 moved = b.centre - a.centre;
    bool still = std::abs(moved.x) < kStill && std::abs(moved.y) < kStill;
    if (still && std::abs(std::remainder(b.rotation - a.rotation, 360.0f)) > kTurned)
      discs.push_back({b.centre, PortableHypot(b.halfSize.x, b.halfSize.y) + kSpinnerRoom});
  }
  return discs;
}

bool Inside(const JumpChoice& jump, const LandingRoad& road) {
  return jump.lands() && jump.landingX >= road.from && jump.landingX <= road.to;
}

std::optional<float> TouchDownX(const std::vector<Vec3>& trail, float fromX) {
  for (size_t i = 1; i < trail.size(); ++i)
    if (trail[i - 1].z > 0.5f && trail[i].z < 0.5f && trail[i].x >= fromX) return trail[i].x;
  return std::nullopt;
}

JumpChoice BestJump(const Terrain& terrain, const PathStart& start, const LandingRoad& road,
                    const std::vector<float>& speeds) {
  JumpChoice best;
  const float middle = (road.from + road.to) / 2;
  for (float speed : speeds) {
    SpeedProfile profile;
    profile.cruise = speed;
    profile.acceleration = kRunAcceleration;
    PathLimits limits;
    limits.distance = road.to - start.x + 30;
    limits.seconds = 10;
    std::vector<Vec3> trail;
    limits.trail = &trail;
    PathVerdict v = CheckPath(terrain, start, profile, limits);
    // Hops on the ramp do not count; coming down on the parked cars does not either.
    auto touch = TouchDownX(trail, road.from - kWheelbaseRoom);
    if (!touch || *touch > road.to + kNose + kRoomToCars) continue;
    // Trouble beyond the touch-down is the parked cars' business: the look does not see them.
    if (!v.passes() && v.troubleX <= *touch + 1) continue;
    float miss = std::abs(*touch - middle);
    if (miss < best.miss) best = {speed, *touch, miss, std::nullopt};
  }
  return best;
}

int ChooseShape(const std::vector<JumpChoice>& shapes, const LandingRoad& road) {
  int chosen = -1;
  // Inside the window first, then without a run-up, then nearest the middle.
  LandingRoad near = road;
  near.from -= kWindowSlack;
  near.to += kWindowSlack;
  auto rank = [&](const JumpChoice& j) { return (Inside(j, near) ? 0 : 2) + (j.runUpFrom ? 1 : 0); };
  for (int i = 0; i < static_cast<int>(shapes.size()); ++i) {
    const JumpChoice& j = shapes[i];
    if (!j.lands()) continue;
    if (chosen < 0) {
      chosen = i;
      continue;
    }
    const JumpChoice& c = shapes[chosen];
    if (rank(j) != rank(c) ? rank(j) < rank(c) : j.miss < c.miss) chosen = i;
  }
  return chosen;
}

float PushSpeed(float bodyX, float push, float edgeX) {
  // A little below the stopping speed, so that once there the car holds still rather than
  // creep over the rounded edge.
  return std::min(push, StoppingSpeed(edgeX - kEdgeRoom - kNose - bodyX, kPushBrake) - kHoldStill);
}

std::vector<float> RampShape(const RoadView& view, float fromX) {
  std::vector<float> shape;
  for (float x = 0; x <= kLookAhead; x += 1) shape.push_back(view.GroundAt(fromX + x, 1e4f).value_or(-1e4f));
  return shape;
}

bool RampShaper::Step(Engine& engine, Vec2 car, float groundY) {
  if (phase_ == Phase::Done) return true;
  // A fresh look each time: a rebuilt ramp has as many points as the one it replaces, which
  // a kept view would take for no change.
  RoadView view;
  view.Refresh(engine, GameSession::kFrameSeconds);
  if (!landing_) {
    auto parked = NearestParkedCar(engine);
    if (parked) landing_ = ReadLandingRoad(view, *parked);
    if (!landing_) {
      // Nothing to aim at: start with the ramp as it is.
      reason_ = "ramp: no parked car seen";
      ClickButton(engine, kStart);
      phase_ = Phase::Done;
      return true;
    }
    gapX_ = landing_->from - kWheelbaseRoom;
    firstProps_ = view.props();
    runUpX_ = car.x;
    // Back along the flat, short of its edge and of anything standing on it behind the car.
    for (int i = 0; i < 120; ++i) {
      float x = runUpX_ - 0.5f;
      auto g = view.GroundAt(x, groundY + 2);
      if (!g || std::abs(*g - groundY) > kFlat) break;
      if (view.SolidIn({x - kNose - 0.5f, *g + kWheelStepUp}, {x - kNose, *g + kStandingHeight})) break;
      runUpX_ = x;
    }
    runUpX_ += kRunUpRoom;
  }
  if (!lookFromX_) lookFromX_ = std::floor(car.x);  // the car creeps: sample where it stood
  std::vector<float> shape = RampShape(view, *lookFromX_);
  bool same = !lastShape_.empty() && shape.size() == lastShape_.size() &&
              std::equal(shape.begin(), shape.end(), lastShape_.begin(),
                         [](float a, float b) { return std::abs(a - b) < kSameShape; });
  auto evaluate = [&] {
    std::vector<float> speeds;
    for (float s = 8; s <= 32; s += 1) speeds.push_back(s);
    propsNow_.Refresh(engine, GameSession::kFrameSeconds);
    std::vector<Disc> spinners = Spinners(firstProps_, propsNow_.props());
    Terrain terrain = TerrainOf(view, spinners);
    JumpChoice here = BestJump(terrain, {car.x, groundY, 0}, *landing_, speeds);
    // Too slow from where it stands: from the back of the flat behind it.
    LandingRoad near = *landing_;
    near.from -= kWindowSlack;
    near.to += kWindowSlack;
    if (!Inside(here, near) && runUpX_ < car.x - kShortestRunUp) {
      JumpChoice back = BestJump(terrain, {runUpX_, groundY, 0}, *landing_, speeds);
      back.runUpFrom = runUpX_;
      if (Inside(back, *landing_) || back.miss < here.miss) here = back;
    }
    shapes_.push_back(here);
  };
  switch (phase_) {
    case Phase::ToSteepest:
      // The level's own ramp may be the first press's shape: only a second press with no
      // change tells the steepest.
      sameRun_ = same ? sameRun_ + 1 : 0;
      if (sameRun_ >= 2) {
        phase_ = Phase::Sweep;
        evaluate();
        ClickButton(engine, kFlatter);
      } else {
        ClickButton(engine, kSteeper);
      }
      reason_ = "ramp: steepest first";
      break;
    case Phase::Sweep:
      if (same) {
        chosen_ = ChooseShape(shapes_, *landing_);
        phase_ = Phase::Back;
        ClickButton(engine, kSteeper);
      } else {
        evaluate();
        ClickButton(engine, kFlatter);
      }
      reason_ = "ramp: trying shape " + std::to_string(shapes_.size());
      break;
    case Phase::Back:
      if (same) {
        phase_ = Phase::ToChosen;
        pressesLeft_ = std::max(chosen_, 0);
      } else {
        ClickButton(engine, kSteeper);
      }
      reason_ = "ramp: back to the steepest";
      break;
    case Phase::ToChosen:
      if (pressesLeft_-- > 0) {
        ClickButton(engine, kFlatter);
        reason_ = "ramp: to shape " + std::to_string(chosen_);
        break;
      }
      if (chosen_ >= 0) runSpeed_ = shapes_[chosen_].speed;
      reason_ = "ramp: shape " + std::to_string(chosen_) + ", run at " + std::to_string(runSpeed_);
      if (chosen_ >= 0)
        reason_ += " to land at " + std::to_string(shapes_[chosen_].landingX) +
                   (shapes_[chosen_].runUpFrom ? " from " + std::to_string(*shapes_[chosen_].runUpFrom) : "");
      ClickButton(engine, kStart);
      phase_ = Phase::Done;
      return true;
    case Phase::Done: return true;
  }
  lastShape_ = shape;
  return false;
}

std::optional<float> RampShaper::RunUpFrom() const {
  if (chosen_ < 0) return std::nullopt;
  return shapes_[chosen_].runUpFrom;
}

float RampShaper::TargetSpeed(float bodyX) const {
  if (!landing_ || bodyX < gapX_) return runSpeed_;
  return PushSpeed(bodyX, kPush, landing_->edgeX);
}

}  // namespace yokus
