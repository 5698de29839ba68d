/*
 * Checks how a list of command line arguments becomes a ServerConfig. One test reads back accepted
 * values and the defaults of an empty list, the other feeds in bad arguments and looks for the
 * name of the option at fault in the error. An empty error text means that the parse succeeded.
 */
#include "server/lib/server_options.h"

#include <gtest/gtest.h>

namespace yokus::server {
namespace {

TEST(ServerOptions, TakesTheDatabaseThePortAndTheLimits) {
  ServerOptionsParse p = ParseServerOptions({"--db", "postgresql://u@127.0.0.1:5432/scores", "--port", "0", "--workers",
                                             "0", "--rate-player", "3/9", "--rate-address", "50", "--max-body", "4096",
                                             "--max-run-seconds", "60"});
  ASSERT_EQ(p.error, "");
  const ServerConfig& c = p.options.config;
  EXPECT_EQ(c.database, "postgresql://u@127.0.0.1:5432/scores");
  EXPECT_EQ(c.port, 0);
  EXPECT_EQ(c.pool.workers, 0);
  EXPECT_EQ(c.playerPerSecond, 3);
  EXPECT_EQ(c.playerBurst, 9);
  // A rate without a slash sets the burst to three times itself, so 50 gives 150. With a slash
  // both are given, as in 3/9.
  EXPECT_EQ(c.addressPerSecond, 50);
  EXPECT_EQ(c.addressBurst, 150);
  EXPECT_EQ(c.maxBodyBytes, 4096u);
  EXPECT_EQ(c.pool.limits.maxRunSeconds, 60);
  ServerConfig defaults = ParseServerOptions({}).options.config;
  EXPECT_EQ(defaults.database, "yokus-scores.db");
  EXPECT_EQ(defaults.port, 8080);
  EXPECT_GE(defaults.pool.workers, 1);
}

TEST(ServerOptions, RefusesWhatItCannotUseAndSaysWhich) {
  // Each case pairs the arguments with the text that the error must contain. A lone "--port"
  // covers a missing value, and "5/x" a good rate with a bad burst. Each list needs at least one
  // argument, since the failure message prints args[0].
  const std::vector<std::pair<std::vector<std::string>, std::string>> cases = {
      {{"--port", "70000"}, "--port"},
      {{"--port"}, "--port"},
      {{"--workers", "-1"}, "--workers"},
      {{"--rate-player", "0"}, "--rate-player"},
      {{"--rate-address", "5/x"}, "--rate-address"},
      {{"--max-body", "10"}, "--max-body"},
      {{"--db", ""}, "--db"},
      {{"--frobnicate"}, "--frobnicate"},
  };
  for (const auto& [args, named] : cases) {
    std::string error = ParseServerOptions(args).error;
    EXPECT_NE(error.find(named), std::string::npos) << args[0] << ": " << error;
  }
}

}  // namespace
}  // namespace yokus::server
