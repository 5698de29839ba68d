/*
 * Holds the scene's objects, components and coroutines and drives them through each frame. The
 * flag inFrame_ decides whether destruction and scene loads wait or happen at once; while it is
 * set, Destroy marks objects and LoadScene notes a name, and Frame or Dispatch carries both out
 * later. Lists that callbacks can grow are walked by index, and entries are mostly emptied or
 * flagged first and erased after the walk. Components sit as raw pointers in several lists, so
 * FlushDestroyed clears those before it frees their objects.
 */
#include "platform/core/engine.h"

#include <algorithm>

#include "platform/core/log.h"
#include "platform/core/resources.h"
#include "platform/store/store.h"

namespace yokus {

Engine::Engine(Config config) : config_(config), random_(config.seed), resources_(std::make_unique<Resources>()) {
  time_.fixedDeltaTime = config.fixedStep;
}

Engine::~Engine() {
  // Everything goes the ordinary way (OnDestroy, leaving physics), then physics itself.
  inFrame_ = true;
  keepAlive_.clear();
  // With inFrame_ set, Destroy only marks, so nothing is erased from objects_ under this loop; the
  // flush below does the freeing.
  for (auto& o : objects_) Destroy(o.get());
  FlushDestroyed();
  for (auto& r : routines_)
    if (r.handle) r.handle.destroy();
  routines_.clear();
  objects_.clear();
  components_.clear();
  unstarted_.clear();
  fixedUpdates_.clear();
  updates_.clear();
  lateUpdates_.clear();
  physics_.reset();
}

Store* Engine::store() {
  if (store_) return store_;
  if (!ownStore_) ownStore_ = Store::InMemory();
  return ownStore_.get();
}

void Engine::set_resources(std::unique_ptr<Resources> resources) { resources_ = std::move(resources); }

SceneObject* Engine::CreateObject(std::string name, SceneObject* parent) {
  objects_.push_back(std::make_unique<SceneObject>(*this, std::move(name)));
  SceneObject* o = objects_.back().get();
  o->serial_ = ++serials_;
  SceneChanged();
  names_.Add(o->name_, o);
  tags_.Add(o->tag_, o);
  if (parent) o->SetParent(parent, false);
  return o;
}

// Stops the tree's routines and sets the flags, nothing more. Marked objects stay in objects_ and
// the indexes until FlushDestroyed, which is why the Find methods test destroyed_.
void Engine::MarkDestroyed(SceneObject* object) {
  if (object->destroyed_) return;
  object->destroyed_ = true;
  SceneChanged();
  for (auto& c : object->components_) StopRoutines(*c);
  for (auto* child : object->children_) MarkDestroyed(child);
}

void Engine::Destroy(SceneObject* object) {
  if (!object || object->destroyed_) return;
  // The whole tree first, then one flush: children are never removed mid-walk.
  MarkDestroyed(object);
  destroyPending_ = true;
  if (!inFrame_) FlushDestroyed();
}

SceneObject* Engine::Find(std::string_view name) const {
  for (SceneObject* o : names_.At(name))
    if (!o->destroyed_ && o->activeInHierarchy()) return o;
  return nullptr;
}

SceneObject* Engine::FindIncludingInactive(std::string_view name) const {
  for (SceneObject* o : names_.At(name))
    if (!o->destroyed_) return o;
  return nullptr;
}

SceneObject* Engine::FindWithTag(std::string_view tag) const {
  for (SceneObject* o : tags_.At(tag))
    if (!o->destroyed_ && o->activeInHierarchy()) return o;
  return nullptr;
}

SceneObject* Engine::FindTagged(std::string_view name, std::string_view tag) const {
  for (SceneObject* o : names_.At(name))
    if (!o->destroyed_ && o->tag_ == tag && o->activeInHierarchy()) return o;
  return nullptr;
}

std::vector<SceneObject*> Engine::FindAllWithTag(std::string_view tag) const {
  std::vector<SceneObject*> out;
  for (SceneObject* o : tags_.At(tag))
    if (!o->destroyed_ && o->activeInHierarchy()) out.push_back(o);
  return out;
}

std::vector<SceneObject*> Engine::FindAllNamed(std::string_view name, bool includeInactive) const {
  std::vector<SceneObject*> out;
  for (SceneObject* o : names_.At(name))
    if (!o->destroyed_ && (includeInactive || o->activeInHierarchy())) out.push_back(o);
  return out;
}

void Engine::RegisterTemplate(std::string path, TemplateBuilder builder) {
  templates_[std::move(path)] = std::move(builder);
}

bool Engine::HasTemplate(std::string_view path) const { return templates_.find(path) != templates_.end(); }

SceneObject* Engine::Instantiate(std::string_view path, Vec3 position, float rotation) {
  auto it = templates_.find(path);
  if (it == templates_.end()) {
    Log("Missing template: " + std::string(path));
    return nullptr;
  }
  SceneObject* root = it->second(*this);
  if (!root) return nullptr;
  root->set_position(position);
  root->set_rotation(rotation);
  root->set_name(root->name() + "(Clone)");
  // Comes after the placement above, so physics is handed the tree where it will stand, not where
  // the builder left it.
  if (physics_) physics_->SyncObjectTree(*root);
  return root;
}

void Engine::RegisterScene(std::string name, SceneBuilder builder) { scenes_[std::move(name)] = std::move(builder); }

bool Engine::HasScene(std::string_view name) const { return scenes_.find(name) != scenes_.end(); }

std::vector<std::string> Engine::SceneNames() const {
  std::vector<std::string> names;
  for (auto& [n, _] : scenes_) names.push_back(n);
  return names;
}

// An unknown name leaves the current scene alone, which also keeps the scenes_.at in DoLoadScene
// from throwing. Within one frame a later request overwrites an earlier one, so the last name
// wins.
void Engine::LoadScene(std::string_view name) {
  if (!HasScene(name)) {
    Log("Unknown scene: " + std::string(name));
    return;
  }
  pendingScene_ = std::string(name);
  loadPending_ = true;
  if (!inFrame_) {
    loadPending_ = false;
    DoLoadScene(pendingScene_);
  }
}

// Keeps the root rather than the object itself: DoLoadScene spares whatever has a kept ancestor,
// so the whole tree survives.
void Engine::DontDestroyOnLoad(SceneObject* object) {
  while (object && object->parent_) object = object->parent_;
  if (object && std::find(keepAlive_.begin(), keepAlive_.end(), object) == keepAlive_.end())
    keepAlive_.push_back(object);
}

void Engine::DoLoadScene(const std::string& name) {
  // The hooks run while the old scene's objects still exist, so they can still read them.
  for (auto& hook : endOfFrameHooks_) hook();
  auto kept = [&](SceneObject* o) {
    for (SceneObject* p = o; p; p = p->parent_)
      if (std::find(keepAlive_.begin(), keepAlive_.end(), p) != keepAlive_.end()) return true;
    return false;
  };
  // Mark everything first and free it in one flush: the list is not changed while walked.
  bool wasInFrame = inFrame_;
  inFrame_ = true;
  for (auto& o : objects_)
    if (!kept(o.get())) Destroy(o.get());
  FlushDestroyed();
  inFrame_ = wasInFrame;
  activeScene_ = name;
  ++sceneLoads_;
  // Scaled time and the unspent part of a fixed step start again with the scene; unscaledTime and
  // frameCount run on.
  time_.time = 0;
  accumulator_ = 0;
  // A fresh physics world per scene: the same scene and inputs then step the same way
  // whatever scenes came before (replays rely on it).
  if (physics_) physics_->ResetWhenEmpty();
  for (auto& hook : sceneLoadHooks_) hook(name);
  scenes_.at(name)(*this);
  RunStarts();
}

// Each component joins all three passes, whether it overrides their hooks or not.
// ForEachLiveComponent drops it from a pass once the base version of the hook has run and set its
// bit.
void Engine::ComponentAdded(Component& c) {
  SceneChanged();
  components_.push_back(&c);
  unstarted_.push_back(&c);
  fixedUpdates_.push_back(&c);
  updates_.push_back(&c);
  lateUpdates_.push_back(&c);
  startsPending_ = true;
}

// Walks by index because a callback may add components and reallocate the list. A component
// without its own Update is called once, sets bit 1 in skipsHooks_ and is then erased from
// updates_; its place in the other passes depends on bits 2 and 4. Erasing waits until the walk is
// over so that no entry is skipped.
template <class F>
void Engine::ForEachLiveComponent(std::vector<Component*>& pass, unsigned char hook, F&& f) {
  // New components created during the pass are visited too, once started.
  bool skipped = false;
  for (size_t i = 0; i < pass.size(); ++i) {
    Component* c = pass[i];
    if (c->dead_ || !c->started_ || !c->isActiveAndEnabled()) continue;
    f(*c);
    skipped = skipped || (c->skipsHooks_ & hook);
  }
  if (skipped) std::erase_if(pass, [hook](Component* c) { return c->skipsHooks_ & hook; });
}

// Runs several times a frame, so it walks only the components not started yet (in creation
// order, those created by a Start included), and only after one was added or may have
// become active.
void Engine::RunStarts() {
  if (!startsPending_) return;
  // Cleared before the walk, so a component added by a Start raises it again for the next call.
  startsPending_ = false;
  for (size_t i = 0; i < unstarted_.size(); ++i) {
    Component* c = unstarted_[i];
    if (c->started_ || c->dead_ || !c->isActiveAndEnabled()) continue;
    c->started_ = true;
    c->Start();
  }
  // Inactive components stay listed and wait for ComponentMayStart to raise the flag.
  std::erase_if(unstarted_, [](Component* c) { return c->started_; });
}

void Engine::StartRoutine(Component& owner, Routine routine) {
  // Release hands the coroutine frame to the engine, which must destroy it on each path, a refused
  // owner included.
  Routine::Handle h = routine.Release();
  if (!h) return;
  if (owner.dead_ || !owner.owner_ || owner.owner_->destroyed() || !owner.owner_->activeInHierarchy()) {
    h.destroy();
    return;
  }
  // Listed before it first runs, so that StopRoutines can find it and RunRoutine can clear its
  // entry if it finishes at once.
  routines_.push_back({&owner, h});
  // Run up to the first wait now.
  RunRoutine(h);
}

void Engine::StopRoutines(const Component& owner) {
  for (auto& r : routines_)
    if (r.owner == &owner && r.handle) {
      // A routine that stops itself (say, by destroying its own object) is still running:
      // its frame goes only once it has returned to the engine.
      if (std::find(running_.begin(), running_.end(), r.handle) != running_.end()) stopped_.push_back(r.handle);
      else r.handle.destroy();
      // Only emptied, not erased, since Resume may be walking routines_ at this moment; Resume and
      // FlushDestroyed sweep out empty entries.
      r.handle = {};
    }
}

void Engine::RunRoutine(Routine::Handle h) {
  running_.push_back(h);
  h.resume();
  running_.pop_back();
  // Must come before the h.done() test: StopRoutines has already emptied this routine's entry, so
  // its frame is freed here and the handle must not be used again.
  if (auto it = std::find(stopped_.begin(), stopped_.end(), h); it != stopped_.end()) {
    stopped_.erase(it);
    h.destroy();
    return;
  }
  // The entry may have moved while it ran (it started others); find it by handle.
  if (h.done())
    for (auto& r : routines_)
      if (r.handle == h) {
        h.destroy();
        r.handle = {};
        return;
      }
}

void Engine::ResumeEntry(RoutineEntry& entry) {
  // Copied because the routine may start others, which can reallocate routines_ and leave the
  // entry reference dangling.
  Routine::Handle h = entry.handle;
  h.promise().wait = WaitKind::None;
  RunRoutine(h);
}

// The ScaledSeconds pass serves both timed waits and next-frame waits; the EndOfFrame pass serves
// its own kind alone. With 0.03 seconds remaining and frames of 0.02, a timed wait drops to 0.01,
// then to -0.01, and resumes on the second frame. At a time scale of 0 scaled waits stand still
// while unscaled ones count down.
void Engine::Resume(WaitKind kind) {
  // Fixed up front: routines started during this pass have already run to their first wait and
  // must not be resumed again in it.
  size_t count = routines_.size();
  for (size_t i = 0; i < count && i < routines_.size(); ++i) {
    RoutineEntry& r = routines_[i];
    if (!r.handle) continue;
    auto& p = r.handle.promise();
    bool ready = false;
    switch (p.wait) {
      case WaitKind::ScaledSeconds:
        if (kind == WaitKind::ScaledSeconds) {
          p.remaining -= time_.deltaTime;
          ready = p.remaining <= 0;
        }
        break;
      case WaitKind::UnscaledSeconds:
        if (kind == WaitKind::ScaledSeconds) {
          p.remaining -= time_.unscaledDeltaTime;
          ready = p.remaining <= 0;
        }
        break;
      case WaitKind::NextFrame:
      case WaitKind::None: ready = kind == WaitKind::ScaledSeconds; break;
      case WaitKind::EndOfFrame: ready = kind == WaitKind::EndOfFrame; break;
    }
    if (ready) ResumeEntry(routines_[i]);
  }
  std::erase_if(routines_, [](const RoutineEntry& r) { return !r.handle; });
}

void Engine::FixedStep() {
  time_.inFixedStep = true;
  float savedDelta = time_.deltaTime;
  // FixedUpdate and the contact callbacks read the fixed step as deltaTime; the frame's own value
  // is put back for Update.
  time_.deltaTime = time_.fixedDeltaTime;
  ForEachLiveComponent(fixedUpdates_, Component::kFixedUpdateHook, [](Component& c) { c.FixedUpdate(); });
  if (physics_) {
    physics_->Step(time_.fixedDeltaTime);
    physics_->DeliverContacts();
  }
  time_.deltaTime = savedDelta;
  time_.inFixedStep = false;
}

void Engine::Frame(float realSeconds) {
  inFrame_ = true;
  realSeconds = std::max(0.0f, realSeconds);
  time_.unscaledDeltaTime = realSeconds;
  time_.unscaledTime += realSeconds;
  time_.deltaTime = realSeconds * time_.timeScale;
  time_.time += time_.deltaTime;
  // The first frame is taken as it is, then each new one weighs a fifth: 0.016 followed by 0.026
  // gives 0.0128 + 0.0052 = 0.018.
  smoothDelta_ = time_.frameCount == 0 ? time_.deltaTime : smoothDelta_ * 0.8f + time_.deltaTime * 0.2f;
  time_.smoothDeltaTime = smoothDelta_;
  ++time_.frameCount;

  if (inputHook_) inputHook_();
  RunStarts();
  // At a time scale of 0 no fixed step runs, but Update and LateUpdate still do, with a deltaTime
  // of 0.
  if (time_.timeScale > 0) {
    accumulator_ += time_.deltaTime;
    int steps = 0;
    // The small tolerance grants a step when float rounding leaves the sum a hair short. At 60 Hz
    // a frame of 0.04 seconds takes two steps and carries about 0.0067 over to the next.
    while (accumulator_ + 1e-6f >= time_.fixedDeltaTime && steps < config_.maxStepsPerFrame) {
      accumulator_ -= time_.fixedDeltaTime;
      FixedStep();
      ++steps;
      RunStarts();
    }
    // Drops the backlog of a slow frame: 0.2 seconds at 60 Hz take four steps and leave about
    // 0.133, cut here to one step of 0.0167. The next frame then owes one extra step, not eight.
    if (steps == config_.maxStepsPerFrame) accumulator_ = std::min(accumulator_, time_.fixedDeltaTime);
  }
  ForEachLiveComponent(updates_, Component::kUpdateHook, [](Component& c) { c.Update(); });
  Resume(WaitKind::ScaledSeconds);
  RunStarts();
  ForEachLiveComponent(lateUpdates_, Component::kLateUpdateHook, [](Component& c) { c.LateUpdate(); });
  if (renderHook_) renderHook_();
  Resume(WaitKind::EndOfFrame);
  FlushDestroyed();
  // DoLoadScene runs the end-of-frame hooks itself, so the other branch runs them just for frames
  // without a load.
  if (loadPending_) {
    loadPending_ = false;
    DoLoadScene(pendingScene_);
  } else {
    for (auto& hook : endOfFrameHooks_) hook();
  }
  inFrame_ = false;
}

// Inside a frame, or inside another Dispatch, it merely calls f and leaves the requested work to
// the outer one's end.
void Engine::Dispatch(const std::function<void()>& f) {
  if (inFrame_) {
    f();
    return;
  }
  inFrame_ = true;
  f();
  FlushDestroyed();
  inFrame_ = false;
  if (loadPending_) {
    loadPending_ = false;
    DoLoadScene(pendingScene_);
  }
}

// The quit flag is tested between frames, so the frame that asks to quit still runs to its end.
void Engine::RunFrames(int frames, float frameSeconds) {
  for (int i = 0; i < frames && !quitRequested_; ++i) Frame(frameSeconds);
}

void Engine::SetApplicationPaused(bool paused) {
  for (size_t i = 0; i < components_.size(); ++i)
    if (components_[i]->isActiveAndEnabled()) components_[i]->OnApplicationPause(paused);
  // Pausing runs the end-of-frame hooks at once, so their work does not wait for a next frame that
  // may be long in coming.
  if (paused)
    for (auto& hook : endOfFrameHooks_) hook();
}

void Engine::SetApplicationFocus(bool focused) {
  for (size_t i = 0; i < components_.size(); ++i)
    if (components_[i]->isActiveAndEnabled()) components_[i]->OnApplicationFocus(focused);
}

// Works in two parts: components removed from living objects go first, then destroyed objects with
// all they own. Each part is skipped unless its flag was raised.
void Engine::FlushDestroyed() {
  if (deadComponents_) {
    deadComponents_ = false;
    for (auto& o : objects_)
      if (!o->destroyed_)
        std::erase_if(o->components_, [&](const std::unique_ptr<Component>& c) {
          if (!c->dead_) return false;
          for (auto* list : {&components_, &unstarted_, &fixedUpdates_, &updates_, &lateUpdates_})
            std::erase(*list, c.get());
          return true;
        });
  }
  if (!destroyPending_) return;
  destroyPending_ = false;
  // OnDestroy first, then detach from physics, then free.
  for (auto& o : objects_)
    if (o->destroyed_)
      for (auto& c : o->components_)
        if (!c->dead_) o->DestroyComponent(c.get());
  if (physics_) physics_->ForgetDestroyed();
  // A surviving parent must drop its raw child pointer; a destroyed parent goes in the same flush
  // and needs no repair.
  for (auto& o : objects_)
    if (o->destroyed_ && o->parent_ && !o->parent_->destroyed_) std::erase(o->parent_->children_, o.get());
  // Reads the owner through the component, so these lists have to be cleaned while the destroyed
  // objects still exist.
  auto gone = [](Component* c) { return c->dead_ || c->owner_->destroyed_; };
  for (auto* list : {&components_, &unstarted_, &fixedUpdates_, &updates_, &lateUpdates_}) std::erase_if(*list, gone);
  for (auto& o : objects_)
    if (o->destroyed_) {
      names_.Remove(o->name_, o.get());
      tags_.Remove(o->tag_, o.get());
    }
  std::erase_if(routines_, [](const RoutineEntry& r) { return !r.handle; });
  std::erase_if(keepAlive_, [](SceneObject* o) { return o->destroyed_; });
  // Frees the objects last, since the steps above still read their names, tags and flags.
  std::erase_if(objects_, [](const std::unique_ptr<SceneObject>& o) { return o->destroyed_; });
}

}  // namespace yokus
