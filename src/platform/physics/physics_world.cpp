/*
 * Runs Box2D on behalf of the engine's components. Bodies, colliders and joints register
 * themselves, and Refresh builds their Box2D counterparts once the world is marked dirty. Step
 * refreshes, pushes moved objects into their bodies, advances the simulation and writes the result
 * back onto the objects. Contacts that begin are counted per collider pair and queued;
 * DeliverContacts hands them to components outside the Box2D step, when callbacks may change the
 * world. Raycast refreshes and syncs in the same way before it looks.
 */
#include "platform/physics/physics_world.h"

#include <box2d/box2d.h>

#include <algorithm>

#include "platform/core/engine.h"
#include "platform/core/scene_object.h"
#include "platform/physics/colliders.h"
#include "platform/physics/joints.h"
#include "platform/physics/rigidbody.h"

namespace yokus {

// Creates the world on first use. The cast relies on any physics step installed in the engine
// being a PhysicsWorld.
PhysicsWorld& PhysicsOf(Engine& engine) {
  if (!engine.physicsStep()) engine.set_physicsStep(std::make_unique<PhysicsWorld>(engine));
  return static_cast<PhysicsWorld&>(*engine.physicsStep());
}

static Collider* ColliderOf(b2Fixture* f) { return reinterpret_cast<Collider*>(f->GetUserData().pointer); }

class PhysicsWorld::ContactListener : public b2ContactListener {
 public:
  explicit ContactListener(PhysicsWorld& w) : world_(w) {}
  void BeginContact(b2Contact* contact) override {
    b2WorldManifold m;
    contact->GetWorldManifold(&m);
    world_.OnBegin(contact->GetFixtureA(), contact->GetFixtureB(), {m.points[0].x, m.points[0].y});
  }
  void EndContact(b2Contact* contact) override { world_.OnEnd(contact->GetFixtureA(), contact->GetFixtureB()); }

 private:
  PhysicsWorld& world_;
};

PhysicsWorld::PhysicsWorld(Engine& engine)
    : engine_(engine),
      world_(std::make_unique<b2World>(b2Vec2(0, -9.81f))),
      listener_(std::make_unique<ContactListener>(*this)) {
  world_->SetContactListener(listener_.get());
}

PhysicsWorld::~PhysicsWorld() {
  world_->SetContactListener(nullptr);
  // Everything Box2D built dies with world_, so components that outlive it must forget their
  // pointers. Clearing registered_ also keeps ~Collider from calling back.
  for (auto* c : colliders_) {
    c->fixtures_.clear();
    c->ownStaticBody_ = nullptr;
    c->registered_ = false;
  }
  for (auto* b : bodies_) b->body_ = nullptr;
  for (auto* j : joints_) j->joint_ = nullptr;
}

void PhysicsWorld::ResetWhenEmpty() {
  // The world cannot be replaced while it is stepping, nor while a registered component may still
  // point into it.
  if (!colliders_.empty() || !bodies_.empty() || !joints_.empty() || stepping_) return;
  // Gravity is the one setting carried over; the new world starts without the old one's internal
  // state.
  b2Vec2 g = world_->GetGravity();
  world_->SetContactListener(nullptr);
  world_ = std::make_unique<b2World>(g);
  world_->SetContactListener(listener_.get());
  pending_.clear();
  touching_.clear();
  dirty_ = true;
}

Vec2 PhysicsWorld::gravity() const {
  b2Vec2 g = world_->GetGravity();
  return {g.x, g.y};
}

void PhysicsWorld::set_gravity(Vec2 g) { world_->SetGravity({g.x, g.y}); }

void PhysicsWorld::Register(Collider* c) {
  c->gameObject().WatchForPhysics();
  // OnEnable runs again after each disable while the collider is still listed, hence the check for
  // duplicates.
  if (std::find(colliders_.begin(), colliders_.end(), c) == colliders_.end()) colliders_.push_back(c);
  dirty_ = true;
}

void PhysicsWorld::Unregister(Collider* c) {
  // Released first: destroying a touching fixture makes Box2D call OnEnd at once, which looks the
  // pair up in touching_. The records are purged afterwards, because a later collider allocated at
  // the same address would be mistaken for this one.
  c->ReleaseFixtures();
  std::erase(colliders_, c);
  std::erase_if(pending_, [c](const PendingContact& p) { return p.a == c || p.b == c; });
  std::erase_if(touching_, [c](const auto& kv) { return kv.first.first == c || kv.first.second == c; });
}

void PhysicsWorld::Register(Rigidbody2D* b) {
  b->gameObject().WatchForPhysics();
  if (std::find(bodies_.begin(), bodies_.end(), b) == bodies_.end()) bodies_.push_back(b);
  dirty_ = true;
}

void PhysicsWorld::Unregister(Rigidbody2D* b) {
  std::erase(bodies_, b);
  // A joint whose other end is gone hangs free; it never reaches the freed body.
  for (auto* j : joints_)
    if (j->connected_ == b) j->connected_ = nullptr;
  if (!b->body_) return;
  // Box2D frees the body's fixtures and joints with it: forget them first.
  for (auto* j : joints_)
    if (j->joint_ && (j->joint_->GetBodyA() == b->body_ || j->joint_->GetBodyB() == b->body_)) {
      j->joint_ = nullptr;
      j->dirty_ = true;
    }
  for (auto* c : colliders_)
    if (c->attachedBody_ == b) {
      for (auto* f : c->fixtures_) {
        Collider* self = c;
        std::erase_if(touching_, [self](const auto& kv) { return kv.first.first == self || kv.first.second == self; });
        (void)f;
      }
      // Cleared without DestroyFixture, as DestroyBody below frees them. Being dirty, the collider
      // is rebuilt at the next refresh, on another body or on a static one of its own.
      c->fixtures_.clear();
      c->attachedBody_ = nullptr;
      c->dirty_ = true;
    }
  // This also ends the body's contacts. Their pairs have left touching_, so OnEnd finds nothing
  // and returns.
  world_->DestroyBody(b->body_);
  b->body_ = nullptr;
  dirty_ = true;
}

void PhysicsWorld::Register(Joint2D* j) {
  if (std::find(joints_.begin(), joints_.end(), j) == joints_.end()) joints_.push_back(j);
  dirty_ = true;
}

// Only leaves the list; Joint2D releases the Box2D joint before calling this.
void PhysicsWorld::Unregister(Joint2D* j) { std::erase(joints_, j); }

// No walk down the tree is needed: Refresh compares each enabled collider's nearest body with the
// one it is attached to.
void PhysicsWorld::ReattachCollidersUnder(SceneObject&) { dirty_ = true; }

void PhysicsWorld::BuildBody(Rigidbody2D& b) {
  SceneObject& o = b.gameObject();
  b2BodyDef def;
  def.type = b.type_ == BodyType::Static      ? b2_staticBody
             : b.type_ == BodyType::Kinematic ? b2_kinematicBody
                                              : b2_dynamicBody;
  Vec3 p = o.position();
  def.position = {p.x, p.y};
  def.angle = o.rotation() * kDegToRad;
  def.gravityScale = b.gravityScale_;
  // Velocities set before the body existed take effect here.
  def.linearVelocity = {b.pendingVelocity_.x, b.pendingVelocity_.y};
  def.angularVelocity = b.pendingAngular_ * kDegToRad;
  def.userData.pointer = reinterpret_cast<uintptr_t>(&b);
  b.body_ = world_->CreateBody(&def);
  // Recording the pose the body was built from keeps SyncKinematicAndMoved from taking it for a
  // move.
  b.syncedPosition_ = p;
  b.syncedRotation_ = o.rotation();
  b.writtenAsleep_ = false;
}

void PhysicsWorld::BuildCollider(Collider& c) {
  c.ReleaseFixtures();
  if (!c.isActiveAndEnabled()) return;
  SceneObject& o = c.gameObject();
  Rigidbody2D* rb = o.GetComponentInParent<Rigidbody2D>();
  // A body that is disabled or not built cannot carry fixtures; the collider then gets a static
  // body of its own.
  if (rb && (!rb->body_ || !rb->isActiveAndEnabled())) rb = nullptr;
  Vec3 s = o.lossyScale();
  Vec2 scale{s.x, s.y};
  if (rb) {
    SceneObject& bo = rb->gameObject();
    // The collider's place as seen from the body: body at (10, 0) turned by 180, collider at (12,
    // 0), difference (2, 0), turned back to (-2, 0). Their rotations are subtracted likewise.
    Vec2 rel = Rotate(o.position().xy() - bo.position().xy(), -bo.rotation());
    c.CreateFixtures(rb->body_, rel, o.rotation() - bo.rotation(), scale);
    c.attachedBody_ = rb;
  } else {
    b2BodyDef def;
    def.type = b2_staticBody;
    Vec3 p = o.position();
    def.position = {p.x, p.y};
    def.angle = o.rotation() * kDegToRad;
    c.ownStaticBody_ = world_->CreateBody(&def);
    // The static body already has the object's position and rotation, so only the scale is left
    // for the shape.
    c.CreateFixtures(c.ownStaticBody_, {}, 0, scale);
  }
  c.syncedPosition_ = o.position();
  c.syncedRotation_ = o.rotation();
  c.dirty_ = false;
}

void PhysicsWorld::BuildJoint(Joint2D& j) {
  j.Release();
  if (!j.isActiveAndEnabled()) return;
  j.joint_ = j.Create();
  // A joint whose ends are not ready stays dirty, which makes Refresh try again.
  j.dirty_ = j.joint_ == nullptr;
}

// The order matters: colliders need built bodies to attach to, masses are applied once the
// fixtures are in place, and a wheel joint reads those masses for its spring.
void PhysicsWorld::Refresh() {
  if (!dirty_) return;
  // Cleared first, because the last loop may set it again for joints still waiting.
  dirty_ = false;
  std::vector<Rigidbody2D*> changed;
  for (auto* b : bodies_)
    if (!b->body_ && b->isActiveAndEnabled()) {
      BuildBody(*b);
      changed.push_back(b);
    }
  for (auto* c : colliders_) {
    if (!c->isActiveAndEnabled()) continue;
    Rigidbody2D* want = c->gameObject().GetComponentInParent<Rigidbody2D>();
    if (want && !want->body_) want = nullptr;
    // A clean collider is rebuilt too when its nearest body has changed, for instance because a
    // body was added or removed above it.
    if (c->dirty_ || want != c->attachedBody_) {
      BuildCollider(*c);
      if (c->attachedBody_) changed.push_back(c->attachedBody_);
    }
  }
  // A body appears once for itself and once per rebuilt collider; sorting lets unique drop the
  // repeats, so mass is applied once.
  std::sort(changed.begin(), changed.end());
  changed.erase(std::unique(changed.begin(), changed.end()), changed.end());
  for (auto* b : changed) b->ApplyMass();
  for (auto* b : bodies_)
    if (b->body_ && std::find(changed.begin(), changed.end(), b) == changed.end() && b->mass_) b->ApplyMass();
  for (auto* j : joints_)
    if (j->dirty_ && !j->joint_) BuildJoint(*j);
  for (auto* j : joints_)
    if (j->dirty_) dirty_ = true;  // an end is not built yet; try again next time
}

void PhysicsWorld::SyncKinematicAndMoved() {
  // Nothing physics follows has moved since the last look: every body stands where its
  // object does.
  if (engine_.physicsMoves() == seenMoves_) return;
  for (auto* b : bodies_) {
    if (!b->body_) continue;
    SceneObject& o = b->gameObject();
    Vec3 p = o.position();
    float r = o.rotation();
    // Exact comparison works because the synced values were copied from the object itself, not
    // computed from the body.
    if (p.x != b->syncedPosition_.x || p.y != b->syncedPosition_.y || r != b->syncedRotation_) {
      b->body_->SetTransform({p.x, p.y}, r * kDegToRad);
      // A sleeping body would otherwise stay put at its new place, even with nothing beneath it.
      b->body_->SetAwake(true);
      b->syncedPosition_ = p;
      b->syncedRotation_ = r;
    }
  }
  for (auto* c : colliders_) {
    // Colliders attached to a rigid body are carried along by it.
    if (!c->ownStaticBody_) continue;
    SceneObject& o = c->gameObject();
    Vec3 p = o.position();
    float r = o.rotation();
    if (p.x != c->syncedPosition_.x || p.y != c->syncedPosition_.y || r != c->syncedRotation_) {
      c->ownStaticBody_->SetTransform({p.x, p.y}, r * kDegToRad);
      c->syncedPosition_ = p;
      c->syncedRotation_ = r;
    }
  }
  seenMoves_ = engine_.physicsMoves();
}

void PhysicsWorld::WriteBack() {
  // The objects' moves here are the bodies' own; unless a written object carries other
  // bodies or colliders below it, physics need not look at them again.
  bool sawAll = engine_.physicsMoves() == seenMoves_;
  for (auto* b : bodies_) {
    if (!b->body_ || b->type_ == BodyType::Static) continue;
    SceneObject& o = b->gameObject();
    bool asleep = !b->body_->IsAwake();
    // Asleep since its last write-back and not moved since: the write would change nothing.
    if (asleep && b->writtenAsleep_ && o.position() == b->syncedPosition_ && o.rotation() == b->syncedRotation_)
      continue;
    b2Vec2 p = b->body_->GetPosition();
    Vec3 old = o.position();
    // The simulation is flat, so the object keeps its own z.
    o.set_position({p.x, p.y, old.z});
    o.set_rotation(b->body_->GetAngle() * kRadToDeg);
    // Read back rather than taken from the body, so that rounding in the object does not look like
    // a move next time.
    b->syncedPosition_ = o.position();
    b->syncedRotation_ = o.rotation();
    b->writtenAsleep_ = asleep;
    // Objects below a written one moved with it, so their bodies and colliders must be looked at
    // by the next sync.
    sawAll = sawAll && !o.physicsBelow();
  }
  if (sawAll) seenMoves_ = engine_.physicsMoves();
}

void PhysicsWorld::SyncObjectTree(SceneObject&) { dirty_ = true; }

void PhysicsWorld::Step(float dt) {
  Refresh();
  SyncKinematicAndMoved();
  // Keeps ResetWhenEmpty from replacing the world during the step.
  stepping_ = true;
  world_->Step(dt, velocityIterations, positionIterations);
  stepping_ = false;
  WriteBack();
}

void PhysicsWorld::OnBegin(b2Fixture* fa, b2Fixture* fb, Vec2 point) {
  Collider* a = ColliderOf(fa);
  Collider* b = ColliderOf(fb);
  if (!a || !b || a == b) return;
  // Ordered by address, so a pair has one key whichever way round Box2D reports it.
  auto key = a < b ? std::make_pair(a, b) : std::make_pair(b, a);
  // Box2D reports each touched chain segment; a collider pair begins touching once.
  if (touching_[key]++ > 0) return;
  Vec2 va, vb;
  if (auto* ra = a->attachedRigidbody()) va = ra->velocity();
  if (auto* rb = b->attachedRigidbody()) vb = rb->velocity();
  // Velocities are taken now, since the rest of the step may change them before delivery. The
  // result is b's velocity as seen from a: a at 3 and b at -2 give -5.
  pending_.push_back({a, b, fa->IsSensor() || fb->IsSensor(), point, vb - va});
}

void PhysicsWorld::OnEnd(b2Fixture* fa, b2Fixture* fb) {
  Collider* a = ColliderOf(fa);
  Collider* b = ColliderOf(fb);
  if (!a || !b) return;
  auto key = a < b ? std::make_pair(a, b) : std::make_pair(b, a);
  auto it = touching_.find(key);
  if (it == touching_.end()) return;
  // A wheel touching two segments counts 2; leaving one makes it 1 and the pair still touches.
  // Only at 0 is it erased, so that the next touch is reported as new.
  if (--it->second <= 0) touching_.erase(it);
}

namespace {
// The collider's object and, when different, the object of its body hear about contacts.
std::vector<SceneObject*> Listeners(Collider& c) {
  std::vector<SceneObject*> out{&c.gameObject()};
  if (auto* rb = c.attachedRigidbody(); rb && &rb->gameObject() != &c.gameObject()) out.push_back(&rb->gameObject());
  return out;
}
}  // namespace

void PhysicsWorld::DeliverContacts() {
  std::vector<PendingContact> batch;
  // Contacts queued while callbacks run go into the emptied list and wait for the next delivery.
  batch.swap(pending_);
  auto alive = [this](Collider* c) {
    // The pointer is looked up before it is followed, because an earlier callback may have
    // destroyed the collider.
    return std::find(colliders_.begin(), colliders_.end(), c) != colliders_.end() && !c->gameObject().destroyed();
  };
  for (auto& p : batch) {
    for (int side = 0; side < 2; ++side) {
      if (!alive(p.a) || !alive(p.b)) break;
      Collider* self = side == 0 ? p.a : p.b;
      Collider* other = side == 0 ? p.b : p.a;
      for (SceneObject* o : Listeners(*self)) {
        // Indexed, with the size read afresh each time, because a callback may add components and
        // invalidate iterators.
        for (size_t i = 0; i < o->components().size(); ++i) {
          Component* comp = o->components()[i].get();
          if (!comp->isActiveAndEnabled() || o->destroyed() || !alive(other)) continue;
          if (p.sensor) {
            comp->OnTriggerEnter(*other);
          } else {
            // Each side gets the other's velocity relative to its own, so the sign flips for the
            // second: -5 for a becomes 5 for b.
            Collision col{other, &other->gameObject(), self,
                          side == 0 ? p.relativeVelocity : p.relativeVelocity * -1.0f, p.point};
            comp->OnCollisionEnter(col);
          }
        }
      }
    }
  }
}

RaycastHit PhysicsWorld::Raycast(Vec2 origin, Vec2 direction, float distance,
                                 const std::function<bool(const Collider&)>& ignore) {
  Refresh();
  SyncKinematicAndMoved();
  struct Callback : b2RayCastCallback {
    const std::function<bool(const Collider&)>* ignore;
    RaycastHit hit;
    float ReportFixture(b2Fixture* f, const b2Vec2& point, const b2Vec2& normal, float fraction) override {
      Collider* c = ColliderOf(f);
      // Returning -1 makes Box2D pass over this fixture and carry on. Sensors are not filtered
      // here, so triggers can be hit unless `ignore` rejects them.
      if (!c || c->gameObject().destroyed() || (*ignore && (*ignore)(*c))) return -1;
      hit.collider = c;
      hit.point = {point.x, point.y};
      hit.normal = {normal.x, normal.y};
      hit.distance = fraction;
      // Cuts the ray at this hit, so only nearer fixtures can still replace it and the last one
      // reported is the nearest.
      return fraction;
    }
  } cb;
  cb.ignore = &ignore;
  float len = std::sqrt(direction.x * direction.x + direction.y * direction.y);
  // A ray without direction or length hits nothing; this also avoids dividing by zero below.
  if (len <= 0 || distance <= 0) return {};
  // The direction need not be normalised: (3, 4) over distance 10 becomes (6, 8). A hit at
  // fraction 0.25 is then turned into distance 2.5.
  Vec2 d{direction.x / len * distance, direction.y / len * distance};
  b2Vec2 p1{origin.x, origin.y}, p2{origin.x + d.x, origin.y + d.y};
  world_->RayCast(&cb, p1, p2);
  if (cb.hit.collider) cb.hit.distance *= distance;
  return cb.hit;
}

RaycastHit PhysicsWorld::RaycastIgnoring(Vec2 origin, Vec2 direction, float distance, const SceneObject& root) {
  return Raycast(origin, direction, distance, [&root](const Collider& c) {
    // Climbs from the collider's object to the top, so `root` and everything beneath it is passed
    // over.
    for (const SceneObject* o = &c.gameObject(); o; o = o->parent())
      if (o == &root) return true;
    return false;
  });
}

// Follows both collider pointers of each queued contact, which works because Unregister has
// already removed the contacts of colliders that left.
void PhysicsWorld::ForgetDestroyed() {
  // Destroyed components have unregistered themselves in OnDestroy; drop stale contacts.
  std::erase_if(pending_,
                [](const PendingContact& p) { return p.a->gameObject().destroyed() || p.b->gameObject().destroyed(); });
}

}  // namespace yokus
