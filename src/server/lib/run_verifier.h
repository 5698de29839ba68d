#pragma once
// Plays a posted run again with the game's own code, headless, and says whether it earned
// the score it claims on the board it was posted to.
#include <filesystem>
#include <string>

namespace yokus::server {

// More frames a second than any display shows: a recording with more is refused unplayed.
inline constexpr double kMostFramesPerSecond = 1000;

struct VerifyLimits {
  std::filesystem::path assetDir;  // the game's generated pictures (fitted colliders use their size)
  double maxRunSeconds = 1200;     // longer recordings are refused unplayed
};

struct RunClaim {
  std::string board;
  long long score = 0;
  std::string version;
  std::string replay;  // the replay text
};

struct Verdict {
  bool ranked = false;
  long long score = 0;          // the run's own score, when it was played to its end
  std::string reason;           // rejected: "code: what was found"
  double simulatedSeconds = 0;  // how much game time was played
};

// Stable reason codes of rejected runs.
namespace reason {
inline constexpr const char* kVersion = "version_mismatch";
inline constexpr const char* kUnreadable = "replay_unreadable";
inline constexpr const char* kOtherLevel = "other_level";
inline constexpr const char* kTooLong = "replay_too_long";
inline constexpr const char* kUnplayable = "replay_unplayable";
inline constexpr const char* kNotEnded = "run_not_ended";
inline constexpr const char* kResult = "result_mismatch";
inline constexpr const char* kScore = "score_mismatch";
}  // namespace reason

Verdict VerifyRun(const RunClaim& claim, const VerifyLimits& limits);

// The code part of a reason ("score_mismatch: …" → "score_mismatch").
std::string ReasonCode(const std::string& reason);

}  // namespace yokus::server
