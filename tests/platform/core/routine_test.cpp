/*
 * Checks routines, which are coroutines owned by a component and resumed by the engine as frames
 * pass. StartRoutine runs the body up to its first wait, and later frames carry it on once the
 * wait is over. The tests record events in the component and choose frame counts clearly before or
 * after a wait's end, so rounding in the summed frame times does not matter.
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/core/engine.h"

namespace yokus {
namespace {

constexpr float kFrame = 1.0f / 60.0f;

struct Waiter : Component {
  std::vector<std::string> events;
  Routine WaitThenMark(float seconds) {
    events.push_back("begin");
    // Counts scaled time, so it stands still while timeScale is 0.
    co_await WaitSeconds{seconds};
    events.push_back("after wait");
    co_await WaitEndOfFrame{};
    events.push_back("end of frame");
  }
  Routine Realtime(float seconds) {
    co_await WaitSecondsRealtime{seconds};
    events.push_back("realtime");
  }
};

TEST(Routines, RunToFirstWaitAtOnceThenResumeAfterScaledTime) {
  Engine engine;
  auto* w = engine.CreateObject("W")->AddComponent<Waiter>();
  w->StartRoutine(w->WaitThenMark(0.3f));
  EXPECT_EQ(w->events, std::vector<std::string>{"begin"});
  engine.RunFrames(17, kFrame);  // 0.283 s
  EXPECT_EQ(w->events.size(), 1u);
  // 19 frames make 0.317 s. The limit of 0.3 s falls on frame 18, where rounding could go either
  // way, so the test steps past it.
  engine.RunFrames(2, kFrame);
  EXPECT_EQ(w->events, (std::vector<std::string>{"begin", "after wait", "end of frame"}));
}

TEST(Routines, ScaledWaitsStopAtTimeScaleZeroRealtimeOnesDoNot) {
  Engine engine;
  auto* w = engine.CreateObject("W")->AddComponent<Waiter>();
  engine.time().timeScale = 0;
  w->StartRoutine(w->WaitThenMark(0.1f));
  w->StartRoutine(w->Realtime(0.1f));
  // 30 frames pass 0.5 s of unscaled time. The realtime wait must count the frame times handed in,
  // as the loop itself finishes far sooner than that.
  engine.RunFrames(30, kFrame);
  EXPECT_EQ(w->events, (std::vector<std::string>{"begin", "realtime"}));
  engine.time().timeScale = 1;
  engine.RunFrames(10, kFrame);
  EXPECT_EQ(w->events.back(), "end of frame");
}

TEST(Routines, StopWhenTheirObjectIsDestroyedOrSwitchedOff) {
  Engine engine;
  auto* a = engine.CreateObject("A")->AddComponent<Waiter>();
  auto* b = engine.CreateObject("B")->AddComponent<Waiter>();
  a->StartRoutine(a->WaitThenMark(0.1f));
  b->StartRoutine(b->WaitThenMark(0.1f));
  engine.Destroy(&a->gameObject());
  b->gameObject().SetActive(false);
  engine.RunFrames(20, kFrame);
  EXPECT_EQ(engine.FindIncludingInactive("A"), nullptr);
  // 20 frames are 0.333 s, well past the 0.1 s wait, so b's routine was stopped and not merely
  // late. Nothing is read through a, whose object is destroyed.
  EXPECT_EQ(b->events, std::vector<std::string>{"begin"});
}

TEST(Routines, SeveralAtOnceEachKeepsItsOwnState) {
  Engine engine;
  auto* w = engine.CreateObject("W")->AddComponent<Waiter>();
  w->StartRoutine(w->WaitThenMark(0.5f));
  w->StartRoutine(w->WaitThenMark(0.1f));
  // After 10 frames, 0.167 s, only the 0.1 s wait is over; after 40, 0.667 s, both are. The later
  // routine overtakes the earlier one.
  engine.RunFrames(10, kFrame);
  EXPECT_EQ(std::count(w->events.begin(), w->events.end(), "after wait"), 1);
  engine.RunFrames(30, kFrame);
  EXPECT_EQ(std::count(w->events.begin(), w->events.end(), "after wait"), 2);
}

}  // namespace
}  // namespace yokus

namespace yokus {
namespace {

struct SelfRemover : Component {
  bool after = false;
  Routine WaitThenGo() {
    co_await WaitSeconds{0.1f};
    // The component and this coroutine must both outlive the call, because the body goes on using
    // them until it returns.
    engine().Destroy(&gameObject());
    // Switching an object off stops its routines, so this also tries to stop the one that is
    // running now.
    gameObject().SetActive(false);
    after = true;  // still running, in its own frame
  }
};

TEST(Routines, ARoutineMayDestroyItsOwnObject) {
  Engine engine;
  auto* r = engine.CreateObject("Teker")->AddComponent<SelfRemover>();
  bool* after = &r->after;
  (void)after;
  r->StartRoutine(r->WaitThenGo());
  engine.RunFrames(20, kFrame);
  EXPECT_EQ(engine.FindIncludingInactive("Teker"), nullptr);
}

}  // namespace
}  // namespace yokus
