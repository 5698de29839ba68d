/*
 * Runs the level subcommands check, points and catalogue in-process and pins down their exit
 * status and text. RunLevel hands an argument list and two string streams to RunLevelCommand, then
 * returns the status with whatever was written. The tests expect status 0 for a description that
 * reads, 1 with a one-line message for one that is refused, and 2 with the usage text for a wrong
 * argument list.
 */
#include "level/level_commands.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "level/catalogue.h"
#include "level/level_description.h"
#include "level/level_fixtures.h"

namespace yokus {
namespace {

struct CommandRun {
  int status = -1;
  std::string out;
  std::string err;
};

CommandRun RunLevel(const std::vector<std::string>& args) {
  std::ostringstream out;
  std::ostringstream err;
  CommandRun run;
  run.status = RunLevelCommand(args, out, err);
  run.out = out.str();
  run.err = err.str();
  return run;
}

// A file of this test process's own: other builds may run the same tests at the same time.
std::filesystem::path TempPath(const std::string& name) {
  // The process id goes after the whole name, so "level_check.txt" becomes "level_check.txt_1234".
  // Tests in one process share the id, so each caller needs a name of its own.
  return std::filesystem::path(::testing::TempDir()) / (name + "_" + std::to_string(getpid()));
}

TEST(LevelCommandsTest, CheckSummarisesEveryBlock) {
  const CommandRun run = RunLevel({"check", fixtures::kWorld0Level2});
  EXPECT_EQ(run.status, 0) << run.err;
  // Raw counts add up the points of the segments: 32 + 6 + 56 + 0 = 94 for block 1, the box giving
  // none. The 56 comes from stepping x by 0.2 from 76: rounding leaves the last point at 86.99983,
  // still below 87.
  EXPECT_EQ(run.out,
            "block 1: segments 4, raw 94, kept 69, kept x 0..86.99983\n"
            "  start 30,61.17\n"
            "  box 6 at 79.7,62 (segment 4)\n"
            "block 2: segments 4, raw 148, kept 112, kept x 92..156.9998\n"
            "  start 0,0\n"
            "finish 164.6,72.09\n");
  EXPECT_TRUE(run.err.empty());
}

TEST(LevelCommandsTest, CheckReadsADescriptionFromAFile) {
  const std::filesystem::path path = TempPath("level_check.txt");
  // The temporary stream closes at the end of this statement, so the file is complete before the
  // command opens it. The line ending after the last marker must not disturb the reading.
  std::ofstream(path) << fixtures::kWorld0Level1 << "\r\n";
  const CommandRun run = RunLevel({"check", "@" + path.string()});
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.out,
            "block 1: segments 4, raw 1577, kept 189, kept x -12..301.80072\n"
            "  start 30,61.17\n"
            "finish 279,73\n");
  std::filesystem::remove(path);

  const CommandRun missing = RunLevel({"check", "@/nonexistent/level.txt"});
  EXPECT_EQ(missing.status, 1);
  EXPECT_EQ(missing.err, "yokus: level: /nonexistent/level.txt: cannot be read\n");
}

TEST(LevelCommandsTest, PointsPrintsTheKeptPointsInShortestForm) {
  // Rows are block, x, y. The first segment makes 56 raw points, of which 43 stay. The second
  // block gives no step, so x runs 5, 7, 9 by the default of 2, and the middle point of that level
  // stretch is dropped.
  const CommandRun run = RunLevel({"points", "Yol-11|0|0.2|asagicukur|bitisyuksekliksabitdegil|-500Yol#Yol5|10Yol"});
  EXPECT_EQ(run.status, 0) << run.err;
  std::istringstream lines(run.out);
  std::vector<std::string> all;
  for (std::string line; std::getline(lines, line);) all.push_back(line);
  ASSERT_EQ(all.size(), 43u + 2u);
  EXPECT_EQ(all[0], "1,-11,55");              // 50 - 50 * 50 / -500
  EXPECT_EQ(all[42], "1,-0.400006,135.878");  // the flat top of the edge is thinned away
  EXPECT_EQ(all[43], "2,5,135.96");
  EXPECT_EQ(all[44], "2,9,135.96");
}

TEST(LevelCommandsTest, BadDescriptionPrintsTheMessageAndFails) {
  // Block 1 reads well, yet nothing of it may reach the output once block 2 fails.
  const CommandRun run = RunLevel({"check", "Yol0|1Yol#Yol0|1,2|3,abc|4Yol"});
  EXPECT_EQ(run.status, 1);
  EXPECT_TRUE(run.out.empty());
  EXPECT_EQ(run.err, "yokus: level: block 2, segment 3, field 1: \"abc\" is not a number\n");
  EXPECT_EQ(RunLevel({"points", "Yol0|10|0Yol"}).status, 1);
}

// What is refused, with the start of its one message line.
TEST(LevelCommandsTest, RefusesWhatIsNoDescriptionWithAMessage) {
  const std::filesystem::path folder = TempPath("level_check_folder");
  std::filesystem::create_directories(folder);
  const std::filesystem::path huge = TempPath("level_check_huge.txt");
  // One byte past the bound is the smallest file that has to be refused for its length.
  std::ofstream(huge) << std::string(kMaxDescriptionBytes + 1, 'Y');
  struct Case {
    std::string argument;
    std::string message;
  };
  const Case cases[] = {
      {"garbage",
       "yokus: level: no road was found: a level description holds its road segments between two "
       "\"Yol\" markers\n"},
      {"Baslangic30,61.17,0Baslangic", "yokus: level: no road was found"},
      {"@" + folder.string(), "yokus: level: " + folder.string() + ": is a folder, not a level description\n"},
      {"@" + huge.string(),
       "yokus: level: " + huge.string() + ": longer than 4 MiB, the most a level description may hold\n"},
      // A device has no size to trust; reading stops just past the bound.
      {"@/dev/zero", "yokus: level: /dev/zero: longer than 4 MiB"},
  };
  for (const Case& c : cases) {
    const CommandRun run = RunLevel({"check", c.argument});
    EXPECT_EQ(run.status, 1) << c.argument.substr(0, 60);
    EXPECT_EQ(run.err.substr(0, c.message.size()), c.message);
    // The first line break must also be the last character. This relies on the prefix comparison
    // above to prove that there is a message at all.
    EXPECT_EQ(run.err.find('\n'), run.err.size() - 1) << "one line";
    EXPECT_TRUE(run.out.empty());
  }
  std::filesystem::remove_all(folder);
  std::filesystem::remove(huge);
}

// Blocks and a finish without any segment are a level, if an empty one.
TEST(LevelCommandsTest, EmptyBlocksStillPass) {
  for (const char* text : {"BaslangicYolYol#Yol", "YolYol", "Baslangic30,61.17,0BaslangicYolYolBitis279,73,0Bitis"}) {
    const CommandRun run = RunLevel({"check", text});
    EXPECT_EQ(run.status, 0) << text << ": " << run.err;
    EXPECT_NE(run.out.find("block 1: segments 0"), std::string::npos) << run.out;
  }
}

TEST(LevelCommandsTest, CatalogueSummarisesEveryStoredLevel) {
  const CommandRun run = RunLevel({"catalogue"});
  EXPECT_EQ(run.status, 0) << run.out;
  std::istringstream lines(run.out);
  std::vector<std::string> all;
  for (std::string line; std::getline(lines, line);) all.push_back(line);
  // The count follows the catalogue, but the two lines compared below depend on which levels come
  // first in it.
  ASSERT_EQ(all.size(), StoredLevelIds().size());
  EXPECT_EQ(all[0], "world -1 level -1: blocks 2, segments 6, props 0, finish -348.8,67, road x 264..374");
  EXPECT_EQ(all[1], "world 0 level 1: blocks 1, segments 4, props 0, finish 279,73, road x -12..301.80072");
  for (const std::string& line : all) EXPECT_EQ(line.find("error"), std::string::npos) << line;
}

TEST(LevelCommandsTest, UsageErrorsReturnTwo) {
  // No subcommand, an unknown one, too few arguments and too many all count as usage errors.
  const std::vector<std::vector<std::string>> cases = {
      {}, {"draw"}, {"check"}, {"check", "a", "b"}, {"points"}, {"catalogue", "extra"}};
  for (const auto& args : cases) {
    const CommandRun run = RunLevel(args);
    EXPECT_EQ(run.status, 2) << (args.empty() ? "(none)" : args[0]);
    EXPECT_NE(run.err.find("usage: level check"), std::string::npos);
    EXPECT_TRUE(run.out.empty());
  }
}

}  // namespace
}  // namespace yokus
