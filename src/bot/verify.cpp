/*
 * Has the bot play a list of levels and turns the outcomes into a text table, a summary and an
 * exit code. RunVerifyCommand reads the arguments, gets the world and level pairs from
 * VerifyLevels, plays each pair in its own GameSession and prints its row when the run ends. The
 * collected results then feed the summary, the timing and the exit code. Passed decides the row
 * mark and the summary count, but the exit code looks at MustWin instead, so the summary can count
 * failures while the command still returns 0.
 */
#include "bot/verify.h"

#include <charconv>
#include <chrono>
#include <cstdio>
#include <ostream>

#include "level/world_tables.h"
#include "platform/core/log.h"
#include "platform/core/quoted_input.h"
#include "session/game_session.h"

namespace yokus {

namespace {

constexpr int kWorldsDriven[] = {0, 1, 2, 3, 4, 5, 6};

int LevelsOf(int world) { return IsScoredWorld(world) ? 1 : LevelCountOfWorld(world); }

}  // namespace

// No world selects every entry of kWorldsDriven. A world outside that list matches none and gives
// an empty vector, which RunVerifyCommand relies on as its range check.
std::vector<std::pair<int, int>> VerifyLevels(std::optional<int> world) {
  std::vector<std::pair<int, int>> out;
  for (int w : kWorldsDriven) {
    if (world && *world != w) continue;
    for (int level = 1; level <= LevelsOf(w); ++level) out.push_back({w, level});
  }
  return out;
}

bool MustWin(int world) { return world == 0 || world == 1 || world == 3; }

bool Passed(const BotResult& r) {
  // One frame of slack: with a goal of 60 s, a run passes from 60 s minus one frame on.
  if (IsScoredWorld(r.world)) return r.seconds >= ScoredWorldGoalSeconds(r.world) - GameSession::kFrameSeconds;
  return r.state == "won";
}

std::string VerifySummary(const std::vector<BotResult>& results) {
  int passed = 0;
  for (const BotResult& r : results) passed += Passed(r);
  return std::to_string(passed) + " passed, " + std::to_string(results.size() - passed) + " failed";
}

std::string VerifyTiming(const std::vector<BotResult>& results, double wallSeconds) {
  double simulated = 0;
  for (const BotResult& r : results) simulated += r.seconds;
  char buf[160];
  std::snprintf(buf, sizeof buf, "%.0f simulated seconds in %.1f s of wall time (%.0f to 1)", simulated, wallSeconds,
                wallSeconds > 0 ? simulated / wallSeconds : 0.0);
  return buf;
}

std::string VerifyTableHeader() { return "world  level  result                     time  distance  score  goal"; }

std::string VerifyTableRow(const BotResult& r) {
  std::string state = r.cause.empty() ? r.state : r.state + " (" + r.cause + ")";
  // The arena scores wheels dodged; the other scored worlds score their distance.
  std::string score = r.world == 4             ? std::to_string(r.score)
                      : IsScoredWorld(r.world) ? std::to_string(static_cast<int>(r.distance))
                                               : "";
  char goal[32] = "won";
  if (IsScoredWorld(r.world)) std::snprintf(goal, sizeof goal, "%.0f s", ScoredWorldGoalSeconds(r.world));
  char buf[200];
  // The widths pad but do not cut, so a state with a long cause pushes the later columns of its
  // row to the right.
  std::snprintf(buf, sizeof buf, "%5d  %5d  %-22s %8.1f s %7.1f m %6s  %-7s%s", r.world, r.level, state.c_str(),
                r.seconds, r.distance, score.c_str(), goal, Passed(r) ? "" : "  <-");
  return buf;
}

// A run that is not won in a world outside MustWin leaves the code at 0, and so does an empty
// list.
int VerifyExitCode(const std::vector<BotResult>& results) {
  for (const BotResult& r : results)
    if (MustWin(r.world) && r.state != "won") return 1;
  return 0;
}

int RunVerifyCommand(const std::vector<std::string>& args, const std::filesystem::path& assetDir, std::ostream& out,
                     std::ostream& err) {
  std::optional<int> world;
  BotLimits limits;
  for (size_t i = 0; i < args.size(); ++i) {
    if (args[i] == "--world") {
      const std::string v = i + 1 < args.size() ? args[++i] : "";
      int w = 0;
      auto [end, ec] = std::from_chars(v.data(), v.data() + v.size(), w);
      // "3x" parses as 3 but stops before the "x", so the end pointer has to be checked too. A
      // missing value arrives here as an empty string and fails in from_chars.
      if (ec != std::errc() || end != v.data() + v.size() || VerifyLevels(w).empty()) {
        err << "yokus verify: --world needs a world from 0 to 6, got " << QuoteInput(v) << "\n";
        return 2;
      }
      world = w;
    } else if (args[i] == "--data-dir" && i + 1 < args.size()) {
      ++i;
      err << "yokus verify: every level is played on a fresh, empty save; verify never touches the saved "
             "game, so --data-dir is not used\n";
    } else if (args[i] == "--verbose") {
      limits.verbose = true;
      SetVerboseLog(true);
    } else {
      err << "yokus verify: unknown argument " << QuoteInput(args[i])
          << " (usage: yokus verify [--world W] [--verbose])\n";
      return 2;
    }
  }
  SessionConfig config;
  config.headless = true;
  config.assetDir = assetDir;
  std::vector<BotResult> results;
  out << VerifyTableHeader() << '\n';
  const auto start = std::chrono::steady_clock::now();
  for (auto [w, level] : VerifyLevels(world)) {
    GameSession session(config);  // a fresh game on an empty store for every level
    session.OpenLevel(w, level);
    results.push_back(RunBot(session, limits));
    // std::endl flushes, so each row shows before the next level starts.
    out << VerifyTableRow(results.back()) << std::endl;
  }
  const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  out << VerifySummary(results) << '\n' << VerifyTiming(results, wall) << '\n';
  return VerifyExitCode(results);
}

}  // namespace yokus
