/*
 * Feeds the steps of a replay to the engine and the input overrides in recorded order.
 * Construction applies the steps up to the first frame; then each frame takes PrepareFrame,
 * DeliverInFrameEvents and FrameDone, which reads on once a frames step is used up. Queued step
 * pointers lead into replay_, whose steps must stay unchanged.
 */
#include "replay/replay_player.h"

#include "platform/core/engine.h"
#include "platform/core/scene_object.h"
#include "platform/input/input.h"
#include "platform/ui/ui.h"

namespace yokus {

ReplayPlayer::ReplayPlayer(Engine& engine, Input& input, Replay replay)
    : engine_(engine), input_(input), replay_(std::move(replay)) {
  // The same neutral keys ReplayRecorder::Begin starts from: only changes from them are recorded.
  input_.SetAxisOverride(kHorizontalAxis, 0.0f);
  input_.SetBackOverride(false);
  Advance();
}

ReplayPlayer::~ReplayPlayer() {
  input_.SetAxisOverride(kHorizontalAxis, std::nullopt);
  input_.SetBackOverride(std::nullopt);
}

void ReplayPlayer::Advance() {
  // A frames step with count 120 stops the loop until 120 FrameDone calls bring framesLeft_ back
  // to 0.
  while (framesLeft_ == 0 && !finished_) {
    if (next_ >= replay_.steps.size()) {
      finished_ = true;
      return;
    }
    const ReplayStep& s = replay_.steps[next_++];
    switch (s.kind) {
      case ReplayStep::Kind::Frames:
        framesLeft_ = s.count;
        frameSeconds_ = s.seconds;
        break;
      case ReplayStep::Kind::Axis: input_.SetAxisOverride(kHorizontalAxis, s.axis); break;
      case ReplayStep::Kind::Back: input_.SetBackOverride(s.back); break;
      case ReplayStep::Kind::Button:
        if (s.inFrame) inFrame_.push_back(&s);
        else engine_.Dispatch([this, &s] { Deliver(s); });
        break;
    }
    if (!error_.empty()) finished_ = true;
  }
}

float ReplayPlayer::PrepareFrame() { return frameSeconds_; }

void ReplayPlayer::DeliverInFrameEvents() {
  for (const ReplayStep* s : inFrame_) Deliver(*s);
  inFrame_.clear();
}

void ReplayPlayer::FrameDone() {
  // Cleared before Advance, which queues the coming frame's events here.
  inFrame_.clear();
  ++frame_;
  --framesLeft_;
  Advance();
}

void ReplayPlayer::Deliver(const ReplayStep& s) {
  // Inactive objects count too, as in ReplayRecorder::Heard, so an index means the same object.
  std::vector<SceneObject*> named = engine_.FindAllNamed(s.name, true);
  UiButton* button = s.index < static_cast<int>(named.size()) ? named[s.index]->GetComponent<UiButton>() : nullptr;
  if (!button) {
    if (error_.empty())
      error_ = "frame " + std::to_string(frame_) + ": the scene has no button \"" + s.name + "\" (number " +
               std::to_string(s.index) + ") for the recorded input";
    return;
  }
  switch (s.action) {
    case ReplayButtonAction::Press: button->PointerDown(); break;
    case ReplayButtonAction::Release: button->PointerUp(false); break;
    case ReplayButtonAction::ReleaseOver: button->PointerUp(true); break;
    case ReplayButtonAction::Click: button->Click(); break;
  }
}

}  // namespace yokus
