// A bounded load test: several clients post runs and read boards at once, each stopping
// after a number of requests or when the time is up, whichever comes first. It checks that
// every accepted post is played and ranked and that nothing failed; the figures it prints
// (accepted posts a second, latencies, how fast runs are played again) are for reading,
// not asserted.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>

#include "game/game_version.h"
#include "server/postgres_cluster.h"
#include "server/recorded_run.h"
#include "server/server_process.h"
#include "services/gpgs_ids.h"

namespace yokus::testing {
namespace {

constexpr int kClients = 8;
constexpr int kRequestsPerClient = 100;  // posts and reads together
constexpr double kSeconds = 3;

double Percentile(std::vector<double> values, double p) {
  if (values.empty()) return 0;
  std::sort(values.begin(), values.end());
  return values[std::min(values.size() - 1, static_cast<size_t>(p * static_cast<double>(values.size())))];
}

class ScoreLoadTest : public ::testing::TestWithParam<std::string> {};

TEST_P(ScoreLoadTest, ClientsPostingAndReadingAtOnceGetEveryAcceptedRunRanked) {
#if defined(__SANITIZE_ADDRESS__)
  // Under the sanitizers every run plays several times slower: a load test measures nothing
  // there, and its hundreds of verifications would only run out the clock.
  GTEST_SKIP() << "a load test is run in the plain build only";
#endif
  TempFolder folder;
  std::unique_ptr<PostgresCluster> cluster;
  std::string database;
  if (GetParam() == "postgresql") {
    cluster = std::make_unique<PostgresCluster>();
    ASSERT_TRUE(cluster->error().empty()) << cluster->error();
    database = cluster->uri();
  }
  ServerProcess server(
      folder.path(), {"--workers", "2", "--rate-player", "100000/100000", "--rate-address", "100000/100000"}, database);
  ASSERT_GT(server.port(), 0);
  const RecordedRun run = RecordBotRun(5);
  const std::string board(BoardOfWorld(5));

  std::mutex mutex;
  std::vector<double> postMs, readMs;
  std::vector<long long> accepted;
  std::atomic<int> failures{0};
  std::vector<Player> players(kClients);
  std::vector<std::thread> clients;
  auto started = std::chrono::steady_clock::now();
  auto until = started + std::chrono::duration<double>(kSeconds);
  for (int c = 0; c < kClients; ++c)
    clients.emplace_back([&, c] {
      ApiClient api(server.port());
      players[c] = api.Register("Yük" + std::to_string(c));
      for (int n = 0; n < kRequestsPerClient && std::chrono::steady_clock::now() < until; ++n) {
        auto t0 = std::chrono::steady_clock::now();
        bool post = n % 2 == 0;
        Answer a =
            post ? api.PostRun(players[c], board, run.end.score, run.text,
                               "10ad" + std::to_string(c * 1000000 + n) + "000000000000", std::string(kGameVersion))
                 : api.Send("GET", "/v1/boards/" + board + "/top?count=10");
        double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
        std::lock_guard lock(mutex);
        if (a.status != (post ? 202 : 200)) {
          ++failures;
          continue;
        }
        (post ? postMs : readMs).push_back(ms);
        if (post) accepted.push_back(a.body["post"].get<long long>());
      }
    });
  for (std::thread& t : clients) t.join();
  double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
  EXPECT_EQ(failures, 0);
  ASSERT_FALSE(accepted.empty());

  ApiClient api(server.port());
  json stats;
  auto settleBy = std::chrono::steady_clock::now() + std::chrono::seconds(300);
  do {
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    stats = api.Send("GET", "/v1/stats").body;
  } while (stats["waiting"] != 0 && std::chrono::steady_clock::now() < settleBy);
  EXPECT_EQ(stats["ranked"], static_cast<long long>(accepted.size()));
  EXPECT_EQ(stats["rejected"], 0);
  EXPECT_EQ(api.Send("GET", "/v1/boards/" + board + "/top?count=100").body["entries"].size(),
            static_cast<size_t>(kClients));

  const double busy = stats["busy_seconds"].get<double>(), simulated = stats["simulated_seconds"].get<double>();
  std::printf(
      "load test (%s, %d clients, %.1f s): %zu posts accepted, %.0f posts/s; post p50 %.2f ms p99 %.2f ms; "
      "top-10 read p50 %.2f ms p99 %.2f ms (%zu reads); verification %.0f simulated s per wall s per core "
      "(%.0f s of runs played in %.2f s of worker time, 2 workers)\n",
      GetParam().c_str(), kClients, wall, accepted.size(), static_cast<double>(accepted.size()) / wall,
      Percentile(postMs, 0.5), Percentile(postMs, 0.99), Percentile(readMs, 0.5), Percentile(readMs, 0.99),
      readMs.size(), busy > 0 ? simulated / busy : 0, simulated, busy);
}

INSTANTIATE_TEST_SUITE_P(Engines, ScoreLoadTest, ::testing::Values("sqlite", "postgresql"),
                         [](const auto& i) { return i.param; });

}  // namespace
}  // namespace yokus::testing
