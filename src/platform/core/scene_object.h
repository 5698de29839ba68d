#pragma once
// A named object of the scene: tag, active flag, parent and children, a 2D transform
// with depth, and its components.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/math.h"

namespace yokus {

class Engine;

class SceneObject {
 public:
  SceneObject(Engine& engine, std::string name);
  ~SceneObject();
  SceneObject(const SceneObject&) = delete;
  SceneObject& operator=(const SceneObject&) = delete;

  Engine& engine() const { return engine_; }
  const std::string& name() const { return name_; }
  void set_name(std::string name);
  const std::string& tag() const { return tag_; }
  void set_tag(std::string tag);
  bool CompareTag(std::string_view tag) const { return tag_ == tag; }

  bool activeSelf() const { return active_; }
  bool activeInHierarchy() const { return activeInHierarchy_; }
  void SetActive(bool on);
  bool destroyed() const { return destroyed_; }
  // Order of creation: earlier objects have smaller numbers.
  uint64_t serial() const { return serial_; }

  SceneObject* parent() const { return parent_; }
  const std::vector<SceneObject*>& children() const { return children_; }
  // Keeps the world position and rotation by default, as the builders expect.
  void SetParent(SceneObject* parent, bool keepWorld = true);
  SceneObject* FindChild(std::string_view name) const;       // direct child, active or not
  SceneObject* FindDescendant(std::string_view name) const;  // depth first

  // Transform. Local values are relative to the parent; rotation is degrees about z.
  Vec3 localPosition() const { return localPosition_; }
  void set_localPosition(Vec3 p);
  float localRotation() const { return localRotation_; }
  void set_localRotation(float degrees);
  Vec3 localScale() const { return localScale_; }
  void set_localScale(Vec3 s);
  Vec3 position() const;
  void set_position(Vec3 world);
  float rotation() const;
  void set_rotation(float worldDegrees);
  Vec3 lossyScale() const;
  Vec2 TransformPoint(Vec2 local) const;
  Vec2 InverseTransformPoint(Vec2 world) const;

  template <class T, class... Args>
  T* AddComponent(Args&&... args) {
    auto c = std::make_unique<T>(std::forward<Args>(args)...);
    T* raw = c.get();
    Attach(std::move(c));
    return raw;
  }
  template <class T>
  T* GetComponent() const {
    for (auto& c : components_)
      if (auto* t = dynamic_cast<T*>(c.get()); t && !c->dead_) return t;
    return nullptr;
  }
  template <class T>
  std::vector<T*> GetComponents() const {
    std::vector<T*> out;
    GetComponents(out);
    return out;
  }
  template <class T>
  size_t CountComponents() const {
    size_t n = 0;
    for (auto& c : components_) n += dynamic_cast<T*>(c.get()) && !c->dead_;
    return n;
  }
  // The same into `out`, whose room is kept from call to call.
  template <class T>
  void GetComponents(std::vector<T*>& out) const {
    out.clear();
    for (auto& c : components_)
      if (auto* t = dynamic_cast<T*>(c.get()); t && !c->dead_) out.push_back(t);
  }
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const {
    if (auto* t = GetComponent<T>()) return t;
    for (auto* child : children_) {
      if (!includeInactive && !child->activeSelf()) continue;
      if (auto* t = child->GetComponentInChildren<T>(includeInactive)) return t;
    }
    return nullptr;
  }
  template <class T>
  T* GetComponentInParent() const {
    for (const SceneObject* o = this; o; o = o->parent_)
      if (auto* t = o->GetComponent<T>()) return t;
    return nullptr;
  }
  const std::vector<std::unique_ptr<Component>>& components() const { return components_; }
  void DestroyComponent(Component* c);

  // Physics keeps bodies here or below: moving this object then counts as a move physics
  // must follow (Engine::physicsMoves).
  void WatchForPhysics();
  // Whether a body or collider stands on an object below this one.
  bool physicsBelow() const { return physicsBelow_; }

 private:
  friend class Engine;
  void Attach(std::unique_ptr<Component> c);
  void PropagateActive(bool wasActive);
  void RefreshActivity();  // after active_ or parent_ changed
  void Moved();            // after this object's world transform may have changed
  void MarkPhysicsBelow();

  Engine& engine_;
  std::string name_;
  std::string tag_ = "Untagged";
  bool active_ = true;
  bool activeInHierarchy_ = true;  // kept up to date: every component pass of a frame reads it
  bool destroyed_ = false;
  bool physicsHere_ = false;
  bool physicsBelow_ = false;
  uint64_t serial_ = 0;
  SceneObject* parent_ = nullptr;
  std::vector<SceneObject*> children_;
  Vec3 localPosition_{};
  float localRotation_ = 0;
  Vec3 localScale_{1, 1, 1};
  std::vector<std::unique_ptr<Component>> components_;
};

}  // namespace yokus
