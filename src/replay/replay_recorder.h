#pragma once
// Records a level run as it is played: the frames, the buttons pressed from outside the game
// and the keys the game reads, so the run can be played again exactly.
#include <optional>
#include <vector>

#include "platform/ui/ui.h"
#include "replay/replay_format.h"

namespace yokus {

class Engine;

class ReplayRecorder : public ButtonJournal {
 public:
  explicit ReplayRecorder(Engine& engine) : engine_(engine) {}

  // A new run in `scene`, built with `seed` from the saved values `store`.
  void Begin(std::string scene, uint64_t seed, std::vector<StoreRow> store);
  void Stop() { recording_ = false; }
  bool recording() const { return recording_; }

  void FrameStarting(float seconds, float axis, bool back);
  void FrameEnded();
  void Heard(Action action, UiButton& button) override;

  // The run up to the last whole frame: what happens in the frame now running, or was
  // pressed since the last one, belongs to no frame yet and is left out.
  const Replay& run() const { return run_; }

 private:
  Engine& engine_;
  bool recording_ = false;
  bool frameOpen_ = false;
  float frameSeconds_ = 0;
  float axis_ = 0;
  bool back_ = false;
  Replay run_;
  std::vector<ReplayStep> pending_;
};

}  // namespace yokus
