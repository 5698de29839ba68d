#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/store/store_value.h"

struct sqlite3;
struct sqlite3_stmt;

namespace yokus {

// The SQLite file behind the store: one table of keys, kinds and values, marked with our
// application id and schema version so that a file of anyone else is never mistaken for ours.
class StoreDatabase {
 public:
  enum class Problem {
    None,
    Unusable,     // not SQLite, damaged, or somebody else's database: move it aside
    Unavailable,  // cannot be opened or written here (permissions, locks, I/O): leave it alone
  };

  struct Attempt {
    std::unique_ptr<StoreDatabase> database;  // set only when problem is None
    std::vector<StoreRow> rows;
    std::vector<std::string> skippedKeys;  // rows whose kind or value we cannot read
    Problem problem = Problem::None;
    std::string reason;
  };

  // Milliseconds to wait for a lock another copy of the game holds: opening (and the last
  // commit) wait long, a commit during play briefly, as the next frame tries again.
  static constexpr int kOpeningLockWait = 5000;
  static constexpr int kFrameLockWait = 100;

  // Opens the file for reading and writing, giving a new or empty file our schema.
  static Attempt OpenForWriting(const std::filesystem::path& file);
  // Reads what an existing file holds without changing anything; `database` stays null.
  static Attempt ReadOnly(const std::filesystem::path& file);

  StoreDatabase(const StoreDatabase&) = delete;
  StoreDatabase& operator=(const StoreDatabase&) = delete;
  ~StoreDatabase();

  // A row left unwritten because the file holds a higher value of it that another copy of
  // the game saved.
  struct Kept {
    std::size_t row;
    int value;
  };

  // Writes all rows in one transaction; on failure nothing of it reaches the file. `kept`
  // receives the rows whose file value stayed.
  bool Write(const std::vector<StoreRowView>& rows, std::vector<Kept>* kept, std::string* error);

  // How long a commit waits for another copy of the game to finish its own.
  void WaitForLocks(int milliseconds);

 private:
  StoreDatabase(sqlite3* connection, std::filesystem::path file);
  bool Prepare(std::string* error);
  bool Bind(const StoreRowView& row);
  // The int the file holds under key, if it holds one; false when it cannot be read.
  bool ReadSavedInt(std::string_view key, std::optional<int>* saved, std::string* error);
  // Steps a statement to its end; on failure fills error (when given) with the reason.
  bool Run(sqlite3_stmt* statement, std::string* error);

  sqlite3* connection_;
  std::filesystem::path file_;
  sqlite3_stmt* begin_ = nullptr;
  sqlite3_stmt* upsert_ = nullptr;
  sqlite3_stmt* select_ = nullptr;
  sqlite3_stmt* commit_ = nullptr;
  sqlite3_stmt* rollback_ = nullptr;
};

}  // namespace yokus
