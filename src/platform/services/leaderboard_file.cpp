/*
 * Keeps scores in a SQLite database and ranks them. Open clears the path, then TryOpen connects
 * and Prepare checks the content or creates the schema; a file judged Unusable is moved aside and
 * a new one tried once, while an Unavailable one is left in place. The object owns the resulting
 * connection, and its methods build short-lived Statements on it. Error texts are read from the
 * connection, so they must be fetched before another call on it.
 */
#include "platform/services/leaderboard_file.h"

#include <sqlite3.h>

#include <system_error>
#include <utility>

#include "platform/store/damaged_file.h"
#include "platform/store/file_entry.h"

namespace yokus {
namespace {

constexpr long long kApplicationId = 0x594B4C42;  // "YKLB" in the file header
// Raising this alone makes Prepare call every existing file Unusable, and Open then moves it aside
// with its scores.
constexpr long long kSchemaVersion = 1;           // the file header's user_version

// Milliseconds to wait for another copy of the game to finish writing its score.
constexpr int kLockWait = 1000;

// HasColumns compares these columns by name and order, so a change here needs the same change in
// Prepare. The index has the sort order of kTopSql.
constexpr const char* kSchema =
    "CREATE TABLE players("
    "  id INTEGER PRIMARY KEY, name TEXT NOT NULL, created_at INTEGER NOT NULL);"
    "CREATE TABLE scores("
    "  id INTEGER PRIMARY KEY, board TEXT NOT NULL, player INTEGER NOT NULL REFERENCES players(id),"
    "  score INTEGER NOT NULL, reported_at INTEGER NOT NULL);"
    "CREATE INDEX scores_by_rank ON scores(board, score DESC, id);";

// The id column orders equal scores: rows get increasing ids in the order of their
// reports, whatever the clock said.
constexpr const char* kTopSql =
    "SELECT p.name, s.score, s.reported_at FROM scores s JOIN players p ON p.id = s.player "
    "WHERE s.board = ?1 ORDER BY s.score DESC, s.id ASC LIMIT ?2";
constexpr const char* kBestSql =
    "SELECT s.id, p.name, s.score, s.reported_at FROM scores s JOIN players p ON p.id = s.player "
    "WHERE s.board = ?1 AND s.player = ?2 ORDER BY s.score DESC, s.id ASC LIMIT 1";
// Counts the entries ahead of one row, by the same order as kTopSql: with 500 (id 1), 300 (id 2)
// and 300 (id 3), the row with id 3 has two ahead of it and so rank 3.
constexpr const char* kRankSql =
    "SELECT count(*) FROM scores WHERE board = ?1 AND (score > ?2 OR (score = ?2 AND id < ?3))";

enum class Problem { None, Unusable, Unavailable };

struct Failure {
  Problem problem = Problem::None;
  std::string reason;
};

// Not a database, or a damaged one, must go; anything else (permissions, locks, I/O)
// says nothing about the content and leaves the file alone.
Failure FailureOf(sqlite3* connection) {
  // Extended result codes carry the primary code in their low byte: 779 & 0xff is 11,
  // SQLITE_CORRUPT.
  int code = sqlite3_errcode(connection) & 0xff;
  bool unusable = code == SQLITE_NOTADB || code == SQLITE_CORRUPT;
  return {unusable ? Problem::Unusable : Problem::Unavailable, sqlite3_errmsg(connection)};
}

// One prepared statement; finalised when it goes.
class Statement {
 public:
  Statement(sqlite3* connection, const char* sql) : connection_(connection) {
    // A failed prepare is not reported here: Step then returns SQLITE_ERROR, and the reason stays
    // on the connection for Error or FailureOf.
    if (sqlite3_prepare_v2(connection, sql, -1, &statement_, nullptr) != SQLITE_OK) statement_ = nullptr;
  }
  ~Statement() { sqlite3_finalize(statement_); }
  Statement(const Statement&) = delete;
  Statement& operator=(const Statement&) = delete;

  // ok_ remembers a failed bind, so calls can be chained and only the result of Step needs a
  // check. SQLITE_TRANSIENT makes SQLite copy the text, so the view need not outlive the call.
  Statement& Bind(int index, std::string_view text) {
    ok_ =
        ok_ && statement_ &&
        sqlite3_bind_text(statement_, index, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT) == SQLITE_OK;
    return *this;
  }
  Statement& Bind(int index, long long number) {
    ok_ = ok_ && statement_ && sqlite3_bind_int64(statement_, index, number) == SQLITE_OK;
    return *this;
  }
  // SQLITE_ROW, SQLITE_DONE or an error code.
  int Step() { return ok_ && statement_ ? sqlite3_step(statement_) : SQLITE_ERROR; }
  long long Number(int column) const { return sqlite3_column_int64(statement_, column); }
  std::string Text(int column) const {
    // The text must be asked for before its size, since a conversion to UTF-8 can change the byte
    // count. NULL becomes an empty string.
    const void* bytes = sqlite3_column_text(statement_, column);
    int size = sqlite3_column_bytes(statement_, column);
    return bytes ? std::string(static_cast<const char*>(bytes), size) : std::string();
  }
  std::string Error() const { return sqlite3_errmsg(connection_); }

 private:
  sqlite3* connection_;
  sqlite3_stmt* statement_ = nullptr;
  bool ok_ = true;
};

bool Exec(sqlite3* connection, const char* sql, Failure* failure) {
  if (sqlite3_exec(connection, sql, nullptr, nullptr, nullptr) == SQLITE_OK) return true;
  *failure = FailureOf(connection);
  return false;
}

bool QueryNumber(sqlite3* connection, const char* sql, long long* number, Failure* failure) {
  Statement statement(connection, sql);
  if (statement.Step() != SQLITE_ROW) {
    *failure = FailureOf(connection);
    return false;
  }
  *number = statement.Number(0);
  return true;
}

bool CreateSchema(sqlite3* connection, Failure* failure) {
  const std::string marks = "PRAGMA application_id = " + std::to_string(kApplicationId) +
                            "; PRAGMA user_version = " + std::to_string(kSchemaVersion);
  // Tables and header marks are committed together: after a crash in between, the file still
  // counts as new and empty, and Prepare starts it again. BEGIN IMMEDIATE takes the write lock at
  // the start.
  if (Exec(connection, "BEGIN IMMEDIATE", failure) && Exec(connection, kSchema, failure) &&
      Exec(connection, marks.c_str(), failure) && Exec(connection, "COMMIT", failure))
    return true;
  // Autocommit is 0 just while a transaction is open, and only then is there something to roll
  // back. `failure` was filled before, so the rollback cannot replace the reason.
  if (sqlite3_get_autocommit(connection) == 0) sqlite3_exec(connection, "ROLLBACK", nullptr, nullptr, nullptr);
  return false;
}

// A table of ours with other columns would fail every query ("no such column") in every session.
bool HasColumns(sqlite3* connection, const char* table, std::string_view expected, Failure* failure) {
  Statement columns(connection, "SELECT name FROM pragma_table_info(?1) ORDER BY cid");
  columns.Bind(1, table);
  std::string found;
  int step;
  while ((step = columns.Step()) == SQLITE_ROW) found += (found.empty() ? "" : ", ") + columns.Text(0);
  if (step != SQLITE_DONE) {
    *failure = FailureOf(connection);
    return false;
  }
  if (found == expected) return true;
  *failure = {Problem::Unusable, std::string("its table ") + table + " has the columns (" + found + "), not (" +
                                     std::string(expected) + ")"};
  return false;
}

// The full check, also of a file that looks like a new empty database: a damaged header can
// look like one, and the scores written into it would be moved aside at the next start.
bool Intact(sqlite3* connection, Failure* failure) {
  Statement check(connection, "PRAGMA integrity_check");
  if (check.Step() != SQLITE_ROW) {
    *failure = FailureOf(connection);
    return false;
  }
  if (check.Text(0) == "ok") return true;
  *failure = {Problem::Unusable, "damaged: " + OneLine(check.Text(0))};
  return false;
}

// Gives a new, empty database our schema; accepts one of ours; refuses everything else.
bool Prepare(sqlite3* connection, Failure* failure) {
  long long applicationId = 0, version = 0, objects = 0;
  if (!QueryNumber(connection, "PRAGMA application_id", &applicationId, failure) ||
      !QueryNumber(connection, "PRAGMA user_version", &version, failure) ||
      !QueryNumber(connection, "SELECT count(*) FROM sqlite_schema", &objects, failure) || !Intact(connection, failure))
    return false;
  // All three must be zero: a database with tables but no marks is not taken for a new one and
  // falls through to the refusal below.
  if (applicationId == 0 && version == 0 && objects == 0) return CreateSchema(connection, failure);
  if (applicationId != kApplicationId) {
    *failure = {Problem::Unusable,
                "a SQLite database of another application (application id " + std::to_string(applicationId) + ")"};
    return false;
  }
  if (version != kSchemaVersion) {
    *failure = {Problem::Unusable, "leaderboard schema version " + std::to_string(version) + " is not known"};
    return false;
  }
  long long tables = 0;
  if (!QueryNumber(connection,
                   "SELECT count(*) FROM sqlite_schema WHERE type = 'table' AND name IN ('players', 'scores')", &tables,
                   failure))
    return false;
  if (tables != 2) {
    *failure = {Problem::Unusable, "its tables are missing"};
    return false;
  }
  return HasColumns(connection, "players", "id, name, created_at", failure) &&
         HasColumns(connection, "scores", "id, board, player, score, reported_at", failure);
}

struct Attempt {
  sqlite3* connection = nullptr;
  Failure failure;
};

Attempt TryOpen(const std::string& name) {
  Attempt attempt;
  sqlite3* connection = nullptr;
  int opened = sqlite3_open_v2(name.c_str(), &connection,
                               SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOFOLLOW, nullptr);
  if (opened == SQLITE_OK) sqlite3_busy_timeout(connection, kLockWait);
  if (opened != SQLITE_OK) {
    attempt.failure = {Problem::Unavailable, sqlite3_errstr(opened)};
  } else if (Prepare(connection, &attempt.failure)) {
    // Taking the pointer out leaves null, which sqlite3_close ignores; a connection that Prepare
    // refused is closed there, as is one whose open failed.
    attempt.connection = std::exchange(connection, nullptr);
  }
  sqlite3_close(connection);
  return attempt;
}

}  // namespace

std::unique_ptr<LeaderboardFile> LeaderboardFile::Open(const std::filesystem::path& file, std::string* notice) {
  notice->clear();
  std::error_code ignored;
  if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path(), ignored);
  const std::string where = "leaderboards \"" + file.string() + "\": ";
  std::string entry;
  if (!ClearDatabaseEntry(file, &entry)) {
    *notice = where + entry + "; no score is kept";
    return nullptr;
  }
  // What was found before SQLite opened the file comes first in the notice.
  const std::string found = entry.empty() ? where : where + entry + "; ";
  const std::string real = InRealFolder(file).string();
  Attempt attempt = TryOpen(real);
  if (attempt.connection) {
    if (!entry.empty()) *notice = found + "new leaderboards started";
    return std::unique_ptr<LeaderboardFile>(new LeaderboardFile(attempt.connection));
  }
  // A locked or unreadable file may hold good scores, so it stays where it is and the caller gets
  // null.
  if (attempt.failure.problem != Problem::Unusable) {
    *notice = found + attempt.failure.reason;
    return nullptr;
  }
  std::string error;
  std::filesystem::path moved = MoveAside(file, &error);
  if (moved.empty()) {
    *notice = found + attempt.failure.reason + "; cannot move it aside: " + error;
    return nullptr;
  }
  *notice = found + attempt.failure.reason + "; moved to \"" + moved.string() + "\", new leaderboards started";
  // There is one retry only; a second failure replaces the notice, with the old file already
  // moved.
  Attempt fresh = TryOpen(real);
  if (!fresh.connection) {
    *notice = found + attempt.failure.reason + "; moved to \"" + moved.string() +
              "\", but a new file cannot be made: " + fresh.failure.reason;
    return nullptr;
  }
  return std::unique_ptr<LeaderboardFile>(new LeaderboardFile(fresh.connection));
}

std::unique_ptr<LeaderboardFile> LeaderboardFile::InMemory() {
  // ":memory:" is SQLite's name for a private database in memory, gone when its connection closes;
  // Prepare finds it empty and gives it the schema.
  Attempt attempt = TryOpen(":memory:");
  return attempt.connection ? std::unique_ptr<LeaderboardFile>(new LeaderboardFile(attempt.connection)) : nullptr;
}

// sqlite3_close refuses while statements are open; here each Statement is local to a function, so
// none is left.
LeaderboardFile::~LeaderboardFile() { sqlite3_close(connection_); }

std::optional<PlayerProfile> LeaderboardFile::LocalProfile(std::string_view name, long long now, std::string* error) {
  {
    // The player with the lowest id is the local one; `name` and `now` count only while the table
    // is empty. The block finalises this query before the INSERT.
    Statement find(connection_, "SELECT id, name FROM players ORDER BY id LIMIT 1");
    int step = find.Step();
    if (step == SQLITE_ROW) return PlayerProfile{find.Number(0), find.Text(1)};
    if (step != SQLITE_DONE) {
      *error = find.Error();
      return std::nullopt;
    }
  }
  Statement add(connection_, "INSERT INTO players(name, created_at) VALUES(?1, ?2)");
  if (add.Bind(1, name).Bind(2, now).Step() != SQLITE_DONE) {
    *error = add.Error();
    return std::nullopt;
  }
  return PlayerProfile{sqlite3_last_insert_rowid(connection_), std::string(name)};
}

// Each report becomes a row of its own, also one equal to or lower than an earlier score. The
// single INSERT is its own transaction, so it is kept whole or not at all; it can wait up to
// kLockWait for another writer.
bool LeaderboardFile::AddScore(std::string_view board, long long player, long long score, long long reportedAt,
                               std::string* error) {
  Statement add(connection_, "INSERT INTO scores(board, player, score, reported_at) VALUES(?1, ?2, ?3, ?4)");
  if (add.Bind(1, board).Bind(2, player).Bind(3, score).Bind(4, reportedAt).Step() == SQLITE_DONE) return true;
  *error = add.Error();
  return false;
}

// Rank is the position in the result, so ties get different ranks: 500, 300, 300 are 1, 2, 3.
// SQLite reads a negative limit as none, so a negative `count` returns the whole board.
std::vector<BoardEntry> LeaderboardFile::Top(std::string_view board, int count, std::string* error) const {
  std::vector<BoardEntry> entries;
  Statement top(connection_, kTopSql);
  top.Bind(1, board).Bind(2, static_cast<long long>(count));
  int step;
  while ((step = top.Step()) == SQLITE_ROW)
    entries.push_back({static_cast<int>(entries.size()) + 1, top.Text(0), top.Number(1), top.Number(2)});
  if (step != SQLITE_DONE) {
    *error = top.Error();
    // An error midway drops the rows already read, so the caller does not get part of a board.
    entries.clear();
  }
  return entries;
}

std::optional<BoardEntry> LeaderboardFile::BestOf(std::string_view board, long long player, std::string* error) const {
  Statement best(connection_, kBestSql);
  int step = best.Bind(1, board).Bind(2, player).Step();
  if (step != SQLITE_ROW) {
    // SQLITE_DONE means no score yet: `error` stays untouched, which tells this case from a
    // failure.
    if (step != SQLITE_DONE) *error = best.Error();
    return std::nullopt;
  }
  BoardEntry entry{0, best.Text(1), best.Number(2), best.Number(3)};
  // `best` is still on its row, so its id can be read for the bind below. That also keeps its read
  // transaction open, and the rank is counted on the same state of the file.
  Statement rank(connection_, kRankSql);
  if (rank.Bind(1, board).Bind(2, entry.score).Bind(3, best.Number(0)).Step() != SQLITE_ROW) {
    *error = rank.Error();
    return std::nullopt;
  }
  entry.rank = static_cast<int>(rank.Number(0)) + 1;
  return entry;
}

}  // namespace yokus
