/*
 * Makes Box2D wheel and hinge joints between the body of a joint's own object and a connected
 * body. Changing an end or an anchor releases the live joint and leaves it dirty; a refresh of the
 * physics world then calls Create, which gives null until both bodies exist. Motor settings need
 * no rebuild: they are stored and also written to a live joint.
 */
#include "platform/physics/joints.h"

#include <box2d/box2d.h>

#include "platform/core/engine.h"
#include "platform/math/portable_math.h"
#include "platform/physics/physics_world.h"
#include "platform/physics/rigidbody.h"

namespace yokus {

Joint2D::~Joint2D() {
  Release();
  if (hasOwner()) PhysicsOf(engine()).Unregister(this);
}

void Joint2D::OnDestroy() {
  Release();
  PhysicsOf(engine()).Unregister(this);
}

void Joint2D::OnEnable() {
  PhysicsOf(engine()).Register(this);
  dirty_ = true;
  PhysicsOf(engine()).MarkDirty();
}

void Joint2D::OnDisable() { Release(); }

void Joint2D::Release() {
  // joint_ must already be null if Box2D freed the joint along with one of its bodies;
  // PhysicsWorld::Unregister sees to that, or the joint would be destroyed twice here.
  if (joint_) {
    joint_->GetBodyA()->GetWorld()->DestroyJoint(joint_);
    joint_ = nullptr;
  }
  dirty_ = true;
}

void Joint2D::set_connectedBody(Rigidbody2D* body) {
  connected_ = body;
  Release();
  if (hasOwner()) {
    // Registering again does no harm, since the world ignores duplicates.
    PhysicsOf(engine()).Register(this);
    PhysicsOf(engine()).MarkDirty();
  }
}

void Joint2D::set_anchor(Vec2 a) {
  anchor_ = a;
  Release();
}

void Joint2D::set_connectedAnchor(Vec2 a) {
  connectedAnchor_ = a;
  Release();
}

namespace {
struct Ends {
  b2Body* a = nullptr;
  b2Body* b = nullptr;
  b2Vec2 anchorA, anchorB;
};

// Anchors are local to their objects and scale with them.
Ends Resolve(const Joint2D& j) {
  Ends e;
  auto* own = j.gameObject().GetComponent<Rigidbody2D>();
  // Both ends are set or neither, so callers need to test only `a`.
  if (!own || !own->body() || !j.connectedBody() || !j.connectedBody()->body()) return e;
  e.a = own->body();
  e.b = j.connectedBody()->body();
  Vec3 sa = j.gameObject().lossyScale();
  Vec3 sb = j.connectedBody()->gameObject().lossyScale();
  e.anchorA = {j.anchor().x * sa.x, j.anchor().y * sa.y};
  e.anchorB = {j.connectedAnchor().x * sb.x, j.connectedAnchor().y * sb.y};
  return e;
}
}  // namespace

void WheelJoint2D::set_motor(JointMotor2D m) {
  motor_ = m;
  useMotor_ = true;
  // Without a live joint the values wait in motor_ until Create copies them.
  if (auto* w = static_cast<b2WheelJoint*>(joint_)) {
    w->EnableMotor(true);
    w->SetMotorSpeed(m.motorSpeed * kDegToRad);
    w->SetMaxMotorTorque(m.maxMotorTorque);
    // Sleeping bodies are not simulated; waking this one lets the motor act at once.
    w->GetBodyA()->SetAwake(true);
  }
}

void WheelJoint2D::set_useMotor(bool on) {
  useMotor_ = on;
  if (auto* w = static_cast<b2WheelJoint*>(joint_)) {
    w->EnableMotor(on);
    w->GetBodyA()->SetAwake(true);
  }
}

float WheelJoint2D::jointSpeed() const {
  if (auto* w = static_cast<b2WheelJoint*>(joint_)) return w->GetJointAngularSpeed() * kRadToDeg;
  return 0;
}

b2Joint* WheelJoint2D::Create() {
  Ends e = Resolve(*this);
  if (!e.a) return nullptr;
  b2WheelJointDef def;
  def.bodyA = e.a;
  def.bodyB = e.b;
  def.localAnchorA = e.anchorA;
  def.localAnchorB = e.anchorB;
  // The suspension angle is given in world degrees at creation.
  float worldAngle = suspensionAngle * kDegToRad;
  // The axis is stored in body A's frame and turns with it: 90 degrees on a body turned by 30
  // becomes 60, or about (0.5, 0.87).
  float local = worldAngle - e.a->GetAngle();
  def.localAxisA = {PortableCos(local), PortableSin(local)};
  def.enableMotor = useMotor_;
  def.motorSpeed = motor_.motorSpeed * kDegToRad;
  def.maxMotorTorque = motor_.maxMotorTorque;
  def.enableLimit = false;
  // Derives the spring from both bodies' masses, so these must be applied before the joint is
  // created; Refresh keeps that order.
  b2LinearStiffness(def.stiffness, def.damping, suspensionFrequency, suspensionDamping, e.a, e.b);
  def.collideConnected = false;
  return e.a->GetWorld()->CreateJoint(&def);
}

b2Joint* HingeJoint2D::Create() {
  Ends e = Resolve(*this);
  if (!e.a) return nullptr;
  b2RevoluteJointDef def;
  def.bodyA = e.a;
  def.bodyB = e.b;
  def.localAnchorA = e.anchorA;
  def.localAnchorB = e.anchorB;
  // The angle between the bodies at creation counts as zero: A at 10 degrees and B at 40 give a
  // reference of 30, in radians.
  def.referenceAngle = e.b->GetAngle() - e.a->GetAngle();
  def.collideConnected = false;
  return e.a->GetWorld()->CreateJoint(&def);
}

}  // namespace yokus
