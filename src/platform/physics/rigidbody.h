#pragma once
// A 2D rigid body on its object. Colliders on the object and its children without a body
// of their own belong to it.
#include <optional>

#include "platform/core/component.h"
#include "platform/core/math.h"

class b2Body;

namespace yokus {

enum class BodyType { Static, Kinematic, Dynamic };

class Rigidbody2D : public Component {
 public:
  explicit Rigidbody2D(BodyType type = BodyType::Dynamic) : type_(type) {}
  ~Rigidbody2D() override;

  BodyType bodyType() const { return type_; }
  void set_bodyType(BodyType type);
  // Setting a mass fixes it; without one the colliders' area decides (density 1).
  float mass() const;
  void set_mass(float mass);
  float gravityScale() const { return gravityScale_; }
  void set_gravityScale(float g);
  Vec2 velocity() const;
  void set_velocity(Vec2 v);
  float angularVelocity() const;  // degrees per second
  void set_angularVelocity(float degreesPerSecond);
  Vec2 centerOfMass() const;  // local
  void set_centerOfMass(Vec2 local);
  float rotation() const;  // degrees
  Vec2 position() const;
  // Turns the body to the given angle at once, keeping its position.
  void MoveRotation(float degrees);
  void AddForce(Vec2 force);
  // Velocity in the body's own axes.
  Vec2 LocalVelocity() const;

  b2Body* body() const { return body_; }

 private:
  friend class PhysicsWorld;
  void OnDestroy() override;
  void OnEnable() override;
  void OnDisable() override;
  void ApplyMass();

  BodyType type_;
  std::optional<float> mass_;
  float gravityScale_ = 1;
  std::optional<Vec2> centerOfMass_;
  Vec2 pendingVelocity_;
  float pendingAngular_ = 0;
  b2Body* body_ = nullptr;
  Vec3 syncedPosition_{};
  float syncedRotation_ = 0;
  bool writtenAsleep_ = false;  // written back while asleep: its pose is final until it wakes
};

}  // namespace yokus
