#pragma once
// What the game keeps for the score server, in "score_server.db" of the data folder (not in
// the key-value save, which every replay copies): the player's id and secret for each
// server, and the runs still to post. A run is queued before anything is sent and marked
// sent only when the server has answered for it; sent again after a crash, it carries the
// same post key, which the server keeps once. Thread-safe.
#include <filesystem>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct sqlite3;

namespace yokus {

struct ServerAccount {
  long long player = 0;
  std::string secret;
};

struct QueuedRun {
  std::string postKey;  // 32 random hex digits, made when the run is queued
  std::string board;
  long long score = 0;
  std::string version;
  std::string replay;
};

class ScoreOutbox {
 public:
  static constexpr const char* kFileName = "score_server.db";

  // Opens or makes the file (readable by its owner only); a damaged one is moved aside and a
  // new one started. Kept in memory when `file` is empty or cannot be opened; `notice` says
  // what happened.
  static std::unique_ptr<ScoreOutbox> Open(const std::optional<std::filesystem::path>& file, std::string* notice);
  ~ScoreOutbox();

  std::optional<ServerAccount> Account(std::string_view server);
  bool SaveAccount(std::string_view server, const ServerAccount& account);

  // Queues the run for `server`; false when the file would not take it.
  bool Queue(std::string_view server, const QueuedRun& run);
  // Oldest first.
  std::vector<QueuedRun> Waiting(std::string_view server);
  // The server answered for the post: it is no longer sent. `state` is its answer.
  bool MarkSent(std::string_view server, std::string_view postKey, long long post, std::string_view state);
  // The highest score queued or sent for the board, sent or not; 0 when none.
  long long HighestQueued(std::string_view server, std::string_view board);

 private:
  explicit ScoreOutbox(sqlite3* db) : db_(db) {}
  sqlite3* db_;
  std::mutex mutex_;
};

}  // namespace yokus
