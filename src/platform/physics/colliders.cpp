/*
 * Turns box, circle and edge descriptions into Box2D fixtures. Setters either patch the live
 * fixtures (trigger, material) or mark the collider dirty, so that the physics world's next
 * refresh releases the old fixtures and calls CreateFixtures again. Every shape is given in its
 * body's frame through ToBody. Each fixture carries its collider's address as user data, which is
 * how contacts and raycasts find the way back.
 */
#include "platform/physics/colliders.h"

#include <box2d/box2d.h>

#include <algorithm>

#include "platform/core/engine.h"
#include "platform/physics/physics_world.h"

namespace yokus {

Collider::~Collider() {
  if (registered_) PhysicsOf(engine()).Unregister(this);
}

void Collider::OnEnable() {
  PhysicsOf(engine()).Register(this);
  registered_ = true;
  MarkDirty();
}

// The collider stays registered while disabled; Refresh skips it until OnEnable marks it dirty
// again.
void Collider::OnDisable() { ReleaseFixtures(); }

void Collider::OnDestroy() {
  PhysicsOf(engine()).Unregister(this);
  registered_ = false;
}

void Collider::MarkDirty() {
  dirty_ = true;
  // Setters may run before the collider has an owner; the flag alone is then enough, as OnEnable
  // reports it later.
  if (hasOwner()) PhysicsOf(engine()).MarkDirty();
}

void Collider::set_isTrigger(bool on) {
  if (on != isTrigger_ && hasOwner()) engine().SceneChanged();
  isTrigger_ = on;
  for (auto* f : fixtures_) f->SetSensor(on);
}

void Collider::set_sharedMaterial(PhysicsMaterial2D m) {
  material_ = m;
  for (auto* f : fixtures_) {
    f->SetFriction(m.friction);
    f->SetRestitution(m.bounciness);
  }
}

void Collider::set_offset(Vec2 o) {
  offset_ = o;
  MarkDirty();
}

void Collider::ReleaseFixtures() {
  // Fixtures go first, while their body still exists; destroying the own static body would free
  // them too.
  for (auto* f : fixtures_) f->GetBody()->DestroyFixture(f);
  fixtures_.clear();
  if (ownStaticBody_) {
    ownStaticBody_->GetWorld()->DestroyBody(ownStaticBody_);
    ownStaticBody_ = nullptr;
  }
  attachedBody_ = nullptr;
  dirty_ = true;
}

static b2Vec2 ToBody(Vec2 local, Vec2 offset, float rotation, Vec2 scale) {
  // Scale, then rotate, then shift: local (1, 0) at scale 2, rotation 180 and offset (5, 0) gives
  // (-2, 0), then (3, 0).
  Vec2 p = Rotate({local.x * scale.x, local.y * scale.y}, rotation) + offset;
  return {p.x, p.y};
}

static b2FixtureDef FixtureDef(const b2Shape* shape, const Collider& c) {
  b2FixtureDef def;
  def.shape = shape;
  def.density = 1;
  def.friction = c.sharedMaterial().friction;
  def.restitution = c.sharedMaterial().bounciness;
  def.isSensor = c.isTrigger();
  def.userData.pointer = reinterpret_cast<uintptr_t>(&c);
  // Cut to 16 bits, so a group must lie within -32768 to 32767.
  def.filter.groupIndex = static_cast<int16>(c.collisionGroup);
  return def;
}

void BoxCollider2D::set_size(Vec2 s) {
  size_ = s;
  MarkDirty();
}

void BoxCollider2D::CreateFixtures(b2Body* body, Vec2 localOffset, float localRotation, Vec2 scale) {
  // Half extents; abs copes with mirrored objects and the minimum with flat ones: size 2 x 1 at
  // scale (-3, 0) gives 3 and 0.01.
  float hx = std::max(std::abs(size_.x * scale.x) * 0.5f, 0.01f);
  float hy = std::max(std::abs(size_.y * scale.y) * 0.5f, 0.01f);
  b2PolygonShape shape;
  b2Vec2 centre = ToBody(offset_, localOffset, localRotation, scale);
  shape.SetAsBox(hx, hy, centre, localRotation * kDegToRad);
  b2FixtureDef def = FixtureDef(&shape, *this);
  AddFixture(body->CreateFixture(&def));
}

void CircleCollider2D::set_radius(float r) {
  radius_ = r;
  MarkDirty();
}

void CircleCollider2D::CreateFixtures(b2Body* body, Vec2 localOffset, float localRotation, Vec2 scale) {
  b2CircleShape shape;
  shape.m_p = ToBody(offset_, localOffset, localRotation, scale);
  // A circle cannot become an ellipse, so the larger scale wins: radius 0.5 at scale (2, -3) gives
  // 1.5.
  shape.m_radius = std::max(radius_ * std::max(std::abs(scale.x), std::abs(scale.y)), 0.01f);
  b2FixtureDef def = FixtureDef(&shape, *this);
  AddFixture(body->CreateFixture(&def));
}

std::vector<Vec2> DropClosePoints(const std::vector<Vec2>& points, float minDistance) {
  std::vector<Vec2> kept;
  kept.reserve(points.size());
  float min2 = minDistance * minDistance;
  for (Vec2 p : points) {
    if (!std::isfinite(p.x) || !std::isfinite(p.y)) continue;
    if (!kept.empty()) {
      Vec2 d = p - kept.back();
      // Measured from the last kept point, not the previous one: with a minimum of 1, x = 0, 0.6,
      // 1.2 keeps 0 and 1.2.
      if (d.x * d.x + d.y * d.y <= min2) continue;
    }
    kept.push_back(p);
  }
  return kept;
}

void EdgeCollider2D::set_points(std::vector<Vec2> points) {
  points_ = std::move(points);
  MarkDirty();
}

void EdgeCollider2D::CreateFixtures(b2Body* body, Vec2 localOffset, float localRotation, Vec2 scale) {
  // Converted before thinning, because the slop applies to distances after scaling.
  std::vector<Vec2> inBody;
  inBody.reserve(points_.size());
  for (Vec2 p : points_) {
    b2Vec2 v = ToBody(p + offset_, localOffset, localRotation, scale);
    inBody.push_back({v.x, v.y});
  }
  // Box2D aborts on chain points closer than its linear slop; keep a margin.
  std::vector<Vec2> pts = DropClosePoints(inBody, b2_linearSlop * 1.5f);
  if (pts.size() < 2) return;
  // A chain collides from one side only; one chain each way makes the line solid from
  // both sides while staying smooth for a rolling wheel.
  for (int pass = 0; pass < 2; ++pass) {
    std::vector<b2Vec2> v;
    v.reserve(pts.size());
    for (Vec2 p : pts) v.push_back({p.x, p.y});
    if (pass == 1) std::reverse(v.begin(), v.end());
    // The neighbour points continue the end segments straight: a chain starting (0, 0), (1, 0.5)
    // gets (-1, -0.5) before it.
    b2Vec2 prev = 2.0f * v[0] - v[1];
    b2Vec2 next = 2.0f * v[v.size() - 1] - v[v.size() - 2];
    b2ChainShape shape;
    shape.CreateChain(v.data(), static_cast<int32>(v.size()), prev, next);
    b2FixtureDef def = FixtureDef(&shape, *this);
    AddFixture(body->CreateFixture(&def));
  }
}

}  // namespace yokus
