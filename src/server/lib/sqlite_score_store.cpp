// The SQLite engine: the file in WAL mode, every commit synced, so a post the server has
// answered for survives the server being killed. One connection writes, another reads, each
// behind its own lock: in WAL mode reads need not wait for a write's sync.
#include <sqlite3.h>

#include <mutex>

#include "server/lib/score_sql.h"
#include "server/lib/score_store_engines.h"

namespace yokus::server {
namespace {

// One prepared statement, finalized when it leaves scope. Bind fills the placeholders by position,
// so a chain of calls must follow their order in the SQL. Step then runs the statement, and Int
// and Text read the current row, with columns counted from 0. A failed prepare, bind or step
// throws StoreError with the connection's message, so callers only deal with a row or its absence.
class Statement {
 public:
  Statement(sqlite3* db, const std::string& text) : db_(db) {
    // A failed prepare leaves `stmt_` null, so there is nothing to finalize, although a throwing
    // constructor gets no destructor call.
    if (sqlite3_prepare_v2(db, text.c_str(), -1, &stmt_, nullptr) != SQLITE_OK) Fail();
  }
  ~Statement() { sqlite3_finalize(stmt_); }
  Statement(const Statement&) = delete;
  Statement& operator=(const Statement&) = delete;

  Statement& Bind(long long v) {
    // SQLite counts parameters from 1, hence the increment before use.
    Check(sqlite3_bind_int64(stmt_, ++bound_, v));
    return *this;
  }
  Statement& Bind(std::string_view v) {
    // SQLITE_TRANSIENT makes SQLite copy the bytes during the call, so the caller's text need not
    // live until Step.
    Check(sqlite3_bind_text(stmt_, ++bound_, v.data(), static_cast<int>(v.size()), SQLITE_TRANSIENT));
    return *this;
  }
  // True while there is a row to read.
  bool Step() {
    int rc = sqlite3_step(stmt_);
    if (rc == SQLITE_ROW) return true;
    if (rc != SQLITE_DONE) Fail();
    return false;
  }
  long long Int(int column) { return sqlite3_column_int64(stmt_, column); }
  std::string Text(int column) {
    // The text is fetched before its length, because fetching may convert the value and so change
    // the byte count. A NULL column reads as an empty string.
    const unsigned char* text = sqlite3_column_text(stmt_, column);
    return text ? std::string(reinterpret_cast<const char*>(text), sqlite3_column_bytes(stmt_, column)) : std::string();
  }

 private:
  void Check(int rc) {
    if (rc != SQLITE_OK) Fail();
  }
  [[noreturn]] void Fail() { throw StoreError(std::string("sqlite: ") + sqlite3_errmsg(db_)); }
  sqlite3* db_;
  sqlite3_stmt* stmt_ = nullptr;
  int bound_ = 0;
};

// Public methods take the lock of the connection they use; Rows and Best expect `readMutex_` to be
// held already. A public method must not call another on the same lock, since a std::mutex cannot
// be locked twice by one thread. Each method declares its lock before its statements, so they are
// finalized while it is still held.
class SqliteScoreStore : public ScoreStore {
 public:
  explicit SqliteScoreStore(const std::string& file) {
    db_ = Connect(file);
    Exec("PRAGMA journal_mode = WAL");
    Exec("PRAGMA synchronous = FULL");
    // Foreign keys are a setting of each connection. The reader does without it because it changes
    // no rows.
    Exec("PRAGMA foreign_keys = ON");
    Exec("PRAGMA cache_size = -65536");  // 64 MiB: a board's rank index stays in memory
    for (const char* statement : sql::kSchema) Exec(WithEngineWords(statement, "INTEGER PRIMARY KEY", ""));
    // One server per file: what a stopped server held is free again.
    Exec("UPDATE posts SET held_until = 0 WHERE state = 'verifying'");
    // The reader opens once the tables exist. If that fails the destructor will not run, so the
    // writing connection is closed here.
    try {
      reader_ = Connect(file);
      sqlite3_exec(reader_, "PRAGMA cache_size = -65536", nullptr, nullptr, nullptr);
    } catch (...) {
      sqlite3_close(db_);
      throw;
    }
  }
  ~SqliteScoreStore() override {
    sqlite3_close(reader_);
    sqlite3_close(db_);
  }

  long long AddPlayer(std::string_view name, long long at) override {
    std::lock_guard lock(mutex_);
    Statement s(db_, sql::kAddPlayer);
    s.Bind(name).Bind(at);
    if (!s.Step()) throw StoreError("sqlite: no player id came back");
    return s.Int(0);
  }

  std::optional<std::string> PlayerName(long long player) override {
    std::lock_guard lock(readMutex_);
    Statement s(reader_, sql::kPlayerName);
    s.Bind(player);
    if (!s.Step()) return std::nullopt;
    return s.Text(0);
  }

  // The insert gives back the new id as a row, or no row when the player has used the key before.
  // Sent twice, a post might get id 7 with `fresh` true, then find 7 by its key with `fresh`
  // false; the second answer shows what was stored the first time.
  Added AddPost(const NewPost& p) override {
    std::lock_guard lock(mutex_);
    long long id = 0;
    bool fresh = false;
    {
      Statement s(db_, sql::kAddPost);
      s.Bind(p.player).Bind(p.postKey).Bind(p.board).Bind(p.claimed).Bind(p.version).Bind(p.replay).Bind(p.at);
      if (s.Step()) {
        id = s.Int(0);
        fresh = true;
      }
    }
    if (!fresh) {
      Statement s(db_, sql::kPostByKey);
      s.Bind(p.player).Bind(p.postKey);
      if (!s.Step()) throw StoreError("sqlite: the post was neither added nor found");
      id = s.Int(0);
    }
    return {*Find(db_, id), fresh};
  }

  std::optional<Post> FindPost(long long id) override {
    std::lock_guard lock(readMutex_);
    return Find(reader_, id);
  }

  std::optional<Post> ClaimUnverified(long long now, long long leaseMs) override {
    std::lock_guard lock(mutex_);
    Statement s(db_, WithEngineWords(sql::kClaim, "", ""));
    // The first value is when the new hold ends: with `now` 1000000 and a lease of 600000 it is
    // 1600000.
    s.Bind(now + leaseMs).Bind(now);
    if (!s.Step()) return std::nullopt;
    long long id = s.Int(0);
    // Steps the statement to its end, so that the hold is committed, or its error thrown, before
    // the post is read back.
    while (s.Step()) {
    }
    return Find(db_, id);
  }

  void Rank(long long post, long long score, long long at) override {
    std::lock_guard lock(mutex_);
    // IMMEDIATE takes the write lock at once, not at the first change. It stands outside the try
    // because a failed BEGIN leaves nothing to roll back.
    Exec("BEGIN IMMEDIATE");
    try {
      Statement rank(db_, sql::kRankPost);
      rank.Bind(score).Bind(at).Bind(post);
      rank.Step();
      // When no post was changed, the player's best must not move either.
      if (sqlite3_changes(db_) > 0) {
        Statement raise(db_, sql::kRaiseBest);
        raise.Bind(post);
        raise.Step();
      }
      Exec("COMMIT");
    } catch (...) {
      // Called directly, not through Exec, so that a failing rollback cannot replace the exception
      // being passed on.
      sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
      throw;
    }
  }

  void Reject(long long post, std::string_view reason, long long at) override {
    std::lock_guard lock(mutex_);
    Statement s(db_, sql::kRejectPost);
    s.Bind(reason).Bind(at).Bind(post);
    s.Step();
  }

  std::vector<Ranked> Top(std::string_view board, int count) override {
    std::lock_guard lock(readMutex_);
    return Rows(board, count, 0);
  }

  std::optional<Ranked> BestOf(std::string_view board, long long player) override {
    std::lock_guard lock(readMutex_);
    return Best(board, player);
  }

  std::vector<Ranked> Around(std::string_view board, long long player, int count) override {
    std::lock_guard lock(readMutex_);
    std::optional<Ranked> best = Best(board, player);
    if (!best) return {};
    return Rows(board, count, AroundOffset(best->rank, count));
  }

  long long CountPosts(PostState state) override {
    std::lock_guard lock(readMutex_);
    Statement s(reader_, sql::kCountPosts);
    s.Bind(PostStateName(state));
    s.Step();
    return s.Int(0);
  }

 private:
  static sqlite3* Connect(const std::string& file) {
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_FULLMUTEX,
                        nullptr) != SQLITE_OK) {
      // SQLite usually hands back a connection even when opening fails. Its message is copied
      // before the close, which accepts null too.
      std::string why = db ? sqlite3_errmsg(db) : "out of memory";
      sqlite3_close(db);
      throw StoreError("cannot open " + file + ": " + why);
    }
    sqlite3_busy_timeout(db, 5000);
    return db;
  }

  void Exec(const std::string& text) {
    char* error = nullptr;
    if (sqlite3_exec(db_, text.c_str(), nullptr, nullptr, &error) != SQLITE_OK) {
      std::string why = error ? error : "unknown error";
      sqlite3_free(error);
      throw StoreError("sqlite: " + why);
    }
  }

  // Takes the connection as a parameter so that writers can read back their own post under
  // `mutex_` and readers can use theirs. The column numbers must match the order in kPostById.
  static std::optional<Post> Find(sqlite3* db, long long id) {
    Statement s(db, sql::kPostById);
    s.Bind(id);
    if (!s.Step()) return std::nullopt;
    Post p;
    p.id = s.Int(0);
    p.player = s.Int(1);
    p.postKey = s.Text(2);
    p.board = s.Text(3);
    p.claimed = s.Int(4);
    p.version = s.Text(5);
    p.replay = s.Text(6);
    p.state = PostStateOf(s.Text(7));
    p.reason = s.Text(8);
    p.score = s.Int(9);
    p.at = s.Int(10);
    return p;
  }

  // Reads, on the reading connection.
  std::vector<Ranked> Rows(std::string_view board, int count, long long offset) {
    Statement s(reader_, sql::kTop);
    s.Bind(board).Bind(count).Bind(offset);
    std::vector<Ranked> rows;
    // Ranks come from the position: with offset 10 the first row gets 11, as `rows` is still empty
    // when its size is read.
    while (s.Step())
      rows.push_back(
          {offset + static_cast<long long>(rows.size()) + 1, s.Int(0), s.Text(1), s.Int(2), s.Int(3), s.Int(4)});
    return rows;
  }

  std::optional<Ranked> Best(std::string_view board, long long player) {
    Statement s(reader_, sql::kBest);
    s.Bind(board).Bind(player);
    if (!s.Step()) return std::nullopt;
    Ranked r{0, player, "", s.Int(0), s.Int(1), s.Int(2)};
    Statement ahead(reader_, sql::kAhead);
    // Score, board and time are bound more than once because the placeholders are positional; a
    // change to kAhead has to be matched here.
    ahead.Bind(board).Bind(r.score).Bind(board).Bind(r.score).Bind(r.at).Bind(r.at).Bind(player);
    ahead.Step();
    // Three entries ahead make rank 4; none make rank 1.
    r.rank = ahead.Int(0) + 1;
    Statement name(reader_, sql::kPlayerName);
    name.Bind(player);
    if (name.Step()) r.name = name.Text(0);
    return r;
  }

  sqlite3* db_ = nullptr;  // writes
  std::mutex mutex_;
  sqlite3* reader_ = nullptr;
  std::mutex readMutex_;
};

}  // namespace

std::unique_ptr<ScoreStore> OpenSqliteScoreStore(const std::string& file) {
  return std::make_unique<SqliteScoreStore>(file);
}

}  // namespace yokus::server
