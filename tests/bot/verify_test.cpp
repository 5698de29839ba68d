// `yokus verify`: which levels it drives, what passes, the table and the summary.
#include "bot/verify.h"

#include <gtest/gtest.h>

#include <sstream>

namespace yokus {
namespace {

// Hand-made bot results go straight into the pass rule, summary, exit code, timing line and table
// row, so none of these checks has to drive a level. A result is written as world, level, state,
// reason, seconds and metres, with a seventh number for world 4's count. The level list is flat,
// so its checks go by offset: 24 + 24 puts world 2 at 48, and its ten levels put world 3 at 58.
TEST(Verify, DrivesEveryLevelOfTheLevelledWorldsAndOneRunOfEachScoredWorld) {
  auto all = VerifyLevels(std::nullopt);
  ASSERT_EQ(all.size(), 24u + 24u + 10u + 24u + 3u);
  EXPECT_EQ(all.front(), (std::pair{0, 1}));
  EXPECT_EQ(all[24], (std::pair{1, 1}));
  EXPECT_EQ(all[48], (std::pair{2, 1}));
  EXPECT_EQ(all[58], (std::pair{3, 1}));
  EXPECT_EQ(all[81], (std::pair{3, 24}));
  EXPECT_EQ(all[82], (std::pair{4, 1}));
  EXPECT_EQ(all.back(), (std::pair{6, 1}));
  EXPECT_EQ(VerifyLevels(2).size(), 10u);
  EXPECT_EQ(VerifyLevels(5), (std::vector<std::pair<int, int>>{{5, 1}}));
  EXPECT_TRUE(VerifyLevels(7).empty());
}

// The failures in worlds 2 and 5 count in the summary but leave the exit code at 0. Only the
// failure added in world 1 turns it to 1.
TEST(Verify, OnlyWorldsZeroOneAndThreeMustBeWonToSucceed) {
  std::vector<BotResult> results = {{0, 1, "won", "", 20, 200},
                                    {2, 3, "failed", "head", 5, 40},
                                    {5, 1, "failed", "head", 12, 150},
                                    {3, 1, "won", "", 30, 200}};
  EXPECT_EQ(VerifyExitCode(results), 0);
  EXPECT_EQ(VerifySummary(results), "2 passed, 2 failed");
  results.push_back({1, 7, "failed", "time-out", 150, 80});
  EXPECT_EQ(VerifyExitCode(results), 1);
  EXPECT_EQ(VerifySummary(results), "2 passed, 3 failed");
}

// The ratio uses the unrounded sum: 20 + 30.4 = 50.4, and 50.4 / 0.1 = 504, although the line
// shows 50. No wall time gives a ratio of 0.
TEST(Verify, TimingSaysHowManySimulatedSecondsAWallSecondPlayed) {
  std::vector<BotResult> results = {{0, 1, "won", "", 20, 200}, {0, 2, "won", "", 30.4f, 250}};
  EXPECT_EQ(VerifyTiming(results, 0.1), "50 simulated seconds in 0.1 s of wall time (504 to 1)");
  EXPECT_EQ(VerifyTiming({}, 0), "0 simulated seconds in 0.0 s of wall time (0 to 1)");
}

// For worlds 4 to 6 the seconds decide, not the state: world 5 passes at 180 s on a failed run and
// misses at 179 s.
TEST(Verify, AScoredRunPassesWhenItLastsItsGoal) {
  EXPECT_TRUE(Passed({6, 1, "running", "", 1800, 40000}));
  EXPECT_FALSE(Passed({6, 1, "running", "stuck", 150, 900}));
  EXPECT_TRUE(Passed({5, 1, "failed", "head", 180, 3000}));
  EXPECT_FALSE(Passed({5, 1, "failed", "head", 179, 3000}));
  EXPECT_TRUE(Passed({4, 1, "running", "", 1105, 0, 260}));
  EXPECT_FALSE(Passed({4, 1, "failed", "lives", 1000, 0, 240}));
  EXPECT_FALSE(Passed({4, 1, "failed", "wheel", 20, 0, 12}));
  EXPECT_FALSE(Passed({0, 4, "failed", "ground watchdog", 22, 269}));
}

TEST(Verify, TheTableShowsTheScoreAndTheGoalOfEachScoredWorld) {
  std::string arena = VerifyTableRow({4, 1, "failed", "wheel", 95.5f, 3, 41});
  EXPECT_NE(arena.find("95.5 s"), std::string::npos);
  EXPECT_NE(arena.find(" 41 "), std::string::npos);
  EXPECT_NE(arena.find("1105 s"), std::string::npos);
  std::string platforms = VerifyTableRow({6, 1, "failed", "ground watchdog", 700, 15234.5f});
  // The spaces make this match the whole column: the score stands without its decimals, and
  // 15234.5 must not come out as 15235.
  EXPECT_NE(platforms.find(" 15234 "), std::string::npos);
  EXPECT_NE(platforms.find("1800 s"), std::string::npos);
  EXPECT_NE(platforms.find("<-"), std::string::npos);
  EXPECT_NE(VerifyTableRow({0, 1, "won", "", 27.8f, 226}).find("won"), std::string::npos);
}

TEST(Verify, TheTableMarksWhatDidNotPass) {
  std::string won = VerifyTableRow({0, 1, "won", "", 27.8f, 226});
  std::string failed = VerifyTableRow({0, 2, "failed", "ground watchdog", 10.1f, 156});
  EXPECT_NE(won.find("won"), std::string::npos);
  EXPECT_EQ(won.find("<-"), std::string::npos);
  EXPECT_NE(failed.find("failed (ground watchdog)"), std::string::npos);
  EXPECT_NE(failed.find("<-"), std::string::npos);
  EXPECT_NE(failed.find("10.1 s"), std::string::npos);
  EXPECT_NE(failed.find("156.0 m"), std::string::npos);
}

TEST(Verify, ABadArgumentIsNamed) {
  std::ostringstream out, err;
  EXPECT_EQ(RunVerifyCommand({"--world", "nine"}, "", out, err), 2);
  EXPECT_NE(err.str().find("\"nine\""), std::string::npos);
  err.str("");
  EXPECT_EQ(RunVerifyCommand({"--fast"}, "", out, err), 2);
  EXPECT_NE(err.str().find("\"--fast\""), std::string::npos);
  err.str("");
  EXPECT_EQ(RunVerifyCommand({"--world"}, "", out, err), 2);
  // The output stream is not cleared between the calls, so this covers all three refusals.
  EXPECT_TRUE(out.str().empty());
}

}  // namespace
}  // namespace yokus
