/*
 * Holds the settings of a 2D body and passes them to its Box2D body while one exists. The property
 * setters store the value first, so what is set before the world builds the body is not lost;
 * getters fall back to the stored value or the object's transform until then. Angles are degrees
 * here and radians in Box2D. Explicit mass and centre reach Box2D through ApplyMass.
 */
#include "platform/physics/rigidbody.h"

#include <box2d/box2d.h>

#include "platform/core/engine.h"
#include "platform/physics/physics_world.h"

namespace yokus {

Rigidbody2D::~Rigidbody2D() {
  if (hasOwner()) PhysicsOf(engine()).Unregister(this);
}

void Rigidbody2D::OnEnable() {
  PhysicsOf(engine()).Register(this);
  // The world builds bodies lazily, so on a first enable there may be nothing to switch on yet.
  if (body_) body_->SetEnabled(true);
}

void Rigidbody2D::OnDisable() {
  if (body_) body_->SetEnabled(false);
}

void Rigidbody2D::OnDestroy() { PhysicsOf(engine()).Unregister(this); }

static b2BodyType ToBox2D(BodyType t) {
  switch (t) {
    case BodyType::Static: return b2_staticBody;
    case BodyType::Kinematic: return b2_kinematicBody;
    case BodyType::Dynamic: return b2_dynamicBody;
  }
  return b2_dynamicBody;
}

void Rigidbody2D::set_bodyType(BodyType type) {
  type_ = type;
  if (body_) {
    body_->SetType(ToBox2D(type));
    // Box2D's SetType recomputes mass from the fixtures, which would drop an explicit mass or
    // centre.
    ApplyMass();
    body_->SetAwake(true);
  }
}

float Rigidbody2D::mass() const {
  // Box2D reports mass 0 for static and kinematic bodies, so those answer with the stored mass, or
  // 1.
  if (body_ && type_ == BodyType::Dynamic) return body_->GetMass();
  return mass_.value_or(1.0f);
}

void Rigidbody2D::set_mass(float mass) {
  mass_ = mass;
  ApplyMass();
}

void Rigidbody2D::ApplyMass() {
  if (!body_ || type_ != BodyType::Dynamic) return;
  // Starts again from the fixtures' own mass, so repeated calls do not scale an already scaled
  // inertia.
  body_->ResetMassData();
  b2MassData data;
  body_->GetMassData(&data);
  float target = mass_.value_or(data.mass > 0 ? data.mass : 1.0f);
  b2Vec2 centre = data.center;
  if (centerOfMass_) centre = {centerOfMass_->x, centerOfMass_->y};
  // Inertia about the centre scales with the mass, like a body of uniform density.
  float inertiaAboutCentre = data.I - data.mass * b2Dot(data.center, data.center);
  // Fixture mass 2 with inertia 3 about the centre and a target of 4 gives 6.
  if (data.mass > 0) inertiaAboutCentre *= target / data.mass;
  if (inertiaAboutCentre <= 0) inertiaAboutCentre = target * 0.1f;
  data.mass = target;
  data.center = centre;
  // Box2D takes inertia about the body's origin, so the centre's offset is added back: mass 4,
  // centre (0.5, 0) and inertia 6 give 7.
  data.I = inertiaAboutCentre + target * b2Dot(centre, centre);
  body_->SetMassData(&data);
}

void Rigidbody2D::set_gravityScale(float g) {
  gravityScale_ = g;
  if (body_) body_->SetGravityScale(g);
}

Vec2 Rigidbody2D::velocity() const {
  if (!body_) return pendingVelocity_;
  b2Vec2 v = body_->GetLinearVelocity();
  return {v.x, v.y};
}

void Rigidbody2D::set_velocity(Vec2 v) {
  pendingVelocity_ = v;
  if (body_) body_->SetLinearVelocity({v.x, v.y});
}

float Rigidbody2D::angularVelocity() const { return body_ ? body_->GetAngularVelocity() * kRadToDeg : pendingAngular_; }

void Rigidbody2D::set_angularVelocity(float dps) {
  pendingAngular_ = dps;
  if (body_) body_->SetAngularVelocity(dps * kDegToRad);
}

Vec2 Rigidbody2D::centerOfMass() const {
  if (body_) {
    b2Vec2 c = body_->GetLocalCenter();
    return {c.x, c.y};
  }
  return centerOfMass_.value_or(Vec2{});
}

void Rigidbody2D::set_centerOfMass(Vec2 local) {
  centerOfMass_ = local;
  ApplyMass();
}

float Rigidbody2D::rotation() const { return body_ ? body_->GetAngle() * kRadToDeg : gameObject().rotation(); }

Vec2 Rigidbody2D::position() const {
  if (!body_) return gameObject().position().xy();
  b2Vec2 p = body_->GetPosition();
  return {p.x, p.y};
}

void Rigidbody2D::MoveRotation(float degrees) {
  if (!body_) {
    gameObject().set_rotation(degrees);
    return;
  }
  body_->SetTransform(body_->GetPosition(), degrees * kDegToRad);
  body_->SetAwake(true);
  syncedRotation_ = degrees;
  gameObject().set_rotation(degrees);
  // Reads the angle back, so the synced value equals what the object holds even if it stores the
  // angle in another form.
  syncedRotation_ = gameObject().rotation();
}

void Rigidbody2D::AddForce(Vec2 force) {
  // Without a body the force is dropped, not kept for later; true wakes a sleeping body.
  if (body_) body_->ApplyForceToCenter({force.x, force.y}, true);
}

// A body turned 90 degrees and moving at (0, 5) has local velocity (5, 0).
Vec2 Rigidbody2D::LocalVelocity() const { return Rotate(velocity(), -rotation()); }

}  // namespace yokus
