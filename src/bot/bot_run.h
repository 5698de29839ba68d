#pragma once
// One level driven by the autopilot from its start to its end, and the line that reports it.
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "game/scored_worlds.h"

namespace yokus {

class Autopilot;
class Engine;
class GameSession;

struct BotLimits {
  // Simulated time before the run counts as timed out: when unset, 150 s, longer on the cargo
  // world's long roads, and the goal of a scored world. A car that gets nowhere for 45 s
  // times out then, except in the arena, where the car never goes far.
  std::optional<float> seconds;
  // Stops after this many frames, as the user asked (--frames): a level that has not ended
  // by then is reported running, not timed out.
  std::optional<int> frames;
  bool verbose = false;  // write the autopilot's reasons to the log
  // Called after every frame with the number of frames run so far (a soak counts with it).
  std::function<void(int frames)> afterFrame;
};

struct BotResult {
  int world = 0, level = 0;
  std::string state;   // "won", "failed" or "running"
  std::string cause;   // why it failed: "head", "lost wheel", "ground watchdog, fell", "cargo lost", "time-out", …
  float seconds = 0;   // simulated time
  float distance = 0;  // x driven from the start
  int score = 0;       // the arena's wheels dodged
};

// The autopilot's drive of the level just opened in `session`, a frame at a time, for a tool
// that must not wait for the whole run (the editor's verdict steps it a little each frame).
class BotDrive {
 public:
  BotDrive(GameSession& session, const BotLimits& limits);
  ~BotDrive();
  // Drives one frame; false once the run is over: decided, out of time, or stuck.
  bool Step();
  // The run so far; whole once Step returned false.
  const BotResult& result() const { return result_; }
  float secondsDriven() const;
  // The car got nowhere for a long while (the run ended as a time-out).
  bool stuck() const { return stuck_; }

 private:
  void Finish();

  GameSession& session_;
  bool verbose_;
  std::optional<int> frameLimit_;  // a run stopped here is still running, not timed out
  std::function<void(int frames)> afterFrame_;
  std::unique_ptr<Autopilot> bot_;
  BotResult result_;
  int limit_ = 0, frames_ = 0, framesSinceProgress_ = 0;
  float startX_ = 0, farthest_ = -1e9f;
  bool started_ = false, stuck_ = false, over_ = false;
  std::string lastReason_;
};

// Lets the autopilot drive the level that was just opened in `session` (GameSession::OpenLevel).
BotResult RunBot(GameSession& session, const BotLimits& limits);
// What ended a failed level, read from the scene.
std::string FailureCause(Engine& engine);
// "world 0 level 1: won, 21.3 s, 243.1 m"; a failure names its cause in brackets; the arena
// adds its score.
std::string FormatBotResult(const BotResult& r);
// How long the autopilot means to last in a scored world, in simulated seconds.
float ScoredWorldGoalSeconds(int world);

}  // namespace yokus
