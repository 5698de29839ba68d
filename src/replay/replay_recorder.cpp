/*
 * Turns button events and per-frame key states into replay steps. A frame is open between
 * FrameStarting and FrameEnded; inputs wait in pending_ and move into run_ when a frame ends, so
 * run_ holds whole frames only. Nothing is recorded before Begin.
 */
#include "replay/replay_recorder.h"

#include <algorithm>

#include "platform/core/engine.h"
#include "platform/core/scene_object.h"

namespace yokus {

namespace {

ReplayButtonAction ReplayActionOf(ButtonJournal::Action a) {
  switch (a) {
    case ButtonJournal::Action::Press: return ReplayButtonAction::Press;
    case ButtonJournal::Action::Release: return ReplayButtonAction::Release;
    case ButtonJournal::Action::ReleaseOver: return ReplayButtonAction::ReleaseOver;
    case ButtonJournal::Action::Click: return ReplayButtonAction::Click;
  }
  return ReplayButtonAction::Click;
}

}  // namespace

void ReplayRecorder::Begin(std::string scene, uint64_t seed, std::vector<StoreRow> store) {
  run_ = Replay{};
  run_.seed = seed;
  run_.scene = std::move(scene);
  run_.store = std::move(store);
  pending_.clear();
  recording_ = true;
  // A run begun in the middle of a frame skips that frame's end: FrameEnded returns early until
  // the next FrameStarting.
  frameOpen_ = false;
  axis_ = 0;
  back_ = false;
}

void ReplayRecorder::FrameStarting(float seconds, float axis, bool back) {
  if (!recording_) return;
  frameOpen_ = true;
  frameSeconds_ = seconds;
  if (axis != axis_) pending_.push_back(AxisStep(axis_ = axis));
  if (back != back_) pending_.push_back(BackStep(back_ = back));
}

void ReplayRecorder::FrameEnded() {
  if (!recording_ || !frameOpen_) return;
  frameOpen_ = false;
  std::vector<ReplayStep>& steps = run_.steps;
  // Three equal frames without input make one step with count 3; a press before the fourth adds a
  // button step and a new frames step with count 1. Lengths are compared exactly, since playback
  // repeats one length for the whole step.
  if (pending_.empty() && !steps.empty() && steps.back().kind == ReplayStep::Kind::Frames &&
      steps.back().seconds == frameSeconds_) {
    ++steps.back().count;
    return;
  }
  steps.insert(steps.end(), std::make_move_iterator(pending_.begin()), std::make_move_iterator(pending_.end()));
  pending_.clear();
  steps.push_back(FramesStep(frameSeconds_, 1));
}

void ReplayRecorder::Heard(Action action, UiButton& button) {
  if (!recording_) return;
  const SceneObject& object = button.gameObject();
  // The index is the place in this list, which the player builds again by the same call.
  std::vector<SceneObject*> named = engine_.FindAllNamed(object.name(), true);
  auto at = std::find(named.begin(), named.end(), &object);
  if (at == named.end()) return;  // already being destroyed: it can take nothing
  // Heard while a frame runs: in its input step.
  pending_.push_back(
      ButtonStep(ReplayActionOf(action), frameOpen_, static_cast<int>(at - named.begin()), object.name()));
}

}  // namespace yokus
