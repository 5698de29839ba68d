#include "bot/autopilot.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "bot/cargo_pace.h"
#include "game/object_names.h"
#include "game/store_keys.h"
#include "platform/core/engine.h"
#include "platform/math/portable_math.h"
#include "platform/physics/colliders.h"
#include "platform/physics/joints.h"
#include "platform/physics/physics_world.h"
#include "platform/physics/rigidbody.h"
#include "platform/store/store.h"
#include "platform/ui/ui.h"
#include "play/yol_ciz.h"
#include "session/game_session.h"
#include "vehicle/car_controller.h"

namespace yokus {

namespace {

// Height of the body's centre above the road line when both wheels stand on it.
constexpr float kRideHeight = 1.3f;
constexpr float kGravity = 9.81f * 0.98f;  // every pedal flies with gravity scale 0.98
constexpr float kCruise = 24;              // a safe speed on open road
constexpr float kTopSpeed = 46;
// World 2: pushing the parked cars lifts the nose; the gas waits until it is down again.
constexpr float kWheelieTilt = 15;
// From the body's centre to the car's nose (hull and front wheel alike).
constexpr float kNose = 2.0f;
constexpr float kParkMargin = 0.4f;
constexpr float kParkDepth = 1.2f;
constexpr int kPlanEveryFrames = 3;
constexpr float kLongestWait = 12;
// Braking toward the parking spot starts early enough for this deceleration.
constexpr float kBrakeControl = 5;
// Braking waits while the nose is down against the road by this much (degrees) or goes down
// this fast (degrees per second).
constexpr float kNoseDownTilt = 12, kNoseDownTurn = 60;
// World 6: leaning more than this on a platform, the car is about to go over an edge.
constexpr float kPlatformTilt = 10;
// World 5, in order of preference: above 10, so the drops land well ahead of the car.
constexpr float kRainSpeeds[] = {22, 26, 18, 30, 14, 34, 12, 38, 42};
constexpr float kStuckInGap = 0.8f;  // seconds without moving under gas
constexpr float kBackOutOfGap = 2.5f;
// A crossing over moving props must still work with this share of the model's motor.
constexpr float kWeakerMotor = 0.7f;

// The slope of the ground at height y under x, in degrees (up to about 70 either way).
float SlopeAt(const RoadView& road, float x, float y, float seconds = 0) {
  auto a = road.GroundAt(x - 1, y + 3, seconds), b = road.GroundAt(x + 1, y + 3, seconds);
  if (!a || !b || std::abs(*a - y) > 3 || std::abs(*b - y) > 3) return 0;
  return PortableAtan2(*b - *a, 2.0f) * kRadToDeg;
}

std::string CountdownText(Engine& e) {
  if (SceneObject* o = e.Find(kBitisSay))
    if (auto* t = o->GetComponent<UiText>()) return t->text;
  return "";
}

std::string Whole(float v) { return std::to_string(static_cast<int>(std::lround(v))); }

}  // namespace

float WrapDegrees(float d) {
  d = std::fmod(d + 180.0f, 360.0f);
  if (d < 0) d += 360.0f;
  return d - 180.0f;
}

Pedal AirPedal(float rotation, float angularVelocity, float target, float stepSeconds) {
  float next = rotation + angularVelocity * stepSeconds;
  return WrapDegrees(next - target) > 0 ? Pedal::Brake : Pedal::Gas;
}

Pedal SpeedPedal(float speed, float target) {
  if (speed < target - 1) return Pedal::Gas;
  // Above 3 the brake locks the wheels, below it drives backwards: both slow the car, and
  // the pedal is let go again once it is slow enough.
  if (speed > target + 1) return Pedal::Brake;
  return Pedal::None;
}

std::optional<Landing> PredictLanding(const RoadView& road, Vec2 p, Vec2 v, float gravity) {
  constexpr float dt = 1.0f / 60.0f;
  for (float t = 0; t < 8; t += dt) {
    Vec2 next{p.x + v.x * dt, p.y + v.y * dt};
    v.y -= gravity * dt;
    auto ground = road.GroundAt(next.x, std::max(p.y, next.y), t);
    if (ground && next.y - *ground <= kRideHeight) {
      return Landing{{next.x, *ground}, SlopeAt(road, next.x, *ground, t), t};
    }
    p = next;
  }
  return std::nullopt;
}

CarView ReadCar(Engine& engine) {
  CarView c;
  SceneObject* body = PlayerBody(engine);
  if (!body) return c;
  c.exists = true;
  c.position = body->position().xy();
  c.rotation = WrapDegrees(body->rotation());
  if (auto* rb = body->GetComponent<Rigidbody2D>()) {
    c.velocity = rb->velocity();
    c.angularVelocity = rb->angularVelocity();
  }
  if (auto* cc = body->GetComponent<CarController>()) {
    c.speed = cc->speed;
    c.grounded = cc->isGrounded;
  }
  c.wheels = static_cast<int>(body->CountComponents<WheelJoint2D>());
  return c;
}

Autopilot::Autopilot(GameSession& session) : session_(session), engine_(session.engine()) {
  world_ = engine_.store()->GetInt(keys::hangidunya, 0);
}

Pedal Autopilot::Step() {
  clock_ += GameSession::kFrameSeconds;
  road_.Refresh(engine_, GameSession::kFrameSeconds);
  CarView car = ReadCar(engine_);
  Pedal pedal = Pedal::None;
  if (!car.exists) reason_ = "no car";
  else if (!PrepareWorld()) reason_ = world_ == 2 ? rampShaper_.reason() : "getting ready";
  else pedal = car.grounded ? OnGround(car) : InAir(car);
  session_.HoldPedals(pedal);
  return pedal;
}

bool Autopilot::PrepareWorld() {
  if (prepared_) return true;
  // The pedals answer only after the first 0.3 s; the car settles on the road meanwhile.
  if (clock_ < 0.6f) return false;
  if (world_ == 2) {
    CarView car = ReadCar(engine_);
    if (!rampShaper_.Step(engine_, car.position, car.position.y - kRideHeight)) return false;
    road_ = RoadView{};  // the ramp was rebuilt with as many points as before
    if (auto from = rampShaper_.RunUpFrom()) StartBackingUp(car, *from);
  }
  if (world_ == 3) {
    YolCiz* y = FindYolCiz(engine_);
    if (fillPressedAt_ < 0) {
      if (engine_.Find(kFillTrailer)) ClickButton(engine_, kFillTrailer);
      fillPressedAt_ = clock_;
      return false;
    }
    // Wait until every good lies in the trailer.
    bool loaded = !y || y->goodsLoaded() >= y->GoodsToLoad();
    if (!loaded || clock_ - fillPressedAt_ < 1.5f) return false;
  }
  prepared_ = true;
  return true;
}

std::optional<float> Autopilot::StopX() const {
  if (world_ == 2 || world_ >= 3 || !road_.parking) return std::nullopt;
  // The nose a little past the second entry part: nearer would do, but an end wall often
  // rises just behind the finish.
  return road_.parking->entryX + kParkDepth - kNose;
}

bool Autopilot::Parked(const CarView& car) const {
  if (!StopX()) return false;
  float nose = car.position.x + kNose;
  return nose > road_.parking->entryX + kParkMargin && nose < road_.parking->exitX - kParkMargin;
}

Terrain Autopilot::Look() const {
  return {[this](float x, float ceiling, float seconds) { return road_.GroundAt(x, ceiling, seconds); },
          [this](Vec2 low, Vec2 high, float seconds) { return road_.SolidIn(low, high, seconds); },
          [this](float x, float y, float seconds) { return road_.CarryAt(x, y, seconds); }};
}

Pedal Autopilot::InAir(const CarView& car) {
  framesToPlan_ = 0;
  auto landing = PredictLanding(road_, car.position, car.velocity, kGravity);
  float target = landing ? std::clamp(landing->slope, -45.0f, 45.0f) : 0;
  reason_ = "air: turning to the landing slope";
  return AirPedal(car.rotation, car.angularVelocity, target, GameSession::kFrameSeconds);
}

float Autopilot::PlanSpeed(const CarView& car, float groundY) {
  if (world_ == 3) {
    YolCiz* y = FindYolCiz(engine_);
    float pace = CargoSpeedOver(road_, car.position.x, groundY, y ? y->goodsOnBoard() - y->goodsTarget() : 0, kGravity);
    CargoPlan plan = PlanCargoSpeed(Look(), {car.position.x, groundY, car.speed}, pace);
    reason_ = plan.reason;
    return plan.speed;
  }
  if (world_ == 6) {
    float speed = platformPilot_.TargetSpeed(engine_, car.position.x, car.speed);
    reason_ = platformPilot_.reason();
    return speed;
  }
  if (world_ == 4) {
    float speed = arenaPilot_.TargetSpeed(engine_, road_, car.position.x, car.speed);
    reason_ = arenaPilot_.reason();
    return speed;
  }
  float cruise = kCruise;
  // The usual speed first, then slower, then faster (a gap may need a run-up).
  std::vector<float> speeds;
  for (float s = cruise; s >= 4; s -= 4) speeds.push_back(s);
  for (float s = cruise + 6; s <= kTopSpeed; s += 6) speeds.push_back(s);
  speeds.push_back(kTopSpeed);

  Terrain terrain = Look();
  PathStart start{car.position.x, groundY, car.speed - road_.CarryAt(car.position.x, groundY).x};
  PathLimits limits;
  limits.distance = std::max(40.0f, car.speed * 2.5f + 20);
  SpeedProfile profile;
  profile.stopX = StopX();
  float farthestSpeed = cruise, farthest = -1e9f;
  PathVerdict first;
  std::string tried;  // each speed and what stops it, for the log
  bool jumpAhead = false;
  if (world_ == 5) {
    // Under the rain: of the speeds the road allows, the one that keeps the head clear.
    rainSpeeds_.clear();
    for (float s : kRainSpeeds) {
      profile.cruise = s;
      limits.seconds = std::max(5.0f, limits.distance / s + 2);
      if (CheckPath(terrain, start, profile, limits).passes()) rainSpeeds_.push_back(s);
    }
    if (!rainSpeeds_.empty()) {
      float speed = rainPilot_.TargetSpeed(engine_, road_, {car.position.x, car.speed}, rainSpeeds_);
      reason_ = rainPilot_.reason();
      return speed;
    }
  }
  for (size_t i = 0; i < speeds.size(); ++i) {
    profile.cruise = speeds[i];
    // Every speed looks equally far down the road.
    limits.seconds = std::max(5.0f, limits.distance / std::max(speeds[i], 4.0f) + 2);
    PathVerdict v = CheckPath(terrain, start, profile, limits);
    // Over props that move, a crossing timed for the model's motor alone is missed by a car
    // that gains speed slower (after each drop it does): it must work with a weaker one too.
    // (Under the rain what moves is the falling wheels, which the rain pilot dodges.)
    if (v.passes() && world_ != 5 && road_.anyPropMoving()) {
      SpeedProfile weaker = profile;
      weaker.acceleration *= kWeakerMotor;
      v = CheckPath(terrain, start, weaker, limits);
    }
    if (i == 0) first = v;
    jumpAhead = jumpAhead || (v.flies && v.troubleX > v.takeOffX);
    tried += " " + Whole(speeds[i]) + ":" + TroubleName(v.trouble) + "@" + Whole(v.troubleX);
    if (v.passes()) {
      reason_ = "ground: " + Whole(speeds[i]) + " gets through;" + tried;
      return speeds[i];
    }
    if (v.reachedX > farthest) {
      farthest = v.reachedX;
      farthestSpeed = speeds[i];
    }
  }
  // Nothing gets through now. A jump may need a longer run-up than the road ahead gives,
  // if the car can still stop before the trouble.
  profile.cruise = 0;
  limits.seconds = 5;
  bool canStop = CheckPath(terrain, start, profile, limits).passes();
  if (jumpAhead && !runUpTried_ && canStop)
    if (auto from = RunUpFrom(car, groundY)) {
      StartBackingUp(car, *from);
      runUpTried_ = true;
      reason_ = "ground: backing up to " + Whole(*from) + " for a run-up;" + tried;
      return 0;
    }
  // Or wait for a moving plank, if stopping is safe; not for ever (a chain may never settle).
  if (road_.anyPropMoving() && canStop && waitedFor_ < kLongestWait) {
    waitedFor_ += GameSession::kFrameSeconds * kPlanEveryFrames;
    reason_ = "ground: waiting;" + tried;
    return 0;
  }
  reason_ = "ground: " + Whole(farthestSpeed) + " goes farthest;" + tried;
  return farthestSpeed;
}

std::optional<float> Autopilot::RunUpFrom(const CarView& car, float groundY) {
  Terrain terrain = Look();
  PathLimits limits;
  limits.distance = 120;
  limits.seconds = 9;
  SpeedProfile profile;
  profile.stopX = StopX();
  // Walk back along the road while it stays drivable and nothing stands behind the car
  // (what stands there is seen, whatever it is); try a run-up from every few metres.
  SceneObject* body = PlayerBody(engine_);
  SceneObject* carRoot = body && body->parent() ? body->parent() : body;
  auto blocked = [&](Vec2 from, float length) {
    RaycastHit hit = PhysicsOf(engine_).Raycast(from, {-1, 0}, length, [&](const Collider& c) {
      if (c.isTrigger()) return true;
      for (const SceneObject* o = &c.gameObject(); o; o = o->parent())
        if (o == carRoot) return true;
      return false;
    });
    return static_cast<bool>(hit);
  };
  float y = groundY;
  for (float back = 2; back <= 60; back += 2) {
    float x = car.position.x - back;
    auto g = road_.GroundAt(x, y + 2);
    if (!g || std::abs(*g - y) > 1.5f) return std::nullopt;
    if (blocked({x + 2 - kNose * 2, *g + 0.6f}, 2) || blocked({x + 2 - kNose * 2, *g + 1.6f}, 2)) return std::nullopt;
    y = *g;
    if (back < 10) continue;
    for (float cruise = kCruise; cruise <= kTopSpeed; cruise += 6) {
      profile.cruise = cruise;
      if (CheckPath(terrain, {x, y, 0}, profile, limits).passes()) return x;
    }
  }
  return std::nullopt;
}

void Autopilot::StartBackingUp(const CarView& car, float toX) {
  backUpTo_ = toX;
  backedFrom_ = car.position.x;
  backingFor_ = 0;
}

Pedal Autopilot::BackUp(const CarView& car) {
  // Done, or not getting anywhere (wedged against something).
  backingFor_ += GameSession::kFrameSeconds;
  if (car.position.x < backedFrom_ - 0.5f) {
    backedFrom_ = car.position.x;
    backingFor_ = 0;
  }
  if (car.position.x <= *backUpTo_ || backingFor_ > 2.5f) {
    backUpTo_.reset();
    framesToPlan_ = 0;
    return Pedal::None;
  }
  reason_ = "ground: backing up to " + Whole(*backUpTo_);
  // Come to rest first, gently (hard braking at an edge tips the car over its nose); then
  // the brake pedal drives backwards, kept slow.
  if (car.speed > 1) return SpeedPedal(car.speed, std::max(0.0f, car.speed - 4));
  return car.speed > -4 ? Pedal::Brake : Pedal::None;
}

Pedal Autopilot::OnGround(const CarView& car) {
  float groundY = road_.GroundAt(car.position.x, car.position.y + 0.5f).value_or(car.position.y - kRideHeight);
  if (backUpTo_) return BackUp(car);
  if (Parked(car) && std::abs(car.speed) < 1.5f) {
    std::string countdown = CountdownText(engine_);
    parkedFor_ = countdown.empty() ? parkedFor_ + GameSession::kFrameSeconds : 0;
    reason_ = "parked: count-down " + countdown;
    framesToPlan_ = 0;
    // No count-down: something else touched a finish part after the car. Back out of the
    // second entry part and drive in again.
    if (parkedFor_ > 1.0f) {
      parkedFor_ = 0;
      StartBackingUp(car, road_.parking->entryX - kNose - 0.6f);
      return Pedal::None;
    }
    // Hold still on a slope with short presses against the roll.
    return car.speed < -0.6f ? Pedal::Gas : Pedal::None;
  }
  if (world_ == 2) {
    reason_ = "ground: the run chosen with the ramp";
    float tilt = WrapDegrees(car.rotation - SlopeAt(road_, car.position.x, groundY));
    return tilt > kWheelieTilt ? Pedal::None : SpeedPedal(car.speed, rampShaper_.TargetSpeed(car.position.x));
  }
  if (--framesToPlan_ <= 0) {
    plannedSpeed_ = PlanSpeed(car, groundY);
    framesToPlan_ = kPlanEveryFrames;
  }
  float target = plannedSpeed_;
  if (auto stop = StopX()) target = std::min(target, StoppingSpeed(*stop - car.position.x, kBrakeControl));
  float slope = SlopeAt(road_, car.position.x, groundY);
  float tilt = WrapDegrees(car.rotation - slope);  // nose up against the road
  // A wheel caught in a gap between platforms: back out of it and go again.
  if (world_ == 6) {
    stuckFor_ = std::abs(target) > 2 && std::abs(car.speed) < 0.3f ? stuckFor_ + GameSession::kFrameSeconds : 0;
    if (stuckFor_ > kStuckInGap) {
      stuckFor_ = 0;
      StartBackingUp(car, car.position.x - kBackOutOfGap);
      return Pedal::None;
    }
  }
  // On one wheel off a platform's edge, or over a thing lying on the road, the pedals turn
  // the car as in the air: level it first.
  if ((world_ == 5 || world_ == 6) && std::abs(tilt) > kPlatformTilt) {
    reason_ = "ground: levelling on one wheel";
    return AirPedal(car.rotation, car.angularVelocity, slope, GameSession::kFrameSeconds);
  }
  if (tilt > 25) return Pedal::None;  // the nose comes up: let the wheels roll
  if (world_ == 3) return cargoThrottle_.Step(car.speed, target, slope, GameSession::kFrameSeconds);
  // Waiting on a platform for a turning box, the car holds still: creeping on, it would put
  // a wheel into a gap.
  if (world_ == 6 && std::abs(target) < 0.5f)
    return car.speed > 0.1f ? Pedal::Brake : car.speed < -0.1f ? Pedal::Gas : Pedal::None;
  // On a plank that ferries the car, the speed that counts is the speed over the plank.
  Pedal pedal = SpeedPedal(car.speed - road_.CarryAt(car.position.x, groundY).x, target);
  // Locked wheels while the car pitches over its nose would tip it onto the driver's head.
  if (pedal == Pedal::Brake && car.speed > 3 && (tilt < -kNoseDownTilt || car.angularVelocity < -kNoseDownTurn))
    return Pedal::None;
  return pedal;
}

}  // namespace yokus
