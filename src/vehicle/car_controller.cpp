/*
 * Turns pedals or keys into wheel motors, gravity, turning in the air and engine sound, and fails
 * the run when the car loses the ground or a wheel for too long. FixedUpdate acts on the speed
 * that LateUpdate last measured and on the ground flags that the wheels report through
 * aracyerdemihavadami. Start fixes which joint is back and which is front, while LiveJoints tells
 * which still exist. UpgradeLoader fills in the car's power values from the store.
 */
#include "vehicle/car_controller.h"

#include <cmath>

#include "game/level_run.h"
#include "game/store_keys.h"
#include "platform/audio/sound_source.h"
#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/core/rendering.h"
#include "platform/input/input.h"
#include "platform/math/portable_math.h"
#include "platform/physics/colliders.h"
#include "platform/physics/physics_world.h"
#include "platform/physics/rigidbody.h"
#include "platform/store/store.h"
#include "vehicle/cameras.h"

namespace yokus {

// Gas wins when both directions are asked for. With the brake held on the ground, a speed of 10
// gives Braking; once it is down to 3 the case becomes Reverse, as it also is in the air.
DriveCase ChooseDriveCase(float axis, float horiTemp, float speed, bool grounded) {
  if (axis > 0 || horiTemp > 0) return DriveCase::Gas;
  if (axis < 0 || horiTemp < 0) return speed > 3 && grounded ? DriveCase::Braking : DriveCase::Reverse;
  return DriveCase::None;
}

float GravityFor(DriveCase c, float speed) {
  // Gas while still rolling back faster than 3 gets the same heavier gravity as braking.
  if (c == DriveCase::Gas) return speed < -3 ? 2.0f : 0.98f;
  if (c == DriveCase::Braking) return 2.0f;
  return 0.98f;
}

// Uses the size of the speed, so rolling back is resisted as much as rolling forward: torque 10
// with 2 per unit of speed gives 18 at -4.
float RollingTorque(float torque, float perSpeed, float speed) { return torque + perSpeed * std::abs(speed); }

float CarController::KeyboardAxis() const {
  if (isMobile) return 0;  // the pedal panel passes the keys on as pedals
  if (auto* input = engine().service<Input>()) return input->GetAxis(kHorizontalAxis);
  return 0;
}

int CarController::World(int defaultValue) const { return engine().store()->GetInt(keys::hangidunya, defaultValue); }

// Refills one shared list on each call, so a reference from an earlier call shows the new
// contents. A broken joint shortens the list and shifts the places after it.
const std::vector<WheelJoint2D*>& CarController::LiveJoints() const {
  SceneObject* body = PlayerBody(engine());
  if (!body) body = &gameObject();
  body->GetComponents(liveJoints_);
  return liveJoints_;
}

void CarController::Awake() {
  // 1. Every world but the arena sets the camera distance of the car.
  if (World(0) != 4)
    if (SceneObject* cam = engine().FindIncludingInactive(kMainCamera)) {
      Vec3 p = cam->position();
      cam->set_position({p.x, p.y, -cameraDistance});
    }
}

void CarController::Start() {
  // Kept for the whole run: place 0 is the back wheel and 1 the front, even after a joint breaks.
  motorWheel = LiveJoints();
  if (SceneObject* cam = engine().FindIncludingInactive(kMainCamera))
    for (auto* f : cam->GetComponents<SmoothFollow2D>())
      if (!dynamic_cast<SabitKameraOdakla*>(f)) sf2d = f;
  body_ = gameObject().GetComponent<Rigidbody2D>();
  if (body_ && centerOfMass) body_->set_centerOfMass(centerOfMass->localPosition().xy());
  if (!motorWheel.empty()) motorBack = motorWheel[0]->motor();
  if (motorWheel.size() > 1) motorFront = motorWheel[1]->motor();
  EngineSoundS = gameObject().GetComponent<SoundSource>();
}

void CarController::GravityAyarla(float gravity) {
  // World 4 sets its own mass and gravity, whatever the drive case asked for.
  if (World(0) == 4) {
    if (body_) body_->set_mass(45);
    gravity = 3;
  }
  SceneObject* body = PlayerBody(engine());
  SceneObject* root = body ? body->parent() : nullptr;
  for (const char* name : {"Body", "Wheel_1", "Drive_Wheel"}) {
    // The wheels are looked up beside the body first, and by name in the whole scene only when
    // that finds nothing.
    SceneObject* o = std::string_view(name) == "Body" ? body : (root ? root->FindChild(name) : nullptr);
    if (!o) o = engine().Find(name);
    if (o)
      if (auto* rb = o->GetComponent<Rigidbody2D>()) rb->set_gravityScale(gravity);
  }
}

void CarController::FixedUpdate() {
  float dt = engine().time().fixedDeltaTime;
  float axis = KeyboardAxis();
  // 1. In-air turning, also on the ground while tilted nose-up between about 23 and 74 degrees.
  float qz = QuaternionZ(gameObject().rotation());
  // For a turn about z alone this value is the sine of half the angle: 0.2 is about 23 degrees and
  // 0.6 about 74. Outside that band a grounded car drops any turn begun in the air.
  if (isGrounded && (qz < 0.2f || qz > 0.6f)) {
    sagadon = soladon = false;
  } else if (body_) {
    if (sagadon) body_->MoveRotation(body_->rotation() + speedhavada * dt);
    else if (soladon) body_->MoveRotation(body_->rotation() - speedhavada * dt);
  }
  // 2. Input.
  const auto& joints = LiveJoints();
  DriveCase c = ChooseDriveCase(axis, HoriTemp, speed, isGrounded);
  GravityAyarla(GravityFor(c, speed));
  switch (c) {
    case DriveCase::Gas:
      // The first value is the motor's speed and the second its torque, so maxSpeed acts here as
      // pulling strength.
      motorBack = {-8012, maxSpeed};
      motorFront = {-8012, maxSpeed};
      break;
    case DriveCase::Braking:
      if (!joints.empty()) {
        joints[0]->set_useMotor(true);
        // A target speed of 0 with a large torque locks the wheel.
        motorBack = {0, 10000};
      }
      if (joints.size() == 2) {
        joints[1]->set_useMotor(true);
        motorFront = {0, 10000};
      }
      break;
    case DriveCase::Reverse:
      // In the air the wheels spin back at full strength, which helps turn the nose down.
      motorBack =
          isGrounded ? JointMotor2D{reverseMotorSpeed, maxSpeed * reverseTorqueShare} : JointMotor2D{8012, maxSpeed};
      motorFront = motorBack;
      break;
    case DriveCase::None: break;
  }
  // 3. Motor output, only to joints that still exist; idle, the axles roll against resistance.
  auto alive = [&](size_t i) {
    // The saved pointer is only compared, not followed, so a joint that is gone is left alone.
    return i < motorWheel.size() && std::find(joints.begin(), joints.end(), motorWheel[i]) != joints.end();
  };
  if (!motorBosta) {
    if (alive(0)) motorWheel[0]->set_motor(motorBack);
    if (alive(1)) motorWheel[1]->set_motor(motorFront);
  } else {
    // Only a wheel on the ground rolls against resistance; one in the air spins freely.
    JointMotor2D rolling{0, RollingTorque(rollingTorque, rollingTorquePerSpeed, speed)};
    // In the order of motorWheel: back wheel first, then front.
    const bool onGround[2] = {arkatekeryerdemi, ontekeryerdemi};
    for (size_t i = 0; i < 2; ++i) {
      if (!alive(i)) continue;
      if (onGround[i]) motorWheel[i]->set_motor(rolling);
      else motorWheel[i]->set_useMotor(false);
    }
  }
  // 4.–6.
  if (!isGrounded) Rotate();
  EngineSoundMobile();
  // The axis is kept for the next step, so letting go of a key drives one step more: the axis is
  // then 0 but HoriTemp still holds the old value.
  if (!isMobile) HoriTemp = axis;
}

// With nothing pressed the flags stay as they are, so a turn goes on until the other direction is
// pressed or FixedUpdate clears it on the ground.
void CarController::Rotate() {
  float axis = KeyboardAxis();
  if (axis > 0 || HoriTemp > 0) {
    sagadon = true;
    soladon = false;
  } else if (axis < 0 || HoriTemp < 0) {
    soladon = true;
    sagadon = false;
  }
}

void CarController::EngineSoundMobile() {
  if (!EngineSoundS) return;
  float lo = speed <= -4 ? minPGeri : minP;
  float hi = speed <= -4 ? maxPGeri : maxP;
  // HoriTemp asks for a pitch, held within the forward range, or the reverse one at a speed of -4
  // or below.
  float target = Clamp(HoriTemp * Multiplyer, lo, hi);
  float dt = engine().time().inFixedStep ? engine().time().fixedDeltaTime : engine().time().deltaTime;
  // Closes part of the gap each time: a step of 0.02 s covers a tenth of it.
  EngineSoundS->set_pitch(Lerp(EngineSoundS->pitch(), target, 5 * dt));
}

void CarController::EngineSoundEditor() { EngineSoundMobile(); }

void CarController::EngineSoundMin() {
  if (EngineSoundS && EngineSoundS->pitch() > minP)
    EngineSoundS->set_pitch(EngineSoundS->pitch() - 1.4f * engine().time().deltaTime);
}

void CarController::aracyerdemihavadami(const std::string& tekeradi, bool deger) {
  if (tekeradi == "Drive_Wheel") arkatekeryerdemi = deger;
  if (tekeradi == "Wheel_1") ontekeryerdemi = deger;
  // One wheel on the ground is enough.
  isGrounded = arkatekeryerdemi || ontekeryerdemi;
}

void CarController::GasBrakeRelease() {
  HoriTemp = 0;
  const auto& joints = LiveJoints();
  if (!joints.empty()) {
    joints[0]->set_useMotor(false);
    // DriveCase::None leaves the motor values alone, so without this FixedUpdate could go on
    // sending the old speed.
    motorBack.motorSpeed = 0;
  }
  if (joints.size() >= 2) {
    joints[1]->set_useMotor(false);
    motorFront.motorSpeed = 0;
  }
}

void CarController::LateUpdate() {
  float t = engine().time().deltaTime;
  // 1. Speed in the body's own axes.
  if (body_) {
    Vec2 local = body_->LocalVelocity();
    // Negative while the car rolls backwards, which the drive cases and the engine sound depend
    // on.
    speed = local.x;
    speeddikey = local.y;
  }
  // 2. Camera framing by world.
  int world = World(2);
  if (sf2d) {
    Vec3& f = sf2d->position;
    if (world == 2) {
      f.z = 31;
    } else if (world == 3) {
      // Standing still aims for x 0.5 and distance 15; at speed 35 or more, for x 0.2 and distance
      // 50. The car thus moves towards one side and leaves more view ahead.
      zekstra = Clamp(speed, 0, 35);
      xekstra = zekstra * 0.3f / 35;
      f.x = Lerp(f.x, 0.5f - xekstra, 2.6f * t);
      f.z = Lerp(f.z, zekstra + 15, 2.6f * t);
    } else if (world != 4) {
      // At a distance of 35 or more the camera holds still as long as the speed is at least 30,
      // and eases again once the car slows.
      if (f.z < 35 || speed < 30) f.z = Lerp(f.z, std::abs(speed) + 15, 0.6f * t);
    }
  }
  // 3. Ground watchdog: the ray leaves out the car's own colliders.
  SceneObject* root = gameObject().parent() ? gameObject().parent() : &gameObject();
  Vec2 from = gameObject().position().xy();
  RaycastHit hit = PhysicsOf(engine()).RaycastIgnoring(from, {0, -1}, 5000, *root);
  size_t joints = LiveJoints().size();
  // Ground below and both joints refill the countdown. Without either it runs down, so a car that
  // lost a wheel fails even while it lies on the ground.
  if (hit && joints >= 2) {
    timeLeft = world == 2 ? 5 : 3;
    LogDiagnostic("Çarpışma var", hit.collider->gameObject().name());
    return;
  }
  LogDiagnostic("Çarpışma yok");
  if (joints < 2)
    if (SceneObject* smoke = gameObject().FindChild("Duman")) smoke->SetActive(true);
  timeLeft -= t;
  LogDiagnostic("burassssssssssiiiiiiiii=" + std::to_string(timeLeft));
  if (timeLeft < 0) {
    LogDiagnostic("burassssssssssiiiiiiiii");
    // Set far away so that this block does not run again each frame; failedbirkez also keeps a
    // refilled countdown from failing the run twice.
    timeLeft = 1000000;
    if (failedbirkez) {
      failedbirkez = false;
      float moving = PortableHypot(speed, speeddikey);
      if (LevelRun* run = FindLevelRun(engine())) run->Fail(GroundWatchdogCause(joints < 2, moving));
    }
  }
}

void UpgradeLoader::Awake() {
  LogDiagnostic(std::to_string(carID) + "-------------");
  if (!carController) carController = gameObject().GetComponentInChildren<CarController>(true);
  if (!carController) return;
  Store& s = *engine().store();
  // An upgrade not yet saved reads as 0; for maxSpeed that means motors without torque under gas.
  carController->motorPower = static_cast<float>(s.GetInt(keys::Formed(keys::Engine, carID), 0));
  carController->maxSpeed = static_cast<float>(s.GetInt(keys::Formed(keys::Speed, carID), 0));
}

}  // namespace yokus
