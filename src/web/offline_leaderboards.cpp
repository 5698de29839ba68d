// The score server in the browser build: there is none. A page opens no sockets, so the online
// boards are off there (and the build carries no libcurl or OpenSSL); the game keeps the boards
// of this browser's own saves (scenes/online_services.h).
#include <cstdlib>

#include "online/global_leaderboards.h"
#include "platform/core/log.h"

namespace yokus {

namespace {

constexpr std::string_view kOff = "online boards are off in the browser build; the boards are this browser's own";

}  // namespace

std::string LeaderboardServer(const std::optional<std::string>& fromCommandLine) {
  const char* url = std::getenv("YOKUS_LEADERBOARD_URL");
  if ((fromCommandLine && !fromCommandLine->empty()) || (url && *url)) Log(kOff);
  return {};
}

void AttachGlobalLeaderboards(GameSession&, const std::string&, const std::optional<std::filesystem::path>&,
                              const std::filesystem::path&) {
  Log(kOff);
}

}  // namespace yokus
