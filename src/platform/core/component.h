#pragma once
// A behaviour attached to a scene object. The engine calls the hooks at fixed moments
// of a frame (see engine.h for the order).
#include <string>

#include "platform/core/routine.h"

namespace yokus {

class Engine;
class SceneObject;
class Collider;
struct Collision;

class Component {
 public:
  virtual ~Component() = default;

  SceneObject& gameObject() const { return *owner_; }
  bool hasOwner() const { return owner_ != nullptr; }
  Engine& engine() const;

  bool enabled() const { return enabled_; }
  void set_enabled(bool on);
  bool isActiveAndEnabled() const;

  // Runs the routine at once up to its first wait; it stops when this object is
  // destroyed or switched off.
  void StartRoutine(Routine routine);
  void StopAllRoutines();

 protected:
  // When the component is created on an active object (or the object first becomes active).
  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void OnDisable() {}
  // Before the component's first frame.
  virtual void Start() {}
  // The engine calls these only on components that override them: the base versions
  // take the component off their pass.
  virtual void Update() { skipsHooks_ |= kUpdateHook; }
  virtual void FixedUpdate() { skipsHooks_ |= kFixedUpdateHook; }
  virtual void LateUpdate() { skipsHooks_ |= kLateUpdateHook; }
  virtual void OnCollisionEnter(const Collision&) {}
  virtual void OnTriggerEnter(Collider&) {}
  virtual void OnApplicationPause(bool) {}
  virtual void OnApplicationFocus(bool) {}
  virtual void OnDestroy() {}

 private:
  friend class SceneObject;
  friend class Engine;
  friend class PhysicsWorld;

  enum : unsigned char { kUpdateHook = 1, kFixedUpdateHook = 2, kLateUpdateHook = 4 };

  SceneObject* owner_ = nullptr;
  unsigned char skipsHooks_ = 0;  // per-frame hooks found not overridden
  bool enabled_ = true;
  bool awoken_ = false;
  bool started_ = false;
  bool enabledCalled_ = false;  // OnEnable delivered and not yet matched by OnDisable
  bool dead_ = false;
};

}  // namespace yokus
