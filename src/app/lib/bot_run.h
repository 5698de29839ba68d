#pragma once
// One level driven by the autopilot from its start to its end, and the line that reports it.
#include <optional>
#include <string>

namespace yokus {

class Engine;
class GameSession;

struct BotLimits {
  // Simulated time before the run counts as timed out: when unset, 150 s, longer on the cargo
  // world's long roads. A car that gets nowhere for 45 s times out then.
  std::optional<float> seconds;
  // Stops after this many frames, as the user asked (--frames): a level that has not ended
  // by then is reported running, not timed out.
  std::optional<int> frames;
  bool verbose = false;  // write the autopilot's reasons to the log
};

struct BotResult {
  int world = 0, level = 0;
  std::string state;  // "won", "failed" or "running"
  std::string cause;  // why it failed: "head", "lost wheel", "ground watchdog, fell", "cargo lost", "time-out", …
  float seconds = 0;  // simulated time
  float distance = 0; // x driven from the start
};

// Lets the autopilot drive the level that was just opened in `session` (GameSession::OpenLevel).
BotResult RunBot(GameSession& session, const BotLimits& limits);
// What ended a failed level, read from the scene.
std::string FailureCause(Engine& engine);
// "world 0 level 1: won, 21.3 s, 243.1 m"; a failure names its cause in brackets.
std::string FormatBotResult(const BotResult& r);
// Worlds 4 to 6 run on until the car is stopped; the others end at their finish.
bool IsScoredWorld(int world);

}  // namespace yokus
