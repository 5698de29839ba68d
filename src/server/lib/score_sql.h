#pragma once
// The SQL both storage engines share: the same tables and queries, with "?" for each bound
// value (the PostgreSQL engine numbers them). "{id}" is the engine's own generated key and
// "{lock}" what keeps two servers from taking the same post.
namespace yokus::server::sql {

// Statements of the schema, run in order; each is idempotent. A statement written over several
// lines stands in parentheses, so that it reads (to the compiler too) as one element.
inline constexpr const char* kSchema[] = {
    "CREATE TABLE IF NOT EXISTS players (id {id}, name TEXT NOT NULL, created_at BIGINT NOT NULL)",
    ("CREATE TABLE IF NOT EXISTS posts (id {id}, player BIGINT NOT NULL REFERENCES players(id),"
     " post_key TEXT NOT NULL, board TEXT NOT NULL, claimed BIGINT NOT NULL, version TEXT NOT NULL,"
     " replay TEXT NOT NULL, state TEXT NOT NULL CHECK (state IN ('verifying', 'ranked', 'rejected')),"
     " reason TEXT NOT NULL DEFAULT '', score BIGINT NOT NULL DEFAULT 0, created_at BIGINT NOT NULL,"
     " verified_at BIGINT NOT NULL DEFAULT 0, held_until BIGINT NOT NULL DEFAULT 0, UNIQUE (player, post_key))"),
    // Workers look only at the posts still to verify.
    "CREATE INDEX IF NOT EXISTS posts_to_verify ON posts (id) WHERE state = 'verifying'",
    ("CREATE TABLE IF NOT EXISTS bests (board TEXT NOT NULL, player BIGINT NOT NULL REFERENCES players(id),"
     " score BIGINT NOT NULL, post BIGINT NOT NULL, at BIGINT NOT NULL, PRIMARY KEY (board, player))"),
    // A board read best first: top N is an index range, a rank a count over one.
    "CREATE INDEX IF NOT EXISTS bests_by_rank ON bests (board, score DESC, at, player)",
};

inline constexpr const char* kAddPost =
    "INSERT INTO posts (player, post_key, board, claimed, version, replay, state, created_at)"
    " VALUES (?, ?, ?, ?, ?, ?, 'verifying', ?) ON CONFLICT (player, post_key) DO NOTHING RETURNING id";
inline constexpr const char* kAddPlayer = "INSERT INTO players (name, created_at) VALUES (?, ?) RETURNING id";
inline constexpr const char* kPlayerName = "SELECT name FROM players WHERE id = ?";
inline constexpr const char* kClaim =
    "UPDATE posts SET held_until = ? WHERE id = (SELECT id FROM posts WHERE state = 'verifying'"
    " AND held_until < ? ORDER BY id LIMIT 1 {lock}) RETURNING id";
inline constexpr const char* kPostById =
    "SELECT id, player, post_key, board, claimed, version, replay, state,"
    " reason, score, created_at FROM posts WHERE id = ?";
inline constexpr const char* kPostByKey = "SELECT id FROM posts WHERE player = ? AND post_key = ?";
inline constexpr const char* kCountPosts = "SELECT COUNT(*) FROM posts WHERE state = ?";
inline constexpr const char* kRankPost =
    "UPDATE posts SET state = 'ranked', score = ?, verified_at = ? WHERE id = ? AND state = 'verifying'";
inline constexpr const char* kRaiseBest =
    "INSERT INTO bests (board, player, score, post, at) SELECT board, player, score, id, created_at FROM posts"
    " WHERE id = ? ON CONFLICT (board, player) DO UPDATE SET score = excluded.score, post = excluded.post,"
    " at = excluded.at WHERE excluded.score > bests.score";
inline constexpr const char* kRejectPost =
    "UPDATE posts SET state = 'rejected', reason = ?, verified_at = ? WHERE id = ? AND state = 'verifying'";
// The rows are found on the rank index alone (it holds every column needed), then named.
inline constexpr const char* kTop =
    "SELECT b.player, p.name, b.score, b.at, b.post FROM (SELECT player, score, at, post FROM bests WHERE board = ?"
    " ORDER BY score DESC, at, player LIMIT ? OFFSET ?) b JOIN players p ON p.id = b.player"
    " ORDER BY b.score DESC, b.at, b.player";
inline constexpr const char* kBest = "SELECT score, at, post FROM bests WHERE board = ? AND player = ?";
// Two range counts over the rank index: those with more, and those as many who came first.
inline constexpr const char* kAhead =
    "SELECT (SELECT COUNT(*) FROM bests WHERE board = ? AND score > ?) + (SELECT COUNT(*) FROM bests"
    " WHERE board = ? AND score = ? AND (at < ? OR (at = ? AND player < ?)))";

}  // namespace yokus::server::sql
