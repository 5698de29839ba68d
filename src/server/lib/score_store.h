#pragma once
// Where the score server keeps players, posted runs and each player's best per board. One
// interface, two engines: SQLite in a file (the default) and PostgreSQL. Every value reaches
// SQL as a bound parameter. Methods may be called from any thread; a failure throws
// StoreError.
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace yokus::server {

struct StoreError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

enum class PostState { Verifying, Ranked, Rejected };
std::string_view PostStateName(PostState state);

// A run as the game posted it.
struct NewPost {
  long long player = 0;
  std::string postKey;  // chosen by the game, so a post sent twice is kept once
  std::string board;
  long long claimed = 0;
  std::string version;
  std::string replay;
  long long at = 0;  // milliseconds since 1970, UTC
};

struct Post {
  long long id = 0;
  long long player = 0;
  std::string postKey, board, version, replay;
  long long claimed = 0;
  PostState state = PostState::Verifying;
  std::string reason;   // why it was rejected: a stable code, a colon, what was found
  long long score = 0;  // what the run scored when played again (ranked posts)
  long long at = 0;
};

struct Ranked {
  long long rank = 0;  // 1 for the best; equal scores rank by who reached them first
  long long player = 0;
  std::string name;
  long long score = 0;
  long long at = 0;
  long long post = 0;  // the ranked post that made this score
};

class ScoreStore {
 public:
  virtual ~ScoreStore() = default;

  virtual long long AddPlayer(std::string_view name, long long at) = 0;
  virtual std::optional<std::string> PlayerName(long long player) = 0;

  // Keeps the post as verifying. A post key the player used before returns that post instead
  // (`fresh` false) and keeps nothing new.
  struct Added {
    Post post;
    bool fresh = false;
  };
  virtual Added AddPost(const NewPost& post) = 0;
  virtual std::optional<Post> FindPost(long long id) = 0;
  // The oldest verifying post nobody holds, held for `leaseMs` from `now`; empty when none.
  virtual std::optional<Post> ClaimUnverified(long long now, long long leaseMs) = 0;
  // The verdict; ranking also raises the player's best on the post's board.
  virtual void Rank(long long post, long long score, long long at) = 0;
  virtual void Reject(long long post, std::string_view reason, long long at) = 0;

  virtual std::vector<Ranked> Top(std::string_view board, int count) = 0;
  virtual std::optional<Ranked> BestOf(std::string_view board, long long player) = 0;
  // `count` entries around the player's best (it in the middle where the board allows).
  virtual std::vector<Ranked> Around(std::string_view board, long long player, int count) = 0;
  virtual long long CountPosts(PostState state) = 0;
};

// "postgresql://…" (or "postgres://…") opens PostgreSQL; anything else is a SQLite file.
// The tables are made when missing. A SQLite file has one server, so the holds left by a
// server that stopped are let go.
std::unique_ptr<ScoreStore> OpenScoreStore(const std::string& database);

}  // namespace yokus::server
