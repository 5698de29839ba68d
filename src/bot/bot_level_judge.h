#pragma once
// The editor's verdict by the autopilot: the level is played in a game session of its own,
// headless and in memory, a few hundred frames each frame of the game that asked.
#include <filesystem>
#include <memory>
#include <optional>

#include "editor/level_judge.h"
#include "replay/replay_format.h"
#include "session/game_session.h"

namespace yokus {

class BotDrive;

class BotLevelJudge : public LevelJudge, public SessionPart {
 public:
  // `host` is the game that asks: it watches the verdict's run. `framesPerCall` bounds what
  // one Advance drives.
  BotLevelJudge(GameSession& host, std::filesystem::path assetDir, int framesPerCall = 300);
  ~BotLevelJudge() override;

  void Judge(const std::string& description) override;
  bool Judging() const override { return drive_ != nullptr; }
  float SecondsDriven() const override;
  const std::optional<LevelVerdict>& Verdict() const override { return verdict_; }
  void WatchVerdictRun() override;

  // Drives the judging under way on by up to `framesPerCall` frames (the host calls it once a
  // frame). Returns true while judging goes on.
  bool Advance();
  // Judges at once, to the end (the command line).
  LevelVerdict JudgeNow(const std::string& description);

 private:
  void Conclude();

  GameSession& host_;
  std::filesystem::path assetDir_;
  int framesPerCall_;
  std::unique_ptr<GameSession> session_;
  std::unique_ptr<BotDrive> drive_;
  std::optional<LevelVerdict> verdict_;
  std::optional<Replay> run_;
};

// The verdict in one line for the command line: "finished in 16.2 s", "not finished: ... at
// x 123.4", "unsure: ...".
std::string FormatVerdict(const LevelVerdict& verdict);

// Gives `session` the autopilot as its editor's judge, advanced at the end of every frame.
void AttachLevelJudge(GameSession& session, const std::filesystem::path& assetDir);

}  // namespace yokus
