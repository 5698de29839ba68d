#pragma once
// Resumable routines: a component method written as a coroutine that waits scaled
// seconds, unscaled seconds, the next frame or the end of the frame, e.g.
//   Routine Panel::Close() { co_await WaitSeconds{0.3f}; gameObject().SetActive(false); }
#include <coroutine>
#include <exception>

namespace yokus {

enum class WaitKind { None, NextFrame, ScaledSeconds, UnscaledSeconds, EndOfFrame };

struct RoutinePromise;

class Routine {
 public:
  using promise_type = RoutinePromise;
  using Handle = std::coroutine_handle<RoutinePromise>;

  Routine() = default;
  explicit Routine(Handle h) : handle_(h) {}
  Routine(Routine&& other) noexcept : handle_(other.handle_) { other.handle_ = {}; }
  Routine& operator=(Routine&& other) noexcept {
    if (this != &other) {
      Reset();
      handle_ = other.handle_;
      other.handle_ = {};
    }
    return *this;
  }
  Routine(const Routine&) = delete;
  Routine& operator=(const Routine&) = delete;
  ~Routine() { Reset(); }

  Handle Release() {
    Handle h = handle_;
    handle_ = {};
    return h;
  }

 private:
  void Reset() {
    if (handle_) handle_.destroy();
    handle_ = {};
  }
  Handle handle_;
};

struct RoutinePromise {
  WaitKind wait = WaitKind::None;
  float remaining = 0;

  Routine get_return_object() { return Routine(Routine::Handle::from_promise(*this)); }
  std::suspend_always initial_suspend() noexcept { return {}; }
  std::suspend_always final_suspend() noexcept { return {}; }
  void return_void() {}
  void unhandled_exception() { std::terminate(); }
};

// Awaitables. Each records what the routine waits for; the engine resumes it then.
template <WaitKind K>
struct WaitFor {
  float seconds = 0;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) const noexcept {
    h.promise().wait = K;
    h.promise().remaining = seconds;
  }
  void await_resume() const noexcept {}
};

using WaitSeconds = WaitFor<WaitKind::ScaledSeconds>;
using WaitSecondsRealtime = WaitFor<WaitKind::UnscaledSeconds>;
using WaitNextFrame = WaitFor<WaitKind::NextFrame>;
using WaitEndOfFrame = WaitFor<WaitKind::EndOfFrame>;

}  // namespace yokus
