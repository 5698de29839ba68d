#pragma once
// `yokus soak --world W --minutes N [--seed S] [--screenshot FILE]`: one autopilot run of N
// simulated minutes in an endless world, and at every minute what the scene holds, the
// memory kept and what a frame cost; a run that ends early is started again, as the retry
// button does, until the minutes are played. With --screenshot every frame is painted
// offscreen and the last one written to FILE. A long check by hand, not a test.
#include <filesystem>
#include <functional>
#include <iosfwd>
#include <string>
#include <vector>

namespace yokus {

class GameSession;
struct BotResult;

// Autopilot runs of level 1 of `world` for `minutes` simulated minutes in `session`, the level
// opened again whenever a run ends early; `onMinute` after every simulated minute, `onRun`
// after every run.
void SoakRuns(GameSession& session, int world, int minutes, const std::function<void(int minute)>& onMinute,
              const std::function<void(int run, const BotResult& result)>& onRun);

int RunSoakCommand(const std::vector<std::string>& args, const std::filesystem::path& assetDir, std::ostream& out,
                   std::ostream& err);

}  // namespace yokus
