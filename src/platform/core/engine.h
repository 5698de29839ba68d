#pragma once
// The engine: owns the scene's objects, runs the frame, loads scenes by name.
//
// A frame: as many fixed steps as the scaled time asks for (each: every component's
// FixedUpdate, the physics step, then that step's contact and trigger callbacks), then
// Update, then routines waiting on time or the next frame, then LateUpdate, then
// rendering, then routines waiting for the end of the frame, then deferred destruction,
// a requested scene load and the end-of-frame hooks (the store commits there).
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "platform/core/name_index.h"
#include "platform/core/physics_step.h"
#include "platform/core/random.h"
#include "platform/core/routine.h"
#include "platform/core/scene_object.h"
#include "platform/core/time.h"

namespace yokus {

class Store;
class Resources;

using SceneBuilder = std::function<void(Engine&)>;
using TemplateBuilder = std::function<SceneObject*(Engine&)>;

class Engine {
 public:
  struct Config {
    bool headless = true;
    // 60 Hz, one step per displayed frame. Box2D turns a body at most a quarter turn a step,
    // so the wheels top out near 5400 degrees a second, below the motor's 8012: the car's top
    // speed (about 49 units a second) comes from that cap, not from the motor.
    float fixedStep = 1.0f / 60.0f;
    int maxStepsPerFrame = 4;  // a slow frame must not snowball into ever more steps
    uint64_t seed = 1;
  };
  explicit Engine(Config config);
  Engine() : Engine(Config{}) {}
  ~Engine();
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;

  const Config& config() const { return config_; }
  // Window size in pixels (the reference 1280 × 720 when headless).
  Vec2 screenSize() const { return screenSize_; }
  void set_screenSize(Vec2 size) { screenSize_ = size; }
  Time& time() { return time_; }
  Random& random() { return random_; }
  // The physics world stepped each fixed step; null until something physical needs one
  // (platform/physics: PhysicsOf).
  PhysicsStep* physicsStep() { return physics_.get(); }
  void set_physicsStep(std::unique_ptr<PhysicsStep> physics) { physics_ = std::move(physics); }

  // The persistent store: the application's, or an empty one in memory when none was set.
  Store* store();
  void set_store(Store* store) { store_ = store; }
  Resources& resources() { return *resources_; }
  // Services of the platform layers above the core (audio, input, renderer), by type.
  template <class T>
  T* service() const {
    auto it = services_.find(std::type_index(typeid(T)));
    return it == services_.end() ? nullptr : static_cast<T*>(it->second);
  }
  template <class T>
  void set_service(T* s) {
    services_[std::type_index(typeid(T))] = s;
  }
  void set_resources(std::unique_ptr<Resources> resources);

  // Objects.
  SceneObject* CreateObject(std::string name, SceneObject* parent = nullptr);
  // Deferred to the end of the frame, with the children; routines stop at once and no
  // callback reaches the object afterwards.
  void Destroy(SceneObject* object);
  SceneObject* Find(std::string_view name) const;  // active objects only
  SceneObject* FindIncludingInactive(std::string_view name) const;
  SceneObject* FindWithTag(std::string_view tag) const;  // active objects only
  // The first active object with this name and this tag.
  SceneObject* FindTagged(std::string_view name, std::string_view tag) const;
  std::vector<SceneObject*> FindAllWithTag(std::string_view tag) const;
  std::vector<SceneObject*> FindAllNamed(std::string_view name, bool includeInactive = false) const;
  const std::vector<std::unique_ptr<SceneObject>>& objects() const { return objects_; }
  template <class T>
  T* FindComponent() const {
    for (auto& o : objects_)
      if (!o->destroyed() && o->activeInHierarchy())
        if (auto* c = o->GetComponent<T>()) return c;
    return nullptr;
  }
  template <class T>
  std::vector<T*> FindComponents(bool includeInactive = false) const {
    std::vector<T*> out;
    FindComponents(out, includeInactive);
    return out;
  }
  // The same into `out`, whose room is kept from call to call.
  template <class T>
  void FindComponents(std::vector<T*>& out, bool includeInactive = false) const {
    out.clear();
    for (auto& o : objects_)
      if (!o->destroyed() && (includeInactive || o->activeInHierarchy()))
        for (auto& c : o->components())
          if (auto* t = dynamic_cast<T*>(c.get()); t && !c->dead_) out.push_back(t);
  }

  // Templates: named object trees made by a function, copied at a position.
  void RegisterTemplate(std::string path, TemplateBuilder builder);
  bool HasTemplate(std::string_view path) const;
  SceneObject* Instantiate(std::string_view path, Vec3 position, float rotation = 0);

  // Scenes.
  void RegisterScene(std::string name, SceneBuilder builder);
  bool HasScene(std::string_view name) const;
  std::vector<std::string> SceneNames() const;
  // Loads at the end of the current frame (or at once when no frame is running).
  void LoadScene(std::string_view name);
  void ReloadActiveScene() { LoadScene(activeScene_); }
  const std::string& activeSceneName() const { return activeScene_; }
  // Goes up with every scene load, a reload of the same scene included.
  uint64_t sceneLoadCount() const { return sceneLoads_; }
  void DontDestroyOnLoad(SceneObject* object);

  // Running.
  void Frame(float realSeconds);
  void RunFrames(int frames, float frameSeconds);
  // Runs `f` as if inside a frame: scene loads and destruction it asks for happen after it
  // returns, never under the caller's feet (UI events delivered between frames use this).
  void Dispatch(const std::function<void()>& f);
  // Input handed to the UI at the start of every frame.
  void SetInputHook(std::function<void()> hook) { inputHook_ = std::move(hook); }
  void AddEndOfFrameHook(std::function<void()> hook) { endOfFrameHooks_.push_back(std::move(hook)); }
  // Called by every scene load after the old scene is gone and before the new one is built.
  void AddSceneLoadHook(std::function<void(const std::string&)> hook) { sceneLoadHooks_.push_back(std::move(hook)); }
  void SetRenderHook(std::function<void()> hook) { renderHook_ = std::move(hook); }
  const std::function<void()>& renderHook() const { return renderHook_; }
  void SetApplicationPaused(bool paused);
  void SetApplicationFocus(bool focused);
  bool quitRequested() const { return quitRequested_; }
  void Quit() { quitRequested_ = true; }

  // Used by components.
  void StartRoutine(Component& owner, Routine routine);
  void StopRoutines(const Component& owner);
  void ComponentAdded(Component& c);
  void ComponentDied() { deadComponents_ = true; }
  void ComponentMayStart() { startsPending_ = true; }  // an object or component became active
  // Goes up whenever an object that physics follows (a body, a collider, or one of their
  // parents) may have moved: physics compares its bodies with their objects only then.
  uint64_t physicsMoves() const { return physicsMoves_; }
  // Goes up whenever what FindComponents could return may have changed: an object created,
  // destroyed, renamed, switched on or off, a component added or removed, a collider
  // turned into a trigger or back. Readers of the scene rebuild their lists only then.
  uint64_t sceneVersion() const { return sceneVersion_; }
  void SceneChanged() { ++sceneVersion_; }

 private:
  friend class SceneObject;
  struct RoutineEntry {
    Component* owner;
    Routine::Handle handle;
  };
  void DoLoadScene(const std::string& name);
  void RunStarts();
  template <class F>
  void ForEachLiveComponent(std::vector<Component*>& pass, unsigned char hook, F&& f);
  void Resume(WaitKind kind);
  void ResumeEntry(RoutineEntry& entry);
  void RunRoutine(Routine::Handle h);
  void FlushDestroyed();
  void MarkDestroyed(SceneObject* object);
  void FixedStep();

  Config config_;
  Vec2 screenSize_{1280, 720};
  Time time_;
  Random random_;
  std::unique_ptr<PhysicsStep> physics_;
  std::unique_ptr<Resources> resources_;
  Store* store_ = nullptr;
  std::unique_ptr<Store> ownStore_;
  std::map<std::type_index, void*> services_;
  std::vector<std::unique_ptr<SceneObject>> objects_;
  std::vector<Component*> components_;  // creation order
  std::vector<Component*> unstarted_;   // creation order, Start not yet run
  // Creation order, less those found not to override the hook.
  std::vector<Component*> fixedUpdates_, updates_, lateUpdates_;
  NameIndex names_, tags_;
  uint64_t serials_ = 0;
  uint64_t physicsMoves_ = 0;
  uint64_t sceneVersion_ = 0;
  bool deadComponents_ = false;  // a component went before its object
  bool startsPending_ = false;   // a component may be ready for its Start
  std::vector<RoutineEntry> routines_;
  std::vector<Routine::Handle> running_;  // routines executing now, innermost last
  std::vector<Routine::Handle> stopped_;  // stopped while running: freed when they return
  std::map<std::string, TemplateBuilder, std::less<>> templates_;
  std::map<std::string, SceneBuilder, std::less<>> scenes_;
  std::vector<SceneObject*> keepAlive_;
  std::string activeScene_;
  std::string pendingScene_;
  bool loadPending_ = false;
  uint64_t sceneLoads_ = 0;
  bool inFrame_ = false;
  bool destroyPending_ = false;
  bool quitRequested_ = false;
  float accumulator_ = 0;
  float smoothDelta_ = 0;
  std::function<void()> renderHook_;
  std::function<void()> inputHook_;
  std::vector<std::function<void()>> endOfFrameHooks_;
  std::vector<std::function<void(const std::string&)>> sceneLoadHooks_;
};

}  // namespace yokus
