#pragma once
// Wheel and hinge joints between the body on this object and a connected body.
#include "platform/core/component.h"
#include "platform/core/math.h"

class b2Joint;

namespace yokus {

class Rigidbody2D;

struct JointMotor2D {
  float motorSpeed = 0;  // degrees per second; negative turns clockwise
  float maxMotorTorque = 10000;
  friend bool operator==(JointMotor2D, JointMotor2D) = default;
};

class Joint2D : public Component {
 public:
  ~Joint2D() override;
  Rigidbody2D* connectedBody() const { return connected_; }
  void set_connectedBody(Rigidbody2D* body);
  // Local to this object, scaled with it.
  Vec2 anchor() const { return anchor_; }
  void set_anchor(Vec2 a);
  // Local to the connected object, scaled with it.
  Vec2 connectedAnchor() const { return connectedAnchor_; }
  void set_connectedAnchor(Vec2 a);
  bool autoConfigureConnectedAnchor = false;
  b2Joint* joint() const { return joint_; }

 protected:
  friend class PhysicsWorld;
  virtual b2Joint* Create() = 0;
  void OnEnable() override;
  void OnDestroy() override;
  void OnDisable() override;
  void Release();
  void MarkDirty() { dirty_ = true; }

  Rigidbody2D* connected_ = nullptr;
  Vec2 anchor_;
  Vec2 connectedAnchor_;
  b2Joint* joint_ = nullptr;
  bool dirty_ = true;
};

class WheelJoint2D : public Joint2D {
 public:
  JointMotor2D motor() const { return motor_; }
  // Writing a motor puts it in force.
  void set_motor(JointMotor2D m);
  bool useMotor() const { return useMotor_; }
  void set_useMotor(bool on);
  // Suspension: spring frequency (Hz), damping ratio, axis angle in degrees.
  float suspensionFrequency = 4;
  float suspensionDamping = 0.7f;
  float suspensionAngle = 90;
  float jointSpeed() const;  // degrees per second

 protected:
  b2Joint* Create() override;

 private:
  JointMotor2D motor_;
  bool useMotor_ = false;
};

class HingeJoint2D : public Joint2D {
 protected:
  b2Joint* Create() override;
};

}  // namespace yokus
