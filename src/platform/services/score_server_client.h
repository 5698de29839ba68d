#pragma once
// The score server's API from the game's side, over HTTP with libcurl. Each call blocks for
// at most a few seconds, so it is made off the main thread (http_game_service.h).
#include <optional>
#include <string>
#include <vector>

#include "platform/services/leaderboard_file.h"
#include "platform/services/score_outbox.h"

namespace yokus {

struct ServerAnswer {
  int status = 0;       // HTTP status; 0 when the server could not be reached
  std::string code;     // the error's stable code
  std::string message;  // what went wrong, for the log
  bool reached() const { return status != 0; }
  bool ok() const { return status >= 200 && status < 300; }
};

class ScoreServerClient {
 public:
  // `server` is the base address, e.g. "http://127.0.0.1:8080".
  explicit ScoreServerClient(std::string server);

  std::optional<ServerAccount> Register(const std::string& name, ServerAnswer* answer);
  // The post's id and state ("verifying", or the verdict of a post sent before).
  struct Posted {
    long long post = 0;
    std::string state;
  };
  std::optional<Posted> Post(const ServerAccount& account, const QueuedRun& run, ServerAnswer* answer);
  std::optional<std::vector<BoardEntry>> Top(const std::string& board, int count, ServerAnswer* answer);
  // Empty inside when the player has no score on the board.
  std::optional<std::optional<BoardEntry>> Best(const ServerAccount& account, const std::string& board,
                                                ServerAnswer* answer);
  // The replay text of a ranked post, which anyone may read.
  std::optional<std::string> RankedReplay(long long post, ServerAnswer* answer);

 private:
  // One request; the body of a 2xx answer, or nothing with the answer filled in.
  std::optional<std::string> Send(const char* method, const std::string& target, const std::string& body,
                                  const ServerAccount* signer, ServerAnswer* answer);
  std::string server_;
};

// A name the server takes: the first 32 bytes that end on a whole UTF-8 letter, without
// control characters; "Oyuncu" when nothing is left.
std::string NameForServer(std::string_view name);

}  // namespace yokus
