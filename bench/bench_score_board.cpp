// Reading one board of the score server as it grows: top 10, a player's rank (a count over
// the board's index) and the 10 around a player in the middle, on SQLite, for boards of
// 1 000 to 1 000 000 players.
#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <filesystem>
#include <map>
#include <memory>

#include "server/lib/score_store.h"

namespace yokus::server {
namespace {

constexpr const char* kBoard = "CgkI_yokus_wheel_rain";

struct Board {
  std::filesystem::path file;
  std::unique_ptr<ScoreStore> store;
  long long middle = 0;  // a player half way down
};

// Made once per size: the tables through the store, the rows in one bulk transaction.
Board& BoardOf(long long players) {
  static std::map<long long, Board> boards;
  Board& b = boards[players];
  if (b.store) return b;
  b.file = std::filesystem::temp_directory_path() / ("bench_board_" + std::to_string(players) + ".db");
  for (const char* suffix : {"", "-wal", "-shm"}) std::filesystem::remove(b.file.string() + suffix);
  OpenScoreStore(b.file.string()).reset();
  sqlite3* db = nullptr;
  sqlite3_open(b.file.c_str(), &db);
  sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr);
  sqlite3_stmt* player = nullptr;
  sqlite3_stmt* best = nullptr;
  sqlite3_prepare_v2(db, "INSERT INTO players (id, name, created_at) VALUES (?, 'P', 0)", -1, &player, nullptr);
  sqlite3_prepare_v2(db, "INSERT INTO bests (board, player, score, post, at) VALUES (?, ?, ?, 0, ?)", -1, &best,
                     nullptr);
  for (long long id = 1; id <= players; ++id) {
    sqlite3_bind_int64(player, 1, id);
    sqlite3_step(player);
    sqlite3_reset(player);
    sqlite3_bind_text(best, 1, kBoard, -1, SQLITE_STATIC);
    sqlite3_bind_int64(best, 2, id);
    sqlite3_bind_int64(best, 3, (id * 7919) % 100000);  // scores spread over the board, with ties
    sqlite3_bind_int64(best, 4, id);
    sqlite3_step(best);
    sqlite3_reset(best);
  }
  sqlite3_finalize(player);
  sqlite3_finalize(best);
  sqlite3_exec(db, "COMMIT; ANALYZE", nullptr, nullptr, nullptr);
  sqlite3_close(db);
  b.store = OpenScoreStore(b.file.string());
  b.middle = b.store->Top(kBoard, 1).empty() ? 1 : players / 2;
  return b;
}

void BM_Top10(benchmark::State& state) {
  Board& b = BoardOf(state.range(0));
  for (auto _ : state) benchmark::DoNotOptimize(b.store->Top(kBoard, 10));
}

void BM_RankOfAMiddlePlayer(benchmark::State& state) {
  Board& b = BoardOf(state.range(0));
  for (auto _ : state) benchmark::DoNotOptimize(b.store->BestOf(kBoard, b.middle));
}

void BM_TenAroundAMiddlePlayer(benchmark::State& state) {
  Board& b = BoardOf(state.range(0));
  for (auto _ : state) benchmark::DoNotOptimize(b.store->Around(kBoard, b.middle, 10));
}

BENCHMARK(BM_Top10)->RangeMultiplier(10)->Range(1000, 1000000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_RankOfAMiddlePlayer)->RangeMultiplier(10)->Range(1000, 1000000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_TenAroundAMiddlePlayer)->RangeMultiplier(10)->Range(1000, 1000000)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace yokus::server

BENCHMARK_MAIN();
