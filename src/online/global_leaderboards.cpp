/*
 * Connects a session to an HTTP score service through two callbacks. One pairs the end noted by
 * the run watch with the session's last replay, for the service to post; the other turns a
 * downloaded replay into a ghost track and hands back the step that starts the race. The service
 * is also registered with the engine, so code asking for a GameService reaches it, and it gets its
 * turn after each frame.
 */
#include "online/global_leaderboards.h"

#include <cstdlib>

#include "game/game_settings.h"
#include "game/game_version.h"
#include "online/race_run.h"
#include "online/run_end.h"
#include "platform/services/http_game_service.h"
#include "scenes/leaderboard_screens.h"
#include "scenes/online_services.h"
#include "services/gpgs_ids.h"
#include "session/game_session.h"

namespace yokus {

std::string LeaderboardServer(const std::optional<std::string>& fromCommandLine) {
  // Tests whether the option was given, not whether it has text: an empty argument still wins over
  // the environment. Likewise a variable that is set but empty wins over kScoreServer.
  if (fromCommandLine) return *fromCommandLine;
  const char* url = std::getenv("YOKUS_LEADERBOARD_URL");
  return url ? url : std::string(settings::kScoreServer);
}

GlobalLeaderboards::GlobalLeaderboards(GameSession& session, LocalGameService& local, const std::string& server,
                                       const std::optional<std::filesystem::path>& dataFolder,
                                       const std::filesystem::path& assetDir)
    : watch_(std::make_unique<RunEndWatch>(session)) {
  HttpGameService::Config config;
  config.server = server;
  if (dataFolder) config.outboxFile = *dataFolder / ScoreOutbox::kFileName;
  config.boards = ScoredBoards();
  config.playerName = LocalPlayerName();
  config.gameVersion = std::string(kGameVersion);
  config.local = &local;
  // Captures `this` to read the watch. `watch_` is declared before `service_`, so it is destroyed
  // after the service that holds this callback.
  config.finishedRun = [this, &session](std::string_view board) -> std::optional<FinishedRun> {
    const std::optional<RunEnd>& end = watch_->end();
    // A run counts only for its own world's board: asking for world 5's board after a world 4 run
    // gives nothing.
    if (!end || BoardOfWorld(end->world) != board) return std::nullopt;
    std::optional<Replay> run = session.LastRun();
    if (!run) return std::nullopt;
    return FinishedRun{end->score, FormatReplay(*run)};
  };
  // Played on the network thread: the run becomes a ghost track there, the level starts after a frame.
  config.race = [&session, assetDir](std::string_view board, const std::string& replay) -> std::function<void()> {
    const int world = WorldOfBoard(board);
    RaceTrack race = GhostOfRun(replay, world, assetDir);
    // The closure runs later, so it owns the track and the world number instead of keeping the
    // `board` view or the replay reference.
    return [&session, world, race = std::move(race)] { StartRace(session, world, race); };
  };
  service_ = std::make_unique<HttpGameService>(std::move(config));
  service_->set_view(std::make_unique<LeaderboardScreens>(session.engine()));
  // The engine gets a plain pointer; ownership stays with `service_`.
  session.engine().set_service<GameService>(service_.get());
}

// Defaulted here because the header only forward-declares the types its unique_ptrs must delete.
GlobalLeaderboards::~GlobalLeaderboards() = default;

void GlobalLeaderboards::AfterFrame() { service_->AfterFrame(); }

void AttachGlobalLeaderboards(GameSession& session, const std::string& server,
                              const std::optional<std::filesystem::path>& storeFile,
                              const std::filesystem::path& assetDir) {
  session.AddPart(std::make_unique<GlobalLeaderboards>(
      session, session.localServices().games(), server,
      storeFile ? std::optional(storeFile->parent_path()) : std::nullopt, assetDir));
}

}  // namespace yokus
