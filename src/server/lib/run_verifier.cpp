/*
 * Judges a posted run by replaying it and comparing the outcome with the claim. VerifyRun goes
 * from cheap to dear: version, format, level, length and the presence of a result are settled from
 * the claim alone, and only then is a headless session built and driven frame by frame. After
 * play, the car must stand where the recording says, the run must have ended, and its score must
 * equal the claim. The first check that fails returns the verdict.
 */
#include "server/lib/run_verifier.h"

#include <cstdio>

#include "game/game_version.h"
#include "game/store_keys.h"
#include "online/run_end.h"
#include "replay/replay_format.h"
#include "scenes/scenes.h"
#include "services/gpgs_ids.h"
#include "session/game_session.h"

namespace yokus::server {
namespace {

// `ranked` stays false and `score` 0. The reason is cut at its first colon later, so a code must
// not hold one.
Verdict Rejected(const char* code, const std::string& what, double seconds = 0) {
  Verdict v;
  v.reason = std::string(code) + ": " + what;
  v.simulatedSeconds = seconds;
  return v;
}

// Nine significant digits tell any two different floats apart, so even a last-bit mismatch shows
// in the message.
std::string Number(float v) {
  char text[32];
  std::snprintf(text, sizeof text, "%.9g", static_cast<double>(v));
  return text;
}

std::string Where(const ReplayResult& r) { return "x=" + Number(r.x) + " y=" + Number(r.y) + " " + r.state; }

// The saved value `key` the run started from, or `fallback`.
template <class T>
T Started(const Replay& replay, std::string_view key, T fallback) {
  // A row whose value has another type is passed over, so it counts like an absent key.
  for (const StoreRow& row : replay.store)
    if (row.key == key)
      if (auto* v = std::get_if<T>(&row.value)) return *v;
  return fallback;
}

// What the game would have played: the board's world and its one level, chosen from the menu.
std::string OtherLevel(const Replay& replay, int world) {
  if (replay.scene != kSceneLevel) return "the run was played in the scene \"" + replay.scene + "\"";
  int played = Started(replay, keys::hangidunya, 0);
  // The level is kept per world, so its key can be formed only after the world is read.
  int level = Started(replay, keys::Formed(keys::hangilevel, played), 1);
  if (played != world || level != 1)
    return "the run is of world " + std::to_string(played) + " level " + std::to_string(level) +
           "; the board is world " + std::to_string(world) + "'s";
  if (Started<std::string>(replay, keys::Anasayfami, "") != keys::hayir)
    return "the run did not start as a chosen level";
  return "";
}

double RunSeconds(const Replay& replay) {
  double seconds = 0;
  // A step stands for `count` equal frames: 50 frames of 0.02 s add 1 s.
  for (const ReplayStep& s : replay.steps)
    if (s.kind == ReplayStep::Kind::Frames) seconds += static_cast<double>(s.seconds) * s.count;
  return seconds;
}

}  // namespace

// Without a colon `find` gives npos and the whole text comes back, so an empty reason stays empty.
std::string ReasonCode(const std::string& reason) { return reason.substr(0, reason.find(':')); }

Verdict VerifyRun(const RunClaim& claim, const VerifyLimits& limits) {
  if (claim.version != kGameVersion)
    return Rejected(reason::kVersion, "the run was played on version " + claim.version + ", this server plays " +
                                          std::string(kGameVersion));
  ReplayParse parsed = ParseReplay(claim.replay);
  if (!parsed.error.empty()) return Rejected(reason::kUnreadable, parsed.error);
  const Replay& replay = parsed.replay;
  const int world = WorldOfBoard(claim.board);
  if (std::string why = OtherLevel(replay, world); !why.empty()) return Rejected(reason::kOtherLevel, why);
  const double seconds = RunSeconds(replay);
  // Frames of no length cost as much to play as long ones: their number is bounded too.
  if (static_cast<double>(ReplayFrameCount(replay)) > limits.maxRunSeconds * kMostFramesPerSecond)
    return Rejected(reason::kTooLong,
                    "the run has " + std::to_string(ReplayFrameCount(replay)) + " frames; this server plays up to " +
                        std::to_string(static_cast<long long>(kMostFramesPerSecond)) + " a second of its longest run");
  if (seconds > limits.maxRunSeconds)
    return Rejected(reason::kTooLong, "the run is " + std::to_string(static_cast<long long>(seconds)) +
                                          " s long; this server plays runs of up to " +
                                          std::to_string(static_cast<long long>(limits.maxRunSeconds)) + " s");
  // Must come before play: `*replay.result` is read below without another check.
  if (!replay.result) return Rejected(reason::kResult, "the replay does not say where the run ended");

  SessionConfig config;
  config.headless = true;
  config.assetDir = limits.assetDir;
  GameSession session(config);
  RunEndWatch watch(session);
  session.Watch(replay);
  const int64_t frames = ReplayFrameCount(replay);
  // Allows one call more than there are frames (3 frames, up to 4 calls), and the bound ends the
  // loop even if the session goes on watching. From here on rejections carry the seconds, as a
  // session has run.
  for (int64_t i = 0; i <= frames && session.Watching(); ++i) session.Frame(GameSession::kFrameSeconds);
  if (!session.watchError().empty()) return Rejected(reason::kUnplayable, session.watchError(), seconds);

  CarState car = session.Car();
  ReplayResult played{car.x, car.y, car.state};
  const ReplayResult& recorded = *replay.result;
  // Floats are compared exactly, with no tolerance: a replay that drifts by the smallest step is
  // refused.
  if (!car.exists || played.x != recorded.x || played.y != recorded.y || played.state != recorded.state)
    return Rejected(reason::kResult,
                    "the recording ended at " + Where(recorded) + ", played again it ends at " + Where(played),
                    seconds);
  const std::optional<RunEnd>& end = watch.end();
  if (!end) return Rejected(reason::kNotEnded, "the run was still going when its recording stopped", seconds);
  if (end->score != claim.score)
    return Rejected(reason::kScore,
                    "the run scored " + std::to_string(end->score) + ", the post claims " + std::to_string(claim.score),
                    seconds);
  Verdict v;
  v.ranked = true;
  v.score = end->score;
  v.simulatedSeconds = seconds;
  return v;
}

}  // namespace yokus::server
