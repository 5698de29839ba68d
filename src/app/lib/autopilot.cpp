#include "app/lib/autopilot.h"

#include <algorithm>
#include <cmath>

#include "app/lib/game_session.h"
#include "platform/core/engine.h"
#include "platform/core/ui.h"
#include "platform/physics/joints.h"
#include "platform/physics/rigidbody.h"
#include "platform/store/store.h"
#include "play/store_keys.h"
#include "play/yol_ciz.h"
#include "vehicle/car_controller.h"

namespace yokus {

namespace {

// Height of the body's centre above the road when both wheels stand on it.
constexpr float kRideHeight = 1.3f;
constexpr float kGravity = 9.81f * 0.98f;  // every pedal flies with gravity scale 0.98
constexpr float kCruise = 24;               // a safe speed on open road
constexpr float kCargoCruise = 12;          // gentle, so the goods stay in the trailer
constexpr float kBrakingDeceleration = 7;   // what locked wheels give with margin
// The parking finish counts the car in between these offsets from its point.
constexpr float kParkFrom = -1.6f, kParkTo = 2.6f, kParkAt = 0.6f;

float SlopeAt(const RoadView& road, float x, float ceiling) {
  auto a = road.GroundAt(x - 1, ceiling + 1), b = road.GroundAt(x + 1, ceiling + 1);
  if (!a || !b) return 0;
  return std::atan2(*b - *a, 2.0f) * kRadToDeg;
}

std::string CountdownText(Engine& e) {
  if (SceneObject* o = e.Find("bitissay"))
    if (auto* t = o->GetComponent<UiText>()) return t->text;
  return "";
}

}  // namespace

float WrapDegrees(float d) {
  d = std::fmod(d + 180.0f, 360.0f);
  if (d < 0) d += 360.0f;
  return d - 180.0f;
}

float StoppingSpeed(float distance, float deceleration) {
  return distance <= 0 ? 0 : std::sqrt(2 * deceleration * distance);
}

Pedal AirPedal(float rotation, float angularVelocity, float target, float stepSeconds) {
  float next = rotation + angularVelocity * stepSeconds;
  return WrapDegrees(next - target) > 0 ? Pedal::Brake : Pedal::Gas;
}

std::optional<Landing> PredictLanding(const RoadView& road, Vec2 p, Vec2 v, float gravity) {
  constexpr float dt = 1.0f / 60.0f;
  for (float t = 0; t < 8; t += dt) {
    Vec2 next{p.x + v.x * dt, p.y + v.y * dt};
    v.y -= gravity * dt;
    auto ground = road.GroundAt(next.x, std::max(p.y, next.y));
    if (ground && next.y - *ground <= kRideHeight) {
      return Landing{{next.x, *ground}, SlopeAt(road, next.x, *ground), t};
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
  c.wheels = static_cast<int>(body->GetComponents<WheelJoint2D>().size());
  return c;
}

Autopilot::Autopilot(GameSession& session) : session_(session), engine_(session.engine()) {
  world_ = engine_.store()->GetInt(keys::hangidunya, 0);
}

void Autopilot::Step() {
  clock_ += GameSession::kFrameSeconds;
  road_.Refresh(engine_);
  CarView car = ReadCar(engine_);
  Pedal pedal = Pedal::None;
  if (!car.exists) reason_ = "no car";
  else if (!PrepareWorld()) reason_ = "getting ready";
  else pedal = Drive(car);
  session_.HoldPedals(pedal);
}

bool Autopilot::PrepareWorld() {
  if (prepared_) return true;
  // The pedals answer only after the first 0.3 s; the car settles on the road meanwhile.
  if (clock_ < 0.6f) return false;
  if (world_ == 3) {
    YolCiz* y = FindYolCiz(engine_);
    if (fillPressedAt_ < 0) {
      if (engine_.Find("FillTrailer")) ClickButton(engine_, "FillTrailer");
      fillPressedAt_ = clock_;
      return false;
    }
    // Wait until every good lies in the trailer.
    bool loaded = !y || y->_malzemesayisisabit >= y->_malzemesayisi;
    if (!loaded || clock_ - fillPressedAt_ < 1.5f) return false;
  }
  prepared_ = true;
  return true;
}

std::optional<float> Autopilot::StopX() const {
  if (world_ == 2 || world_ >= 3 || !road_.parkingFinish) return std::nullopt;
  return road_.parkingFinish->x + kParkAt;
}

Pedal Autopilot::Drive(const CarView& car) { return car.grounded ? OnGround(car) : InAir(car); }

Pedal Autopilot::InAir(const CarView& car) {
  parkedFor_ = 0;
  auto landing = PredictLanding(road_, car.position, car.velocity, kGravity);
  float target = landing ? std::clamp(landing->slope, -45.0f, 45.0f) : 0;
  reason_ = "air, landing slope " + std::to_string(target);
  return AirPedal(car.rotation, car.angularVelocity, target, GameSession::kFrameSeconds);
}

float Autopilot::TargetSpeed(const CarView& car) {
  float target = world_ == 3 ? kCargoCruise : kCruise;
  if (auto stop = StopX()) {
    float d = *stop - car.position.x;
    target = std::min(target, std::max(StoppingSpeed(d, kBrakingDeceleration), d > 0.5f ? 2.0f : 0.0f));
  }
  return target;
}

Pedal Autopilot::OnGround(const CarView& car) {
  float ground = road_.GroundAt(car.position.x, car.position.y + 0.5f).value_or(car.position.y - kRideHeight);
  float slope = SlopeAt(road_, car.position.x, ground);
  float tilt = WrapDegrees(car.rotation - slope);  // nose up relative to the road
  float target = TargetSpeed(car);

  if (auto stop = StopX()) {
    float off = car.position.x - (*stop - kParkAt);
    bool inside = off > kParkFrom && off < kParkTo;
    if (inside && std::abs(car.speed) < 1.5f) {
      parkedFor_ += GameSession::kFrameSeconds;
      reason_ = "parked, count-down " + CountdownText(engine_);
      // Hold still on a slope with short presses against the roll.
      if (car.speed < -0.6f) return Pedal::Gas;
      return Pedal::None;
    }
  }
  parkedFor_ = 0;
  reason_ = "ground, speed " + std::to_string(car.speed) + " target " + std::to_string(target) + " tilt " +
            std::to_string(tilt);
  if (tilt > 25) return Pedal::None;  // the nose comes up: let the wheels roll
  if (car.speed < target - 1) return Pedal::Gas;
  if (car.speed > target + 1.5f) return car.speed > 3 ? Pedal::Brake : Pedal::None;
  return Pedal::None;
}

}  // namespace yokus
