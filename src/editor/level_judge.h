#pragma once
// Can the level being edited be finished at all? The application answers by letting the
// autopilot drive it out of sight, faster than real time, a little each frame, so the editor
// never freezes (an engine service; absent where no autopilot runs).
#include <optional>
#include <string>

#include "game/fail_cause.h"

namespace yokus {

struct LevelVerdict {
  enum class Kind { Finished, NotFinished, Unsure };
  Kind kind = Kind::Unsure;
  float seconds = 0;  // simulated: to the finish, to the end of the try, or the time allowed
  float x = 0;        // where the car was last
  // NotFinished: what ended the try (Unknown when the car got nowhere for a long while).
  FailCause cause = FailCause::Unknown;
  std::string causeWord;  // the same in the autopilot report's words ("head", "lost wheel", …)
};

class LevelJudge {
 public:
  virtual ~LevelJudge() = default;
  // Starts judging `description`, dropping any judging under way.
  virtual void Judge(const std::string& description) = 0;
  virtual bool Judging() const = 0;
  // Simulated seconds driven so far by the judging under way.
  virtual float SecondsDriven() const = 0;
  // The last verdict, once one was reached.
  virtual const std::optional<LevelVerdict>& Verdict() const = 0;
  // Plays the autopilot's try behind the last verdict, as a replay in the level scene.
  virtual void WatchVerdictRun() = 0;
};

}  // namespace yokus
