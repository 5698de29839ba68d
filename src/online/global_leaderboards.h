#pragma once
// The score server as the game's service (platform/services/http_game_service.h), on top of
// the local boards: chosen by --leaderboard-url, YOKUS_LEADERBOARD_URL or the release setting
// settings::kScoreServer. It is given each
// scored run that ends, with the run's own score and its replay.
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "session/game_session.h"

namespace yokus {

class HttpGameService;
class LocalGameService;
class RunEndWatch;

// The address given on the command line, else YOKUS_LEADERBOARD_URL, else the release's
// setting; empty for none.
std::string LeaderboardServer(const std::optional<std::string>& fromCommandLine);

class GlobalLeaderboards : public SessionPart {
 public:
  // Installs itself as the session's game service; the queue lives in `dataFolder` (in
  // memory without one). "Race this run" plays the downloaded run with the game's assets.
  GlobalLeaderboards(GameSession& session, LocalGameService& local, const std::string& server,
                     const std::optional<std::filesystem::path>& dataFolder, const std::filesystem::path& assetDir);
  ~GlobalLeaderboards() override;

  HttpGameService& service() { return *service_; }
  // After each frame of the session, once the frame is in the recording.
  void AfterFrame() override;

 private:
  std::unique_ptr<RunEndWatch> watch_;
  std::unique_ptr<HttpGameService> service_;
};

// Gives `session` the score server at `server` as its game service; the queue lives beside the
// save (`storeFile`'s folder), in memory without one.
void AttachGlobalLeaderboards(GameSession& session, const std::string& server,
                              const std::optional<std::filesystem::path>& storeFile,
                              const std::filesystem::path& assetDir);

}  // namespace yokus
