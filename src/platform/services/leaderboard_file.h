#pragma once
// The local leaderboards: one SQLite file holding the local player's profile and every
// score reported to every board, with the time of its report. Every value reaches SQL
// as a bound parameter.
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct sqlite3;

namespace yokus {

// One reported score as a board shows it.
struct BoardEntry {
  int rank = 0;  // 1 for the best
  std::string player;
  long long score = 0;
  long long reportedAt = 0;  // milliseconds since 1970, UTC
  long long post = 0;        // the score server's post behind the entry; 0 on this machine's boards
};

struct PlayerProfile {
  long long id = 0;
  std::string name;
};

class LeaderboardFile {
 public:
  // Opens or creates the file and its folder. A file that is damaged or not ours is moved
  // aside ("<file>.damaged-<time>") and a new one started. Null when the file cannot be
  // opened or set up here. `notice` says what happened (empty when all was well).
  static std::unique_ptr<LeaderboardFile> Open(const std::filesystem::path& file, std::string* notice);
  static std::unique_ptr<LeaderboardFile> InMemory();

  LeaderboardFile(const LeaderboardFile&) = delete;
  LeaderboardFile& operator=(const LeaderboardFile&) = delete;
  ~LeaderboardFile();

  // The local player's profile, made with `name` at `now` (milliseconds since 1970) the
  // first time.
  std::optional<PlayerProfile> LocalProfile(std::string_view name, long long now, std::string* error);
  // Keeps the score; false (with the reason) when the file would not take it, and then
  // the file is as it was.
  bool AddScore(std::string_view board, long long player, long long score, long long reportedAt, std::string* error);
  // Best first; equal scores in the order they were reported.
  std::vector<BoardEntry> Top(std::string_view board, int count, std::string* error) const;
  // The player's best entry with its rank on the board; empty when the player has none.
  std::optional<BoardEntry> BestOf(std::string_view board, long long player, std::string* error) const;

 private:
  explicit LeaderboardFile(sqlite3* connection) : connection_(connection) {}
  sqlite3* connection_;
};

}  // namespace yokus
