#pragma once
// The phone platform's game service, as far as the game uses it: one client that is
// activated once per run, signs the local player in, takes scores for leaderboards and
// shows its own leaderboard screens. The engine holds the installed client
// (`engine.service<GameService>()`); a phone build installs its own, the desktop the local
// one (local_game_service.h).
//
// Completion callbacks run on the main thread, at once or on a later frame. A failed
// sign-in or report changes nothing but the log.
#include <functional>
#include <string_view>

namespace yokus {

class GameService {
 public:
  using Done = std::function<void(bool success)>;

  virtual ~GameService() = default;

  // Initialises the client with its default configuration and makes it the active one.
  // Until then nothing signs in, reports or shows.
  virtual void Activate() = 0;
  virtual bool IsActive() const = 0;

  virtual bool IsAuthenticated() const = 0;
  virtual void Authenticate(Done done) = 0;

  // `board` is the identifier the service gave the leaderboard.
  virtual void ReportScore(long long score, std::string_view board, Done done) = 0;

  // The service's own screens: every board, or one.
  virtual void ShowLeaderboards() = 0;
  virtual void ShowLeaderboard(std::string_view board) = 0;
};

}  // namespace yokus
