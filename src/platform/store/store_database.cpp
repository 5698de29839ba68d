#include "platform/store/store_database.h"

#include <sqlite3.h>

#include <bit>
#include <cstdint>
#include <limits>
#include <string_view>
#include <utility>

#include "platform/store/damaged_file.h"

namespace yokus {
namespace {

constexpr long long kApplicationId = 0x594B5553;  // "YKUS" in the file header
constexpr long long kSchemaVersion = 1;           // the file header's user_version

constexpr const char* kCreateTable =
    "CREATE TABLE store_values("
    "key TEXT PRIMARY KEY NOT NULL, kind TEXT NOT NULL, value NOT NULL) WITHOUT ROWID";

// Kind names by StoreValue index. A float is kept as its IEEE-754 bit pattern in an
// INTEGER: SQLite turns a NaN REAL into NULL, and the bits come back exactly in every case.
constexpr std::string_view kKindNames[] = {"int", "float", "text"};

using Problem = StoreDatabase::Problem;

struct Failure {
  Problem problem = Problem::None;
  std::string reason;
};

// Not a database or a damaged one means the file must go; anything else (permissions,
// locks, I/O) says nothing about the file's content, so it must be left as it is. A header
// SQLite cannot read ("unsupported file format") is reported as a plain SQLITE_ERROR; our
// statements are fixed, so that code too can only come from what the file holds.
Failure FailureOf(sqlite3* connection) {
  int code = sqlite3_errcode(connection) & 0xff;
  bool unusable = code == SQLITE_NOTADB || code == SQLITE_CORRUPT || code == SQLITE_ERROR;
  return {unusable ? Problem::Unusable : Problem::Unavailable, sqlite3_errmsg(connection)};
}

// Closes the connection unless ownership is handed on.
struct ConnectionGuard {
  sqlite3* connection = nullptr;
  ~ConnectionGuard() { sqlite3_close(connection); }
  sqlite3* Release() { return std::exchange(connection, nullptr); }
};

bool Exec(sqlite3* connection, const char* sql, Failure* failure) {
  if (sqlite3_exec(connection, sql, nullptr, nullptr, nullptr) == SQLITE_OK) return true;
  *failure = FailureOf(connection);
  return false;
}

// Runs a statement whose first row's first column is the answer.
bool QueryFirst(sqlite3* connection, const char* sql, long long* number, std::string* text, Failure* failure) {
  sqlite3_stmt* statement = nullptr;
  bool ok = sqlite3_prepare_v2(connection, sql, -1, &statement, nullptr) == SQLITE_OK &&
            sqlite3_step(statement) == SQLITE_ROW;
  if (ok && number != nullptr) *number = sqlite3_column_int64(statement, 0);
  if (ok && text != nullptr) {
    const unsigned char* chars = sqlite3_column_text(statement, 0);
    text->assign(chars == nullptr ? "" : reinterpret_cast<const char*>(chars));
  }
  if (!ok) *failure = FailureOf(connection);
  sqlite3_finalize(statement);
  return ok;
}

enum class Content { Ours, Empty };

// Tells our store from a new empty database and from everything else, reading only.
bool Classify(sqlite3* connection, Content* content, Failure* failure) {
  long long applicationId = 0, version = 0, objects = 0;
  if (!QueryFirst(connection, "PRAGMA application_id", &applicationId, nullptr, failure) ||
      !QueryFirst(connection, "PRAGMA user_version", &version, nullptr, failure) ||
      !QueryFirst(connection, "SELECT count(*) FROM sqlite_schema", &objects, nullptr, failure)) {
    return false;
  }
  // For a file that seems to be a new empty database too: a damaged header can look like one,
  // and writing into it gives a file the next start must move aside, with what this session
  // saved in it. The full check, not quick_check: rows out of key order pass the quick one, and
  // writing into such a tree adds a second row under a key, so that a reopened store may read
  // the old value instead of the one it committed. The store is small; the full check is cheap.
  std::string check;
  if (!QueryFirst(connection, "PRAGMA integrity_check", nullptr, &check, failure)) return false;
  if (check != "ok") {
    *failure = {Problem::Unusable, "damaged: " + OneLine(check)};
    return false;
  }
  if (applicationId == 0 && version == 0 && objects == 0) {
    *content = Content::Empty;
    return true;
  }
  if (applicationId != kApplicationId) {
    *failure = {Problem::Unusable,
                "a SQLite database of another application (application id " + std::to_string(applicationId) + ")"};
    return false;
  }
  if (version != kSchemaVersion) {
    *failure = {Problem::Unusable, "store schema version " + std::to_string(version) + " is not known"};
    return false;
  }
  long long tables = 0;
  if (!QueryFirst(connection,
                  "SELECT count(*) FROM sqlite_schema WHERE type = 'table' AND "
                  "name = 'store_values'",
                  &tables, nullptr, failure)) {
    return false;
  }
  if (tables != 1) {
    *failure = {Problem::Unusable, "the store_values table is missing"};
    return false;
  }
  *content = Content::Ours;
  return true;
}

std::string ColumnText(sqlite3_stmt* statement, int column) {
  const void* bytes = sqlite3_column_text(statement, column);
  int size = sqlite3_column_bytes(statement, column);
  return bytes == nullptr ? std::string() : std::string(static_cast<const char*>(bytes), size);
}

// The value of one row, or false when its kind and stored type do not match.
bool DecodeValue(sqlite3_stmt* statement, StoreValue* value) {
  std::string kind = ColumnText(statement, 1);
  int type = sqlite3_column_type(statement, 2);
  long long number = sqlite3_column_int64(statement, 2);
  if (kind == kKindNames[0] && type == SQLITE_INTEGER && number >= std::numeric_limits<std::int32_t>::min() &&
      number <= std::numeric_limits<std::int32_t>::max()) {
    *value = static_cast<int>(number);
    return true;
  }
  if (kind == kKindNames[1] && type == SQLITE_INTEGER && number >= 0 &&
      number <= std::numeric_limits<std::uint32_t>::max()) {
    *value = std::bit_cast<float>(static_cast<std::uint32_t>(number));
    return true;
  }
  if (kind == kKindNames[2] && type == SQLITE_TEXT) {
    *value = ColumnText(statement, 2);
    return true;
  }
  return false;
}

bool ReadRows(sqlite3* connection, StoreDatabase::Attempt* attempt, Failure* failure) {
  sqlite3_stmt* statement = nullptr;
  if (sqlite3_prepare_v2(connection, "SELECT key, kind, value FROM store_values", -1, &statement, nullptr) !=
      SQLITE_OK) {
    *failure = FailureOf(connection);
    return false;
  }
  int step = SQLITE_ROW;
  while ((step = sqlite3_step(statement)) == SQLITE_ROW) {
    StoreRow row{ColumnText(statement, 0), 0};
    if (DecodeValue(statement, &row.value)) {
      attempt->rows.push_back(std::move(row));
    } else {
      attempt->skippedKeys.push_back(std::move(row.key));
    }
  }
  if (step != SQLITE_DONE) *failure = FailureOf(connection);
  sqlite3_finalize(statement);
  return step == SQLITE_DONE;
}

// WAL keeps the last committed state intact whatever moment the process dies at, and a
// commit is a single append. synchronous=NORMAL skips the fsync on each commit (it happens
// at checkpoints): a killed process loses nothing committed, a power cut may lose the last
// few frames' commits but never corrupts the file, and a commit every frame stays cheap.
bool UseWriteAheadLog(sqlite3* connection, Failure* failure) {
  std::string mode;
  if (!QueryFirst(connection, "PRAGMA journal_mode = WAL", nullptr, &mode, failure)) return false;
  if (mode != "wal") {
    *failure = {Problem::Unavailable, "cannot use write-ahead logging (journal mode " + mode + ")"};
    return false;
  }
  return Exec(connection, "PRAGMA synchronous = NORMAL", failure);
}

bool CreateSchema(sqlite3* connection, Failure* failure) {
  const std::string marks = "PRAGMA application_id = " + std::to_string(kApplicationId) +
                            "; PRAGMA user_version = " + std::to_string(kSchemaVersion);
  if (Exec(connection, "BEGIN IMMEDIATE", failure) && Exec(connection, kCreateTable, failure) &&
      Exec(connection, marks.c_str(), failure) && Exec(connection, "COMMIT", failure)) {
    return true;
  }
  if (sqlite3_get_autocommit(connection) == 0) sqlite3_exec(connection, "ROLLBACK", nullptr, nullptr, nullptr);
  return false;
}

// Percent-encodes a path for a "file:" URI, which read-only opening needs for its options.
std::string FileUri(const std::filesystem::path& file, std::string_view options) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string uri = "file:";
  for (unsigned char c : file.string()) {
    bool plain = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '/' || c == '-' ||
                 c == '_' || c == '.' || c == '~';
    if (plain) {
      uri += static_cast<char>(c);
    } else {
      uri += '%';
      uri += kHex[c >> 4];
      uri += kHex[c & 0xf];
    }
  }
  uri += '?';
  uri += options;
  return uri;
}

StoreDatabase::Attempt Failed(Failure failure) {
  StoreDatabase::Attempt attempt;
  attempt.problem = failure.problem;
  attempt.reason = std::move(failure.reason);
  return attempt;
}

// Reads through a read-only URI; `options` picks how.
StoreDatabase::Attempt ReadWith(const std::filesystem::path& file, std::string_view options) {
  ConnectionGuard guard;
  int opened = sqlite3_open_v2(FileUri(file, options).c_str(), &guard.connection,
                               SQLITE_OPEN_READONLY | SQLITE_OPEN_URI | SQLITE_OPEN_NOFOLLOW, nullptr);
  if (opened != SQLITE_OK) return Failed({Problem::Unavailable, sqlite3_errstr(opened)});
  sqlite3_busy_timeout(guard.connection, StoreDatabase::kOpeningLockWait);
  StoreDatabase::Attempt attempt;
  Failure failure;
  Content content = Content::Empty;
  if (!Classify(guard.connection, &content, &failure) ||
      (content == Content::Ours && !ReadRows(guard.connection, &attempt, &failure))) {
    return Failed(std::move(failure));
  }
  return attempt;
}

}  // namespace

StoreDatabase::Attempt StoreDatabase::OpenForWriting(const std::filesystem::path& file) {
  ConnectionGuard guard;
  int opened = sqlite3_open_v2(file.c_str(), &guard.connection,
                               SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOFOLLOW, nullptr);
  if (opened != SQLITE_OK) return Failed({Problem::Unavailable, sqlite3_errstr(opened)});
  sqlite3_busy_timeout(guard.connection, kOpeningLockWait);
  // SQLite quietly falls back to reading when the file itself is write-protected.
  if (sqlite3_db_readonly(guard.connection, "main") == 1) {
    return Failed({Problem::Unavailable, "the file is read-only"});
  }
  Attempt attempt;
  Failure failure;
  Content content = Content::Empty;
  if (!Classify(guard.connection, &content, &failure)) return Failed(std::move(failure));
  // A header write version SQLite does not know makes the connection read-only only once
  // the header has been read; we never write such a file, so its header is damaged.
  if (sqlite3_db_readonly(guard.connection, "main") == 1) {
    return Failed({Problem::Unusable, "its header does not let SQLite write it"});
  }
  if ((content == Content::Ours && !ReadRows(guard.connection, &attempt, &failure)) ||
      !UseWriteAheadLog(guard.connection, &failure) ||
      (content == Content::Empty && !CreateSchema(guard.connection, &failure))) {
    return Failed(std::move(failure));
  }
  std::unique_ptr<StoreDatabase> database(new StoreDatabase(guard.Release(), file));
  std::string error;
  if (!database->Prepare(&error)) return Failed({Problem::Unavailable, error});
  attempt.database = std::move(database);
  return attempt;
}

StoreDatabase::Attempt StoreDatabase::ReadOnly(const std::filesystem::path& file) {
  Attempt attempt = ReadWith(file, "mode=ro");
  // A file left in WAL mode cannot be read plainly where its side files cannot be made;
  // immutable reads the main file alone, which holds everything up to the last checkpoint.
  if (attempt.problem == Problem::Unavailable) attempt = ReadWith(file, "immutable=1");
  return attempt;
}

StoreDatabase::StoreDatabase(sqlite3* connection, std::filesystem::path file)
    : connection_(connection), file_(std::move(file)) {}

StoreDatabase::~StoreDatabase() {
  for (sqlite3_stmt* statement : {begin_, upsert_, select_, commit_, rollback_}) sqlite3_finalize(statement);
  sqlite3_close(connection_);  // the last connection checkpoints and removes the WAL file
}

bool StoreDatabase::Prepare(std::string* error) {
  const std::pair<sqlite3_stmt**, const char*> statements[] = {
      {&begin_, "BEGIN IMMEDIATE"},
      {&upsert_, "INSERT OR REPLACE INTO store_values(key, kind, value) VALUES(?1, ?2, ?3)"},
      {&select_, "SELECT key, kind, value FROM store_values WHERE key = ?1"},
      {&commit_, "COMMIT"},
      {&rollback_, "ROLLBACK"},
  };
  for (const auto& [statement, sql] : statements) {
    if (sqlite3_prepare_v3(connection_, sql, -1, SQLITE_PREPARE_PERSISTENT, statement, nullptr) != SQLITE_OK) {
      *error = sqlite3_errmsg(connection_);
      return false;
    }
  }
  return true;
}

bool StoreDatabase::Run(sqlite3_stmt* statement, std::string* error) {
  int step = sqlite3_step(statement);
  if (step != SQLITE_DONE && error != nullptr) {
    *error = "cannot save to \"" + file_.string() + "\": " + sqlite3_errmsg(connection_);
  }
  sqlite3_reset(statement);
  return step == SQLITE_DONE;
}

bool StoreDatabase::Bind(const StoreRowView& row) {
  const StoreValue& value = *row.value;
  std::string_view kind = kKindNames[value.index()];
  bool ok =
      sqlite3_bind_text(upsert_, 1, row.key.data(), static_cast<int>(row.key.size()), SQLITE_STATIC) == SQLITE_OK &&
      sqlite3_bind_text(upsert_, 2, kind.data(), static_cast<int>(kind.size()), SQLITE_STATIC) == SQLITE_OK;
  if (const int* number = std::get_if<int>(&value)) {
    return ok && sqlite3_bind_int(upsert_, 3, *number) == SQLITE_OK;
  }
  if (const float* real = std::get_if<float>(&value)) {
    return ok && sqlite3_bind_int64(upsert_, 3, std::bit_cast<std::uint32_t>(*real)) == SQLITE_OK;
  }
  const std::string& text = std::get<std::string>(value);
  return ok && sqlite3_bind_text(upsert_, 3, text.data(), static_cast<int>(text.size()), SQLITE_STATIC) == SQLITE_OK;
}

bool StoreDatabase::ReadSavedInt(std::string_view key, std::optional<int>* saved, std::string* error) {
  int step = sqlite3_bind_text(select_, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC) == SQLITE_OK
                 ? sqlite3_step(select_)
                 : SQLITE_ERROR;
  StoreValue value;
  if (step == SQLITE_ROW && DecodeValue(select_, &value) && std::holds_alternative<int>(value)) {
    *saved = std::get<int>(value);
  }
  if (step != SQLITE_ROW && step != SQLITE_DONE) {
    *error = "cannot save to \"" + file_.string() + "\": " + sqlite3_errmsg(connection_);
  }
  sqlite3_reset(select_);
  sqlite3_clear_bindings(select_);
  return step == SQLITE_ROW || step == SQLITE_DONE;
}

// A higher int in the file than the one this store last saw there was saved by another copy.
bool StoreDatabase::Write(const std::vector<StoreRowView>& rows, std::vector<Kept>* kept, std::string* error) {
  kept->clear();
  bool ok = Run(begin_, error);
  for (std::size_t i = 0; ok && i < rows.size(); ++i) {
    const StoreRowView& row = rows[i];
    if (row.keepHighest && std::holds_alternative<int>(*row.value)) {
      // Read inside the write transaction, so that no other copy can save in between.
      std::optional<int> saved;
      if (!ReadSavedInt(row.key, &saved, error)) {
        ok = false;
        break;
      }
      if (saved && saved != row.inFile && *saved > std::get<int>(*row.value)) {
        kept->push_back({i, *saved});
        continue;
      }
    }
    if (!Bind(row)) {
      *error =
          "cannot save \"" + std::string(row.key) + "\" to \"" + file_.string() + "\": " + sqlite3_errmsg(connection_);
      ok = false;
    } else {
      ok = Run(upsert_, error);
    }
  }
  ok = ok && Run(commit_, error);
  sqlite3_clear_bindings(upsert_);  // the bound texts point into the store's memory
  // SQLite may already have rolled back on a full disk; otherwise undo what was written.
  if (!ok && sqlite3_get_autocommit(connection_) == 0) Run(rollback_, nullptr);
  if (!ok) kept->clear();
  return ok;
}

void StoreDatabase::WaitForLocks(int milliseconds) { sqlite3_busy_timeout(connection_, milliseconds); }

}  // namespace yokus
