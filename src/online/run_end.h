#pragma once
// The moment a scored run (worlds 4 to 6) ends: the score the run itself left in the store
// ("Level"⟨w⟩"Skor": wheels dodged in world 4, distance in worlds 5 and 6), where the car
// stood, and the frame. The game takes it when it posts a run, the score server when it
// plays the run again, both at the end of the same frame, so both read the same values.
#include <cstdint>
#include <memory>
#include <optional>

#include "replay/replay_format.h"

namespace yokus {

class GameSession;

struct RunEnd {
  int world = 0;
  long long score = 0;
  ReplayResult result;
  int64_t frame = 0;  // the engine's frame count at the end of the frame the run ended in
};

class RunEndWatch {
 public:
  // Watches every level run of `session` from now on; a new scene starts a new watch.
  explicit RunEndWatch(GameSession& session);
  const std::optional<RunEnd>& end() const;

 private:
  struct State;
  std::shared_ptr<State> state_;  // shared with the engine's hooks, which outlive no engine
};

}  // namespace yokus
