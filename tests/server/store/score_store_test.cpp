// The same storage tests against both engines: a SQLite file, and a PostgreSQL cluster that
// the test program starts for itself.
#include "server/lib/score_store.h"

#include <gtest/gtest.h>

#include <atomic>
#include <filesystem>
#include <pqxx/pqxx>
#include <set>
#include <thread>

#include "server/postgres_cluster.h"

namespace yokus::server {
namespace {

constexpr const char* kWheelRain = "CgkI_yokus_wheel_rain";
constexpr const char* kFalling = "CgkI_yokus_falling";

// The cluster is made on the first call and shared from then on. SetUp calls this for PostgreSQL
// only, so a run of just the SQLite tests never starts one.
testing::PostgresCluster& Cluster() {
  static testing::PostgresCluster cluster;
  return cluster;
}

class ScoreStoreTest : public ::testing::TestWithParam<std::string> {
 protected:
  void SetUp() override {
    // The process id keeps test programs that run at the same time apart, and the counter does so
    // for the tests within one. Process 4321 would use scores4321_0, then scores4321_1.
    static std::atomic<int> made{0};
    const std::string name = "scores" + std::to_string(getpid()) + "_" + std::to_string(made++);
    if (GetParam() == "sqlite") {
      file_ = std::filesystem::temp_directory_path() / (name + ".db");
      database_ = file_.string();
    } else {
      // A failed assertion here leaves SetUp and skips the test body. TearDown still runs, with
      // store_ null.
      ASSERT_TRUE(Cluster().error().empty()) << Cluster().error();
      pqxx::connection admin(Cluster().uri());
      // PostgreSQL refuses CREATE DATABASE inside a transaction block, hence the nontransaction.
      pqxx::nontransaction(admin).exec("CREATE DATABASE " + name);
      // Keeps the cluster's address up to its last slash and puts the new database name after it.
      database_ = Cluster().uri().substr(0, Cluster().uri().rfind('/') + 1) + name;
    }
    store_ = OpenScoreStore(database_);
  }

  void TearDown() override {
    // The store must be closed before its files are removed. The suffixes cover the write-ahead
    // log and shared memory files that SQLite may keep beside the database.
    store_.reset();
    std::error_code ec;
    for (const char* suffix : {"", "-wal", "-shm"}) std::filesystem::remove(file_.string() + suffix, ec);
  }

  // Every post made here claims 10 and carries the same replay, so tests tell posts apart by
  // player and key. Inside the fixture this name hides the type Post, and Ranked below does the
  // same, which is why the tests write yokus::server::Post and yokus::server::Ranked in full.
  NewPost Post(long long player, const std::string& key, const char* board = kWheelRain, long long at = 1000) {
    return NewPost{player, key, board, 10, "1.0.0", "yokus replay 1\nend\n", at};
  }

  // A ranked post of `score` by `player`, reached at `at`.
  long long Ranked(long long player, long long score, long long at, const char* board = kWheelRain) {
    // A new key each time is essential: with a repeated one AddPost would hand back the player's
    // earlier post. The score given to Rank is what counts on the board, not the claimed 10.
    long long id = store_->AddPost(Post(player, "k" + std::to_string(++keys_), board, at)).post.id;
    store_->Rank(id, score, at);
    return id;
  }

  std::filesystem::path file_;
  std::string database_;
  std::unique_ptr<ScoreStore> store_;
  int keys_ = 0;
};

TEST_P(ScoreStoreTest, PlayersGetTheirOwnIdsAndNames) {
  long long a = store_->AddPlayer("Ayşe", 1), b = store_->AddPlayer("Ali", 2);
  EXPECT_NE(a, b);
  EXPECT_EQ(store_->PlayerName(a), "Ayşe");
  EXPECT_EQ(store_->PlayerName(b), "Ali");
  EXPECT_FALSE(store_->PlayerName(b + 100).has_value());
}

TEST_P(ScoreStoreTest, APostSentTwiceIsKeptOnce) {
  long long p = store_->AddPlayer("Ali", 1);
  ScoreStore::Added first = store_->AddPost(Post(p, "0123456789abcdef"));
  ScoreStore::Added again = store_->AddPost(Post(p, "0123456789abcdef"));
  EXPECT_TRUE(first.fresh);
  EXPECT_FALSE(again.fresh);
  EXPECT_EQ(first.post.id, again.post.id);
  // The second AddPost returned the first post and added none, so one is waiting and not two.
  EXPECT_EQ(store_->CountPosts(PostState::Verifying), 1);
  // Another player may use the same key.
  long long q = store_->AddPlayer("Ayşe", 1);
  EXPECT_TRUE(store_->AddPost(Post(q, "0123456789abcdef")).fresh);
  std::optional<yokus::server::Post> read = store_->FindPost(first.post.id);
  ASSERT_TRUE(read);
  EXPECT_EQ(read->board, kWheelRain);
  EXPECT_EQ(read->claimed, 10);
  EXPECT_EQ(read->replay, "yokus replay 1\nend\n");
  EXPECT_EQ(read->state, PostState::Verifying);
}

TEST_P(ScoreStoreTest, WorkersTakeEachPostOnceUntilItsHoldRunsOut) {
  long long p = store_->AddPlayer("Ali", 1);
  long long first = store_->AddPost(Post(p, "a")).post.id;
  long long second = store_->AddPost(Post(p, "b")).post.id;
  // The arguments are the current time and the length of the hold. A claim at 5000 for 1000 lasts
  // until 6000, so at 5500 both posts are still held, and at 6001 the older one is handed out
  // again.
  EXPECT_EQ(store_->ClaimUnverified(5000, 1000)->id, first);
  EXPECT_EQ(store_->ClaimUnverified(5000, 1000)->id, second);
  EXPECT_FALSE(store_->ClaimUnverified(5500, 1000));
  // The first worker died: after its hold the post is taken again.
  EXPECT_EQ(store_->ClaimUnverified(6001, 1000)->id, first);
  store_->Rank(first, 5, 6100);
  store_->Reject(second, "score_mismatch: the run scored 5, the post claims 10", 6100);
  // By 99999 every hold is long over, so only the verdicts can keep the two posts from being taken
  // again.
  EXPECT_FALSE(store_->ClaimUnverified(99999, 1000));
  EXPECT_EQ(store_->FindPost(second)->reason, "score_mismatch: the run scored 5, the post claims 10");
  EXPECT_EQ(store_->FindPost(second)->state, PostState::Rejected);
  EXPECT_EQ(store_->CountPosts(PostState::Rejected), 1);
  EXPECT_EQ(store_->CountPosts(PostState::Ranked), 1);
}

TEST_P(ScoreStoreTest, ManyWorkersAtOnceNeverTakeTheSamePost) {
  long long p = store_->AddPlayer("Ali", 1);
  for (int i = 0; i < 40; ++i) store_->AddPost(Post(p, "key" + std::to_string(i)));
  // Guards only the set of ids. The claims are made outside the lock, so the store really is
  // called by several threads at once.
  std::mutex mutex;
  std::multiset<long long> taken;
  std::vector<std::thread> workers;
  for (int w = 0; w < 4; ++w)
    workers.emplace_back([&] {
      // All threads claim at time 1000 with a hold of 60000, so no hold can run out here. Each
      // thread stops when nothing is left to claim.
      while (auto post = store_->ClaimUnverified(1000, 60000)) {
        std::lock_guard lock(mutex);
        taken.insert(post->id);
      }
    });
  for (std::thread& t : workers) t.join();
  // The multiset keeps repeats. A post taken twice would make 41 entries here, while the set of
  // distinct ids below would still hold 40.
  EXPECT_EQ(taken.size(), 40u);
  EXPECT_EQ(std::set<long long>(taken.begin(), taken.end()).size(), 40u);
}

TEST_P(ScoreStoreTest, ABoardRanksEachPlayersBestFirstAndEqualScoresByWhoCameFirst) {
  long long a = store_->AddPlayer("A", 1), b = store_->AddPlayer("B", 1), c = store_->AddPlayer("C", 1);
  Ranked(a, 100, 10);
  Ranked(a, 300, 20);  // a's best
  Ranked(a, 200, 30);  // lower: the best stays
  // Player a registered first and a's 300 was also added first, so only the earlier time, 15
  // against 20, can put b ahead.
  Ranked(b, 300, 15);  // as high, earlier: ahead of a
  Ranked(c, 50, 5);
  // With 999 c would lead kWheelRain if the boards were mixed up, instead of coming third with 50.
  Ranked(c, 999, 5, kFalling);  // another board
  std::vector<yokus::server::Ranked> top = store_->Top(kWheelRain, 10);
  ASSERT_EQ(top.size(), 3u);
  EXPECT_EQ(top[0].player, b);
  EXPECT_EQ(top[0].rank, 1);
  EXPECT_EQ(top[1].player, a);
  EXPECT_EQ(top[1].score, 300);
  EXPECT_EQ(top[1].name, "A");
  EXPECT_EQ(top[2].player, c);
  EXPECT_EQ(top[2].rank, 3);
  EXPECT_EQ(store_->Top(kWheelRain, 1).size(), 1u);
  std::optional<yokus::server::Ranked> best = store_->BestOf(kWheelRain, a);
  ASSERT_TRUE(best);
  EXPECT_EQ(best->rank, 2);
  EXPECT_EQ(best->score, 300);
  EXPECT_EQ(store_->BestOf(kFalling, c)->rank, 1);
  EXPECT_FALSE(store_->BestOf(kFalling, a));
}

TEST_P(ScoreStoreTest, AnEntryNamesThePostThatMadeItsScore) {
  long long a = store_->AddPlayer("A", 1);
  long long first = Ranked(a, 100, 10);
  EXPECT_EQ(store_->Top(kWheelRain, 1).at(0).post, first);
  long long better = Ranked(a, 300, 20);
  Ranked(a, 200, 30);  // lower: the entry stays on the better post
  EXPECT_EQ(store_->Top(kWheelRain, 1).at(0).post, better);
  EXPECT_EQ(store_->BestOf(kWheelRain, a)->post, better);
  EXPECT_EQ(store_->Around(kWheelRain, a, 3).at(0).post, better);
  // The replay is still stored after the verdict. The post built here is only a source for the
  // text that all helper posts share.
  EXPECT_EQ(store_->FindPost(better)->replay, Post(a, "x").replay);
}

TEST_P(ScoreStoreTest, AroundAPlayerCentresOnTheirRankWhereTheBoardAllows) {
  std::vector<long long> players;
  for (int i = 0; i < 9; ++i) {
    players.push_back(store_->AddPlayer("P" + std::to_string(i), 1));
    // Scores fall from 900 for player 0 to 100 for player 8, so no two are equal and the ranks are
    // certain.
    Ranked(players.back(), 900 - i * 100, 1);  // player i ranks i + 1
  }
  auto ranks = [&](long long player, int count) {
    std::vector<long long> out;
    for (const auto& r : store_->Around(kWheelRain, player, count)) out.push_back(r.rank);
    return out;
  };
  // Five rows around rank 5 reach two to each side, 3 to 7. At rank 1 the window slides down to a
  // full 1 to 5. At rank 9 it starts at 7 and ends with the board, so only three rows come back. A
  // player without a score gets none.
  EXPECT_EQ(ranks(players[4], 5), (std::vector<long long>{3, 4, 5, 6, 7}));
  EXPECT_EQ(ranks(players[0], 5), (std::vector<long long>{1, 2, 3, 4, 5}));
  EXPECT_EQ(ranks(players[8], 5), (std::vector<long long>{7, 8, 9}));
  long long nobody = store_->AddPlayer("N", 1);
  EXPECT_TRUE(ranks(nobody, 5).empty());
}

TEST_P(ScoreStoreTest, AVerdictIsGivenOnce) {
  long long p = store_->AddPlayer("Ali", 1);
  long long id = store_->AddPost(Post(p, "a")).post.id;
  store_->Rank(id, 70, 10);
  // Both later verdicts must change nothing. The 90 would beat the 70, so the board check also
  // shows that the second Rank did not reach the board.
  store_->Reject(id, "late: a second verdict", 11);
  store_->Rank(id, 90, 12);
  EXPECT_EQ(store_->FindPost(id)->state, PostState::Ranked);
  EXPECT_EQ(store_->FindPost(id)->score, 70);
  EXPECT_EQ(store_->BestOf(kWheelRain, p)->score, 70);
}

TEST_P(ScoreStoreTest, WhatWasKeptIsThereAfterReopening) {
  long long p = store_->AddPlayer("Ali", 1);
  long long ranked = store_->AddPost(Post(p, "a")).post.id;
  store_->Rank(ranked, 40, 10);
  long long waiting = store_->AddPost(Post(p, "b")).post.id;
  // Holds the post until 1,000,100, far beyond the 200 used after reopening.
  ASSERT_EQ(store_->ClaimUnverified(100, 1'000'000)->id, waiting);
  // The old store is closed first, so the two are never open on the database together.
  store_.reset();
  store_ = OpenScoreStore(database_);
  EXPECT_EQ(store_->BestOf(kWheelRain, p)->score, 40);
  EXPECT_EQ(store_->FindPost(waiting)->state, PostState::Verifying);
  if (GetParam() == "sqlite") {
    // The hold would still be running at 200, so opening a SQLite file has to release the holds
    // left in it. Nothing is asserted about this for PostgreSQL.
    EXPECT_EQ(store_->ClaimUnverified(200, 1000)->id, waiting);  // one server per file
  }
}

// Runs each TEST_P once per engine and ends its name with that engine, which shows in a failure
// where it happened.
INSTANTIATE_TEST_SUITE_P(Engines, ScoreStoreTest, ::testing::Values("sqlite", "postgresql"),
                         [](const auto& i) { return i.param; });

// Both failures must come from opening the store, not from its first use, and as the same
// StoreError for either engine.
TEST(ScoreStoreOpen, AnUnreachableDatabaseSaysSo) {
  EXPECT_THROW(OpenScoreStore("postgresql://nobody@127.0.0.1:1/none"), StoreError);
  EXPECT_THROW(OpenScoreStore("/no/such/folder/scores.db"), StoreError);
}

}  // namespace
}  // namespace yokus::server
