/*
 * Takes one level description from the command line, rejects text that is not a level, then has
 * the judge try it in a headless session and reports the verdict as a printed line and an exit
 * status.
 */
#include "bot/level_verify_command.h"

#include <ostream>

#include "bot/bot_level_judge.h"
#include "level/level_commands.h"
#include "level/player_levels.h"
#include "session/game_session.h"

namespace yokus {

int RunLevelVerifyCommand(const std::vector<std::string>& args, const std::filesystem::path& assetDir,
                          std::ostream& out, std::ostream& err) {
  if (args.size() != 1) {
    err << "yokus: level verify takes one level description: TEXT or @FILE\n";
    return 2;
  }
  std::string text;
  if (!ReadDescriptionArgument(args[0], text, err)) return 1;
  if (std::string problem = LevelTextProblem(text); !problem.empty()) {
    err << "yokus: level verify: " << problem << '\n';
    return 1;
  }
  SessionConfig config;
  config.headless = true;
  config.assetDir = assetDir;
  GameSession host(config);
  // Declared after `host`, so it is destroyed first and its session outlives it.
  BotLevelJudge judge(host, assetDir);
  const LevelVerdict verdict = judge.JudgeNow(text);
  out << FormatVerdict(verdict) << '\n';
  switch (verdict.kind) {
    case LevelVerdict::Kind::Finished: return 0;
    // Shares status 1 with unreadable or invalid text; only here is a verdict line also on `out`.
    case LevelVerdict::Kind::NotFinished: return 1;
    case LevelVerdict::Kind::Unsure: return 3;
  }
  return 3;
}

}  // namespace yokus
