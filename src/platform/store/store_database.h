#pragma once

#include <filesystem>
#include <memory>
#include <string>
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

  // Opens the file for reading and writing, giving a new or empty file our schema.
  static Attempt OpenForWriting(const std::filesystem::path& file);
  // Reads what an existing file holds without changing anything; `database` stays null.
  static Attempt ReadOnly(const std::filesystem::path& file);

  StoreDatabase(const StoreDatabase&) = delete;
  StoreDatabase& operator=(const StoreDatabase&) = delete;
  ~StoreDatabase();

  // Writes all rows in one transaction; on failure nothing of it reaches the file.
  bool Write(const std::vector<StoreRowView>& rows, std::string* error);

 private:
  StoreDatabase(sqlite3* connection, std::filesystem::path file);
  bool Prepare(std::string* error);
  bool Bind(const StoreRowView& row);
  // Steps a statement to its end; on failure fills error (when given) with the reason.
  bool Run(sqlite3_stmt* statement, std::string* error);

  sqlite3* connection_;
  std::filesystem::path file_;
  sqlite3_stmt* begin_ = nullptr;
  sqlite3_stmt* upsert_ = nullptr;
  sqlite3_stmt* commit_ = nullptr;
  sqlite3_stmt* rollback_ = nullptr;
};

}  // namespace yokus
