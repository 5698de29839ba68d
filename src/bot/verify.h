#pragma once
// `yokus verify [--world W]`: the autopilot drives every level of worlds 0 to 3 and one run
// of each scored world, and a table says how each went.
#include <filesystem>
#include <iosfwd>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "bot/bot_run.h"

namespace yokus {

// The levels verify drives, in order: every level of worlds 0, 1, 2 and 3, level 1 of 4, 5, 6.
std::vector<std::pair<int, int>> VerifyLevels(std::optional<int> world);
// A level of worlds 0 to 3 passes when it is won; a scored run when it lasts its goal
// (ScoredWorldGoalSeconds).
bool Passed(const BotResult& r);
// The worlds whose every level must be won for verify to succeed.
bool MustWin(int world);
// "N passed, M failed".
std::string VerifySummary(const std::vector<BotResult>& results);
// How fast the runs went: the simulated seconds, the wall time and their ratio.
std::string VerifyTiming(const std::vector<BotResult>& results, double wallSeconds);
// One table row, aligned under VerifyTableHeader().
std::string VerifyTableRow(const BotResult& r);
std::string VerifyTableHeader();
// 0 when every level of worlds 0, 1 and 3 among the results was won, else 1.
int VerifyExitCode(const std::vector<BotResult>& results);

// The command: `args` are the words after "verify". Returns the exit code.
int RunVerifyCommand(const std::vector<std::string>& args, const std::filesystem::path& assetDir, std::ostream& out,
                     std::ostream& err);

}  // namespace yokus
