/*
 * Keeps the object tree with its names, tags, activity, transforms and component callbacks, and
 * notifies the engine of changes. World transforms are computed on demand by walking up the
 * parents, while effective activity is stored and refreshed downwards. A change of activity takes
 * two passes: RefreshActivity settles the flags of the subtree, then PropagateActive calls the
 * components, so callbacks see finished flags.
 */
#include "platform/core/scene_object.h"

#include <algorithm>

#include "platform/core/engine.h"

namespace yokus {

SceneObject::SceneObject(Engine& engine, std::string name) : engine_(engine), name_(std::move(name)) {}

void SceneObject::set_name(std::string name) {
  if (name == name_) return;
  engine_.SceneChanged();
  // Must come before name_ changes, because the index finds the object by its old key.
  engine_.names_.Remove(name_, this);
  name_ = std::move(name);
  if (!destroyed_) engine_.names_.Add(name_, this);
}

void SceneObject::set_tag(std::string tag) {
  if (tag == tag_) return;
  engine_.tags_.Remove(tag_, this);
  tag_ = std::move(tag);
  if (!destroyed_) engine_.tags_.Add(tag_, this);
}

void SceneObject::WatchForPhysics() {
  physicsHere_ = true;
  if (parent_) parent_->MarkPhysicsBelow();
}

void SceneObject::MarkPhysicsBelow() {
  // Stops at the first marked object, since its ancestors are marked already; SetParent keeps that
  // true by marking the new chain.
  for (SceneObject* o = this; o && !o->physicsBelow_; o = o->parent_) o->physicsBelow_ = true;
}

void SceneObject::Moved() {
  if (physicsHere_ || physicsBelow_) ++engine_.physicsMoves_;
}

SceneObject::~SceneObject() = default;

void SceneObject::RefreshActivity() {
  bool now = active_ && (!parent_ || parent_->activeInHierarchy_);
  // Children depend on this flag and their own, so an unchanged flag ends the walk.
  if (now == activeInHierarchy_) return;
  activeInHierarchy_ = now;
  engine_.SceneChanged();
  if (now) engine_.ComponentMayStart();
  for (SceneObject* child : children_) child->RefreshActivity();
}

void SceneObject::SetActive(bool on) {
  if (active_ == on || destroyed_) return;
  bool was = activeInHierarchy();
  active_ = on;
  RefreshActivity();
  PropagateActive(was);
}

// Delivers Awake/OnEnable/OnDisable to this subtree after the effective activity changed.
void SceneObject::PropagateActive(bool wasActive) {
  bool now = activeInHierarchy();
  if (now == wasActive) return;
  // Goes by index with the size read afresh, since a callback may add components. Attach wakes
  // those itself, and the awoken_ and enabledCalled_ flags prevent a second call here.
  for (size_t i = 0; i < components_.size(); ++i) {
    Component* c = components_[i].get();
    if (c->dead_) continue;
    if (now) {
      if (!c->awoken_) {
        c->awoken_ = true;
        c->Awake();
      }
      if (c->enabled_ && !c->enabledCalled_) {
        c->enabledCalled_ = true;
        c->OnEnable();
      }
    } else {
      if (c->enabledCalled_) {
        c->enabledCalled_ = false;
        c->OnDisable();
      }
      // Runs for disabled components too, as set_enabled leaves their routines alone.
      engine_.StopRoutines(*c);
    }
  }
  // The copy keeps the loop valid when a callback changes children_. A child whose own flag is off
  // is inactive whatever its parent does.
  for (auto* child : std::vector<SceneObject*>(children_))
    if (child->active_) child->PropagateActive(wasActive);
}

void SceneObject::SetParent(SceneObject* parent, bool keepWorld) {
  if (parent == parent_ || parent == this) return;
  // World values must be read before the parent changes.
  Vec3 worldPos = position();
  float worldRot = rotation();
  Vec3 worldScale = lossyScale();
  bool wasActive = activeInHierarchy();
  if (parent_) std::erase(parent_->children_, this);
  parent_ = parent;
  if (parent_) parent_->children_.push_back(this);
  if (parent_ && (physicsHere_ || physicsBelow_)) parent_->MarkPhysicsBelow();
  Moved();
  RefreshActivity();
  if (keepWorld) {
    set_position(worldPos);
    set_rotation(worldRot);
    Vec3 ps = parent_ ? parent_->lossyScale() : Vec3{1, 1, 1};
    auto div = [](float a, float b) { return b != 0 ? a / b : a; };
    // A world scale of 2 under a parent of scale 4 becomes 0.5 locally.
    localScale_ = {div(worldScale.x, ps.x), div(worldScale.y, ps.y), div(worldScale.z, ps.z)};
  }
  // Comes last, so that callbacks find the object in its final place.
  PropagateActive(wasActive);
}

SceneObject* SceneObject::FindChild(std::string_view name) const {
  for (auto* c : children_)
    if (!c->destroyed_ && c->name_ == name) return c;
  return nullptr;
}

SceneObject* SceneObject::FindDescendant(std::string_view name) const {
  for (auto* c : children_) {
    if (c->destroyed_) continue;
    if (c->name_ == name) return c;
    if (auto* d = c->FindDescendant(name)) return d;
  }
  return nullptr;
}

void SceneObject::set_localPosition(Vec3 p) {
  localPosition_ = p;
  Moved();
}
void SceneObject::set_localRotation(float degrees) {
  localRotation_ = degrees;
  Moved();
}
void SceneObject::set_localScale(Vec3 s) {
  localScale_ = s;
  Moved();
}

// Scales, turns, then shifts by the parent: local (1, 0) under a parent at (5, 5), scale 2 and
// rotation 90 gives (2, 0), then (0, 2), then (5, 7).
Vec3 SceneObject::position() const {
  if (!parent_) return localPosition_;
  Vec3 ps = parent_->lossyScale();
  Vec2 scaled{localPosition_.x * ps.x, localPosition_.y * ps.y};
  Vec2 r = Rotate(scaled, parent_->rotation());
  Vec3 pp = parent_->position();
  return {pp.x + r.x, pp.y + r.y, pp.z + localPosition_.z * ps.z};
}

void SceneObject::set_position(Vec3 world) {
  Moved();
  if (!parent_) {
    localPosition_ = world;
    return;
  }
  Vec2 local = parent_->InverseTransformPoint(world.xy());
  Vec3 pp = parent_->position();
  float sz = parent_->lossyScale().z;
  // A parent z scale of 0 cannot be divided out, so the plain offset is stored.
  localPosition_ = {local.x, local.y, sz != 0 ? (world.z - pp.z) / sz : world.z - pp.z};
}

float SceneObject::rotation() const { return parent_ ? parent_->rotation() + localRotation_ : localRotation_; }

void SceneObject::set_rotation(float worldDegrees) {
  Moved();
  localRotation_ = parent_ ? worldDegrees - parent_->rotation() : worldDegrees;
}

// Multiplies axis by axis and ignores rotation, so a turned child of an unevenly scaled parent
// gets no skew.
Vec3 SceneObject::lossyScale() const {
  if (!parent_) return localScale_;
  Vec3 p = parent_->lossyScale();
  return {p.x * localScale_.x, p.y * localScale_.y, p.z * localScale_.z};
}

Vec2 SceneObject::TransformPoint(Vec2 local) const {
  Vec3 s = lossyScale();
  Vec2 r = Rotate({local.x * s.x, local.y * s.y}, rotation());
  Vec3 p = position();
  return {p.x + r.x, p.y + r.y};
}

// Undoes TransformPoint in reverse order: shift, turn back, divide. An axis of zero scale is left
// undivided.
Vec2 SceneObject::InverseTransformPoint(Vec2 world) const {
  Vec3 p = position();
  Vec2 r = Rotate({world.x - p.x, world.y - p.y}, -rotation());
  Vec3 s = lossyScale();
  return {s.x != 0 ? r.x / s.x : r.x, s.y != 0 ? r.y / s.y : r.y};
}

void SceneObject::Attach(std::unique_ptr<Component> c) {
  Component* raw = c.get();
  raw->owner_ = this;
  components_.push_back(std::move(c));
  engine_.ComponentAdded(*raw);
  if (activeInHierarchy() && !destroyed_) {
    raw->awoken_ = true;
    raw->Awake();
    // Checked after Awake, which may itself disable, destroy or re-enable the component.
    if (raw->enabled_ && !raw->dead_ && !raw->enabledCalled_) {
      raw->enabledCalled_ = true;
      raw->OnEnable();
    }
  }
}

void SceneObject::DestroyComponent(Component* c) {
  if (!c || c->dead_) return;
  if (c->enabledCalled_) {
    c->enabledCalled_ = false;
    c->OnDisable();
  }
  engine_.StopRoutines(*c);
  c->OnDestroy();
  // The component is only flagged and stays in components_, so loops over the list survive a
  // callback that destroys one; look-ups skip it by this flag.
  c->dead_ = true;
  engine_.SceneChanged();
  engine_.ComponentDied();
}

// ---- Component members that need the object and the engine.

Engine& Component::engine() const { return owner_->engine(); }

void Component::set_enabled(bool on) {
  if (enabled_ == on) return;
  enabled_ = on;
  if (on && owner_) engine().ComponentMayStart();
  // On an inactive object only the flag changes; PropagateActive reads it once the object becomes
  // active.
  if (!owner_ || dead_ || !owner_->activeInHierarchy()) return;
  if (on && !enabledCalled_) {
    enabledCalled_ = true;
    OnEnable();
  } else if (!on && enabledCalled_) {
    enabledCalled_ = false;
    OnDisable();
  }
}

bool Component::isActiveAndEnabled() const {
  return enabled_ && !dead_ && owner_ && !owner_->destroyed() && owner_->activeInHierarchy();
}

void Component::StartRoutine(Routine routine) { engine().StartRoutine(*this, std::move(routine)); }

void Component::StopAllRoutines() { engine().StopRoutines(*this); }

}  // namespace yokus
