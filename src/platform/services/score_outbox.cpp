/*
 * Stores server accounts and queued runs in one SQLite database. Open picks the connection, from
 * the file, from a fresh file once a damaged one has been moved aside, or from memory, and the
 * object owns it until destruction. Each method then takes the mutex, runs one statement and
 * reports failure through its return value. A run enters with sent = 0, is listed by Waiting, and
 * stays as a row after MarkSent so that its score still counts.
 */
#include "platform/services/score_outbox.h"

#include <sqlite3.h>
#include <sys/stat.h>

#include <utility>

#include "platform/store/damaged_file.h"

namespace yokus {
namespace {

// Written into the database header, where TryOpen looks for it to recognise our files.
constexpr long long kApplicationId = 0x594B5342;  // "YKSB"

// Runs on every open, so each statement must do nothing when its table or index exists. The index
// matches the filter in Waiting.
constexpr const char* kSchema =
    "CREATE TABLE IF NOT EXISTS accounts (server TEXT PRIMARY KEY, player INTEGER NOT NULL, secret TEXT NOT NULL);"
    "CREATE TABLE IF NOT EXISTS outbox (post_key TEXT PRIMARY KEY, server TEXT NOT NULL, board TEXT NOT NULL,"
    " score INTEGER NOT NULL, version TEXT NOT NULL, replay TEXT NOT NULL, sent INTEGER NOT NULL DEFAULT 0,"
    " post INTEGER NOT NULL DEFAULT 0, state TEXT NOT NULL DEFAULT '');"
    "CREATE INDEX IF NOT EXISTS outbox_waiting ON outbox (server, sent);";

// A prepared statement that finalizes itself. A failed prepare or bind is remembered and turns
// Step into SQLITE_ERROR, so callers check only Step. Number and Text may be called only after
// Step gave SQLITE_ROW.
class Statement {
 public:
  Statement(sqlite3* db, const char* sql) {
    if (sqlite3_prepare_v2(db, sql, -1, &s_, nullptr) != SQLITE_OK) s_ = nullptr;
  }
  ~Statement() { sqlite3_finalize(s_); }
  Statement(const Statement&) = delete;
  Statement& operator=(const Statement&) = delete;
  // Values fill the question marks from left to right, counted from 1. SQLITE_TRANSIENT makes
  // SQLite copy the text, so the caller's view may end before Step.
  Statement& Bind(std::string_view text) {
    ok_ = ok_ && s_ &&
          sqlite3_bind_text(s_, ++at_, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT) == SQLITE_OK;
    return *this;
  }
  Statement& Bind(long long n) {
    ok_ = ok_ && s_ && sqlite3_bind_int64(s_, ++at_, n) == SQLITE_OK;
    return *this;
  }
  int Step() { return ok_ && s_ ? sqlite3_step(s_) : SQLITE_ERROR; }
  long long Number(int c) { return sqlite3_column_int64(s_, c); }
  std::string Text(int c) {
    const unsigned char* t = sqlite3_column_text(s_, c);
    // The byte count keeps text with zero bytes inside whole; a NULL column reads as an empty
    // string.
    return t ? std::string(reinterpret_cast<const char*>(t), sqlite3_column_bytes(s_, c)) : std::string();
  }

 private:
  sqlite3_stmt* s_ = nullptr;
  bool ok_ = true;
  int at_ = 0;
};

// A file of ours with our tables, or a new one; null (and the reason) otherwise. `damaged`
// tells a file that is not ours or is broken from one that cannot be reached.
sqlite3* TryOpen(const std::string& name, std::string* why, bool* damaged) {
  sqlite3* db = nullptr;
  *damaged = false;
  if (sqlite3_open_v2(name.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_FULLMUTEX, nullptr) !=
      SQLITE_OK) {
    *why = db ? sqlite3_errmsg(db) : "out of memory";
    // SQLite usually hands back a connection even when opening fails, and it must still be closed.
    sqlite3_close(db);
    return nullptr;
  }
  sqlite3_busy_timeout(db, 2000);
  // Both stay -1 when they cannot be read, which matches neither our file nor a new one.
  long long id = -1, objects = -1;
  {
    // The inner block finalizes both statements before the connection may be closed; sqlite3_close
    // refuses while one is still open.
    Statement s(db, "PRAGMA application_id");
    if (s.Step() == SQLITE_ROW) id = s.Number(0);
    Statement o(db, "SELECT count(*) FROM sqlite_schema");
    if (o.Step() == SQLITE_ROW) objects = o.Number(0);
  }
  const std::string marks = "PRAGMA application_id = " + std::to_string(kApplicationId);
  // A new file has id 0 and no objects. One with id 0 and three tables belongs to somebody else,
  // and the test below stops before the schema is written into it.
  bool ours = id == kApplicationId || (id == 0 && objects == 0);
  if (!ours || sqlite3_exec(db, kSchema, nullptr, nullptr, nullptr) != SQLITE_OK ||
      sqlite3_exec(db, marks.c_str(), nullptr, nullptr, nullptr) != SQLITE_OK) {
    // The mask reduces an extended code to its primary one: 779 (SQLITE_CORRUPT_INDEX) becomes 11
    // (SQLITE_CORRUPT).
    int code = sqlite3_errcode(db) & 0xff;
    *damaged = !ours || code == SQLITE_NOTADB || code == SQLITE_CORRUPT;
    *why = !ours && objects >= 0 ? "a SQLite database of another application" : sqlite3_errmsg(db);
    sqlite3_close(db);
    return nullptr;
  }
  // FULL syncs the WAL at each commit, so a queued run outlasts a power cut. A memory database
  // cannot use WAL and keeps its own journal mode.
  sqlite3_exec(db, "PRAGMA journal_mode = WAL; PRAGMA synchronous = FULL", nullptr, nullptr, nullptr);
  return db;
}

}  // namespace

std::unique_ptr<ScoreOutbox> ScoreOutbox::Open(const std::optional<std::filesystem::path>& file, std::string* notice) {
  notice->clear();
  bool damaged = false;
  std::string why;
  if (file) {
    std::error_code ignored;
    if (file->has_parent_path()) std::filesystem::create_directories(file->parent_path(), ignored);
    const std::string where = "score server queue \"" + file->string() + "\": ";
    sqlite3* db = TryOpen(file->string(), &why, &damaged);
    if (!db && damaged) {
      std::string error;
      std::filesystem::path moved = MoveAside(*file, &error);
      // A successful TryOpen leaves why alone, so the notice still tells what was wrong with the
      // old file.
      if (!moved.empty()) db = TryOpen(file->string(), &why, &damaged);
      *notice =
          where + why + (moved.empty() ? "; cannot move it aside: " + error : "; moved to \"" + moved.string() + "\"");
    }
    if (db) {
      chmod(file->c_str(), 0600);  // it holds the player's secret
      return std::unique_ptr<ScoreOutbox>(new ScoreOutbox(db));
    }
    *notice = where + why + "; kept in memory only";
  }
  sqlite3* db = TryOpen(":memory:", &why, &damaged);
  return db ? std::unique_ptr<ScoreOutbox>(new ScoreOutbox(db)) : nullptr;
}

ScoreOutbox::~ScoreOutbox() { sqlite3_close(db_); }

std::optional<ServerAccount> ScoreOutbox::Account(std::string_view server) {
  std::lock_guard lock(mutex_);
  Statement s(db_, "SELECT player, secret FROM accounts WHERE server = ?");
  s.Bind(server);
  if (s.Step() != SQLITE_ROW) return std::nullopt;
  return ServerAccount{s.Number(0), s.Text(1)};
}

bool ScoreOutbox::SaveAccount(std::string_view server, const ServerAccount& account) {
  std::lock_guard lock(mutex_);
  // The server is the primary key, so a new account replaces the earlier one.
  Statement s(db_, "INSERT OR REPLACE INTO accounts (server, player, secret) VALUES (?, ?, ?)");
  s.Bind(server).Bind(account.player).Bind(account.secret);
  return s.Step() == SQLITE_DONE;
}

bool ScoreOutbox::Queue(std::string_view server, const QueuedRun& run) {
  std::lock_guard lock(mutex_);
  // A post key already in the table makes the insert fail, which returns false and leaves the
  // first run as it was.
  Statement s(db_, "INSERT INTO outbox (post_key, server, board, score, version, replay) VALUES (?, ?, ?, ?, ?, ?)");
  s.Bind(run.postKey).Bind(server).Bind(run.board).Bind(run.score).Bind(run.version).Bind(run.replay);
  return s.Step() == SQLITE_DONE;
}

std::vector<QueuedRun> ScoreOutbox::Waiting(std::string_view server) {
  std::lock_guard lock(mutex_);
  // Nothing here deletes rows, so rowid grows with each insert and gives the order of queueing.
  Statement s(
      db_, "SELECT post_key, board, score, version, replay FROM outbox WHERE server = ? AND sent = 0 ORDER BY rowid");
  s.Bind(server);
  std::vector<QueuedRun> runs;
  while (s.Step() == SQLITE_ROW) runs.push_back({s.Text(0), s.Text(1), s.Number(2), s.Text(3), s.Text(4)});
  return runs;
}

// True means the statement ran, not that a run matched: an UPDATE that finds no row also ends in
// SQLITE_DONE.
bool ScoreOutbox::MarkSent(std::string_view server, std::string_view postKey, long long post, std::string_view state) {
  std::lock_guard lock(mutex_);
  // The replay is not needed once the server holds it.
  Statement s(db_, "UPDATE outbox SET sent = 1, post = ?, state = ?, replay = '' WHERE server = ? AND post_key = ?");
  s.Bind(post).Bind(state).Bind(server).Bind(postKey);
  return s.Step() == SQLITE_DONE;
}

long long ScoreOutbox::HighestQueued(std::string_view server, std::string_view board) {
  std::lock_guard lock(mutex_);
  // MAX over no rows is NULL, which COALESCE turns into 0. Refused runs do not count: with 500
  // refused and 300 waiting the result is 300.
  Statement s(db_, "SELECT COALESCE(MAX(score), 0) FROM outbox WHERE server = ? AND board = ? AND state != 'refused'");
  s.Bind(server).Bind(board);
  return s.Step() == SQLITE_ROW ? s.Number(0) : 0;
}

}  // namespace yokus
