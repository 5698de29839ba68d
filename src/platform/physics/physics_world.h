#pragma once
// The 2D physics of one engine, over Box2D. Bodies, colliders and joints are components;
// the world builds their Box2D counterparts lazily before each step and query.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "platform/core/math.h"
#include "platform/core/physics_step.h"
#include "platform/physics/collision.h"

class b2World;
class b2Fixture;
class b2Body;

namespace yokus {

class Engine;
class SceneObject;
class Collider;
class Rigidbody2D;
class Joint2D;

class PhysicsWorld : public PhysicsStep {
 public:
  explicit PhysicsWorld(Engine& engine);
  ~PhysicsWorld() override;

  Vec2 gravity() const;
  void set_gravity(Vec2 g);
  int velocityIterations = 10;
  int positionIterations = 8;

  // Builds what is missing, steps, writes dynamic bodies back to their objects.
  void Step(float dt) override;
  // Collision-begin and trigger-enter callbacks of the last step.
  void DeliverContacts() override;
  // Closest hit along the ray, leaving out colliders the filter rejects.
  RaycastHit Raycast(Vec2 origin, Vec2 direction, float distance,
                     const std::function<bool(const Collider&)>& ignore = {});
  // Leaves out every collider on `root` and its children.
  RaycastHit RaycastIgnoring(Vec2 origin, Vec2 direction, float distance, const SceneObject& root);
  // Builds pending bodies, shapes and joints now (tests and queries call it).
  void Refresh();
  // Moves bodies of an object tree to where their objects now stand.
  void SyncObjectTree(SceneObject& root) override;
  void ForgetDestroyed() override;
  // Starts over with a new Box2D world (same gravity) when nothing is left in this one.
  void ResetWhenEmpty() override;

  b2World& world() { return *world_; }
  Engine& engine() { return engine_; }

  // Registration by components.
  void Register(Collider* c);
  void Unregister(Collider* c);
  void Register(Rigidbody2D* b);
  void Unregister(Rigidbody2D* b);
  void Register(Joint2D* j);
  void Unregister(Joint2D* j);
  void MarkDirty() { dirty_ = true; }
  void ReattachCollidersUnder(SceneObject& object);

 private:
  class ContactListener;
  struct PendingContact {
    Collider* a;
    Collider* b;
    bool sensor;
    Vec2 point;
    Vec2 relativeVelocity;
  };
  void BuildBody(Rigidbody2D& b);
  void BuildCollider(Collider& c);
  void BuildJoint(Joint2D& j);
  void SyncKinematicAndMoved();
  void WriteBack();
  void OnBegin(b2Fixture* a, b2Fixture* b, Vec2 point);
  void OnEnd(b2Fixture* a, b2Fixture* b);

  Engine& engine_;
  std::unique_ptr<b2World> world_;
  std::unique_ptr<ContactListener> listener_;
  std::vector<Collider*> colliders_;
  std::vector<Rigidbody2D*> bodies_;
  std::vector<Joint2D*> joints_;
  std::vector<PendingContact> pending_;
  std::map<std::pair<Collider*, Collider*>, int> touching_;
  bool dirty_ = true;
  bool stepping_ = false;
  uint64_t seenMoves_ = ~uint64_t{0};  // Engine::physicsMoves at the last full comparison
};

// The engine's physics world, made and installed on first use.
PhysicsWorld& PhysicsOf(Engine& engine);

}  // namespace yokus
