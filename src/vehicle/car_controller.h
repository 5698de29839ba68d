#pragma once
// The car: pedal state to wheel motors and gravity every physics step, turning in the air,
// the engine's pitch, the follow camera's framing and the ground watchdog.
#include <vector>

#include "game/player_body.h"
#include "platform/core/component.h"
#include "platform/physics/joints.h"

namespace yokus {

class SceneObject;
class SmoothFollow2D;
class SoundSource;
class Rigidbody2D;

// Which pedal case a physics step is in.
enum class DriveCase { Gas, Braking, Reverse, None };
DriveCase ChooseDriveCase(float axis, float horiTemp, float speed, bool grounded);
// The gravity scale of a case before the arena's override.
float GravityFor(DriveCase c, float speed);
// The torque with which each axle holds its wheel back while no pedal is held, newton metres.
float RollingTorque(float torque, float perSpeed, float speed);

class CarController : public Component {
 public:
  // Lengths are world units (Box2D's metres; the body is drawn 4.2 long), masses kg, times seconds,
  // torques newton metres, angles and wheel speeds degrees (per second).
  // The motors the next physics step gives the rear ("Drive_Wheel") and front ("Wheel_1")
  // wheel joints: speed in degrees per second (negative drives forward), torque limit N·m.
  JointMotor2D motorBack{};
  JointMotor2D motorFront{};
  // No pedal held ("motor idling"): the motors are off and the axles roll against resistance.
  bool motorBosta = true;
  // The wheel joints as found at start: [0] the rear (drive) wheel, [1] the front wheel.
  std::vector<WheelJoint2D*> motorWheel;
  // The body's velocity in its own axes, units per second: along it (positive forward)...
  float speed = 0;
  // ...and across it ("vertical", positive towards the roof).
  float speeddikey = 0;
  bool isGrounded = false;        // either wheel stands on the ground
  bool arkatekeryerdemi = false;  // "is the rear wheel on the ground?"
  bool ontekeryerdemi = false;    // "is the front wheel on the ground?"
  // Despite its name, the torque limit of both motors under gas, N·m: the store's "Speed"
  // of the car (300), loaded when the car is created. Gas turns the wheels at 8012 degrees
  // per second at most, so this torque decides how hard the car pulls.
  float maxSpeed = 0;
  // The store's "Engine" of the car, loaded with `maxSpeed`; the drive itself does not read it.
  float motorPower = 14;
  // "Speed in the air": how fast a pedal turns the car in the air, degrees per second.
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
  // ...and this much more for every unit per second of the car's speed, like the air
  // (N·m per unit per second).
  float rollingTorquePerSpeed = 0.5f;
  // In the air (or standing steeply nose-up), the turn the pedals ask for ("turn right" /
  // "turn left"): gas sets `sagadon` and lifts the nose (counter-clockwise), brake sets
  // `soladon` and lowers it.
  bool sagadon = false;
  bool soladon = false;
  // The pedal axis this step: 1 gas, -1 brake, 0 neither.
  float HoriTemp = 0;
  // False: the controller also reads the keyboard axis itself and copies it into `HoriTemp`
  // after every step. True: only the pedal panel drives (it passes keys on as pedals).
  bool isMobile = false;
  SoundSource* EngineSoundS = nullptr;  // the engine's looping sound on the body
  // The engine sound's pitch (a playback rate, 1 as recorded) heads for `HoriTemp` times
  // this, within [minP, maxP]; backing faster than 4 units per second, within
  // [minPGeri, maxPGeri] ("geri": backwards), where a negative pitch plays the clip backwards.
  float Multiplyer = 3;
  float minP = 1, maxP = 2.4f;
  float minPGeri = -2.4f, maxPGeri = -1;
  // The main camera's follow component (not the arena's fixed framing), found at start.
  SmoothFollow2D* sf2d = nullptr;
  // How far the main camera stands in front of the road's plane, units (not in the arena).
  float cameraDistance = 15;
  // The cargo world's framing ("extra z", "extra x"): the camera stands back `zekstra`
  // units more, the car's speed up to 35, and the car sits `xekstra` of the view's width
  // (up to 0.3) further left, so the road ahead shows.
  float zekstra = 0, xekstra = 0;
  // Ground watchdog: seconds left before the level fails with nothing under the car or a
  // wheel lost; back to 3 (5 in world 2) whenever the ground is seen below it on two wheels.
  float timeLeft = 3;
  bool failedbirkez = true;  // "failed once": true until the watchdog has failed the level
  // The marker whose local position becomes the body's centre of mass.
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
  int carID = 1;  // the number the store's "Engine" and "Speed" keys end in
  CarController* carController = nullptr;

 protected:
  void Awake() override;
};

}  // namespace yokus
