#pragma once
// The car: pedal state to wheel motors and gravity every physics step, turning in the air,
// the engine's pitch, the follow camera's framing and the ground watchdog.
#include <vector>

#include "platform/core/component.h"
#include "platform/physics/joints.h"

namespace yokus {

class SceneObject;
class SmoothFollow2D;
class SoundSource;
class Rigidbody2D;

// The player's car body: the object "Body" tagged "Player" (parked cars have a "Body" too).
SceneObject* PlayerBody(Engine& engine);

// Which pedal case a physics step is in.
enum class DriveCase { Gas, Braking, Reverse, None };
DriveCase ChooseDriveCase(float axis, float horiTemp, float speed, bool grounded);
// The gravity scale of a case before the arena's override.
float GravityFor(DriveCase c, float speed);
// The torque with which each axle holds its wheel back while no pedal is held, newton metres.
float RollingTorque(float torque, float perSpeed, float speed);

class CarController : public Component {
 public:
  JointMotor2D motorBack{};
  JointMotor2D motorFront{};
  bool motorBosta = true;
  std::vector<WheelJoint2D*> motorWheel;
  float speed = 0;
  float speeddikey = 0;
  bool isGrounded = false;
  bool arkatekeryerdemi = false;
  bool ontekeryerdemi = false;
  float maxSpeed = 0;
  float motorPower = 14;
  float speedhavada = 60;
  // The reverse gear. On the ground from rest, or below 3 forward, the brake pedal drives
  // the wheels backwards no faster than this, in degrees per second (one turn of a wheel is
  // 3.3 units of road, so 1100 is about 10 units per second)...
  float reverseMotorSpeed = 1100;
  // ...with this share of the forward torque `maxSpeed`: the car backs away steadily
  // instead of rearing over its front wheels.
  float reverseTorqueShare = 0.3f;
  // Rolling resistance, while no pedal is held (the motors idle): the axle of each wheel on
  // the ground holds it back with this torque in newton metres. On the car's weight that is
  // about 2 units per second squared: let go at 20 it rolls about 100 units and stops within
  // 10 s, and a parked car stays put on slopes up to about 11 degrees...
  float rollingTorque = 32;
  // ...and this much more for every unit per second of the car's speed, like the air.
  float rollingTorquePerSpeed = 0.5f;
  bool sagadon = false;
  bool soladon = false;
  float HoriTemp = 0;
  // False: the controller also reads the keyboard axis itself and copies it into `HoriTemp`
  // after every step. True: only the pedal panel drives (it passes keys on as pedals).
  bool isMobile = false;
  SoundSource* EngineSoundS = nullptr;
  float Multiplyer = 3;
  float minP = 1, maxP = 2.4f;
  float minPGeri = -2.4f, maxPGeri = -1;
  SmoothFollow2D* sf2d = nullptr;
  float cameraDistance = 15;
  float zekstra = 0, xekstra = 0;
  float timeLeft = 3;
  bool failedbirkez = true;
  SceneObject* centerOfMass = nullptr;

  void GravityAyarla(float gravity);
  void aracyerdemihavadami(const std::string& tekeradi, bool deger);
  void GasBrakeRelease();
  void Rotate();
  void EngineSoundMobile();
  void EngineSoundEditor();
  void EngineSoundMin();
  void Acceleration() { HoriTemp = 1; }
  void Brake() { HoriTemp = -1; }
  void arkatekermotoraktif() { motorBosta = false; }
  void arkatekermotorpasif() { motorBosta = true; }

  // The wheel joints of the body that still exist, in their order (refilled at each call).
  const std::vector<WheelJoint2D*>& LiveJoints() const;

 protected:
  void Awake() override;
  void Start() override;
  void FixedUpdate() override;
  void LateUpdate() override;

 private:
  float KeyboardAxis() const;
  int World(int defaultValue) const;
  Rigidbody2D* body_ = nullptr;
  mutable std::vector<WheelJoint2D*> liveJoints_;
};

// Loads the driving values of car `carID` from the store when the car is created.
class UpgradeLoader : public Component {
 public:
  int carID = 1;
  CarController* carController = nullptr;

 protected:
  void Awake() override;
};

}  // namespace yokus
