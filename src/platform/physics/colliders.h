#pragma once
// Box, circle and edge colliders. A collider joins the nearest body on its object or a
// parent; without one it is fixed in the world where its object stands.
#include <vector>

#include "platform/core/component.h"
#include "platform/core/math.h"
#include "platform/physics/collision.h"

class b2Body;
class b2Fixture;

namespace yokus {

class Rigidbody2D;

class Collider : public Component {
 public:
  ~Collider() override;
  bool isTrigger() const { return isTrigger_; }
  void set_isTrigger(bool on);
  const PhysicsMaterial2D& sharedMaterial() const { return material_; }
  void set_sharedMaterial(PhysicsMaterial2D m);
  Vec2 offset() const { return offset_; }
  void set_offset(Vec2 o);
  Rigidbody2D* attachedRigidbody() const { return attachedBody_; }
  // Colliders sharing a negative group never touch each other (links of one chain).
  int collisionGroup = 0;
  // Rebuild the shape on the next physics refresh (after its geometry changed).
  void MarkDirty();

 protected:
  friend class PhysicsWorld;
  // Shapes in the coordinates of `body`, from the collider's object frame.
  virtual void CreateFixtures(b2Body* body, Vec2 localOffset, float localRotation, Vec2 scale) = 0;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;
  void AddFixture(b2Fixture* f) { fixtures_.push_back(f); }

  bool isTrigger_ = false;
  PhysicsMaterial2D material_;
  Vec2 offset_;

 private:
  void ReleaseFixtures();
  std::vector<b2Fixture*> fixtures_;
  Rigidbody2D* attachedBody_ = nullptr;
  b2Body* ownStaticBody_ = nullptr;  // when no body is found
  bool dirty_ = true;
  bool registered_ = false;
  Vec3 syncedPosition_{};
  float syncedRotation_ = 0;
};

class BoxCollider2D : public Collider {
 public:
  BoxCollider2D() = default;
  explicit BoxCollider2D(Vec2 size, Vec2 offset = {}) : size_(size) { offset_ = offset; }
  Vec2 size() const { return size_; }
  void set_size(Vec2 s);

 protected:
  void CreateFixtures(b2Body* body, Vec2 localOffset, float localRotation, Vec2 scale) override;

 private:
  Vec2 size_{1, 1};
};

class CircleCollider2D : public Collider {
 public:
  explicit CircleCollider2D(float radius = 0.5f, Vec2 offset = {}) : radius_(radius) { offset_ = offset; }
  float radius() const { return radius_; }
  void set_radius(float r);

 protected:
  void CreateFixtures(b2Body* body, Vec2 localOffset, float localRotation, Vec2 scale) override;

 private:
  float radius_;
};

// A line through any number of points. It is solid from both sides and tolerates
// repeated points and x running backwards: points closer than the physics slop are
// dropped before the chain is built.
class EdgeCollider2D : public Collider {
 public:
  const std::vector<Vec2>& points() const { return points_; }
  void set_points(std::vector<Vec2> points);

 protected:
  void CreateFixtures(b2Body* body, Vec2 localOffset, float localRotation, Vec2 scale) override;

 private:
  std::vector<Vec2> points_;
};

// Drops every point closer than `minDistance` to the last kept one.
std::vector<Vec2> DropClosePoints(const std::vector<Vec2>& points, float minDistance);

}  // namespace yokus
