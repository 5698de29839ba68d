// `--record` and `--replay` on the command line: a recorded run checks itself when played
// back, and a cut-off, altered or unwritable replay is reported without losing a file.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "support/child_game.h"

namespace yokus {
namespace {

namespace fs = std::filesystem;

std::string ReadText(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

void WriteText(const fs::path& file, const std::string& text) { std::ofstream(file, std::ios::binary) << text; }

class ReplayCommand : public ::testing::Test {
 protected:
  void SetUp() override {
    folder_ = fs::path(::testing::TempDir()) / ("replay_command_" + std::to_string(getpid()));
    fs::remove_all(folder_);
    fs::create_directories(folder_);
  }
  void TearDown() override { fs::remove_all(folder_); }

  testing::ChildResult Record(const fs::path& file, const testing::ChildOptions& options = {}) {
    return testing::RunGame({"--headless", "--data-dir", (folder_ / "data").string(), "--world", "1", "--level", "4",
                             "--drive", "gas 5, brake 1, none 2", "--record", file.string()},
                            options);
  }
  testing::ChildResult Replay(const fs::path& file) {
    return testing::RunGame({"--headless", "--replay", file.string()});
  }

  fs::path folder_;
};

TEST_F(ReplayCommand, ARecordedDrivePlaysBackToTheSameEnd) {
  const fs::path file = folder_ / "run.txt";
  testing::ChildResult recorded = Record(file);
  ASSERT_EQ(recorded.status, 0) << recorded.err;
  testing::ChildResult played = Replay(file);
  EXPECT_EQ(played.status, 0) << played.err;
  EXPECT_NE(played.out.find("the replay ends where the recorded run ended"), std::string::npos) << played.out;
  // The drive's own line and the replay's agree.
  EXPECT_EQ(recorded.out.substr(0, recorded.out.find('\n')), played.out.substr(0, played.out.find('\n')));
}

TEST_F(ReplayCommand, ACutOffOrAlteredReplayIsRefused) {
  const fs::path file = folder_ / "run.txt";
  ASSERT_EQ(Record(file).status, 0);
  const std::string text = ReadText(file);

  WriteText(file, text.substr(0, text.size() / 2));
  testing::ChildResult cut = Replay(file);
  EXPECT_EQ(cut.status, 2);
  EXPECT_NE(cut.err.find("yokus: --replay: " + file.string() + ": line "), std::string::npos) << cut.err;

  // Another end than the recorded run's: the replay says it does not match.
  std::string moved = text;
  size_t at = moved.find("result ");
  ASSERT_NE(at, std::string::npos);
  moved.replace(at, moved.find(' ', at + 7) - at, "result 12345.5");
  WriteText(file, moved);
  testing::ChildResult altered = Replay(file);
  EXPECT_EQ(altered.status, 1);
  EXPECT_NE(altered.err.find("the recorded run ended at x=12345.5"), std::string::npos) << altered.err;

  testing::ChildResult missing = Replay(folder_ / "nothing.txt");
  EXPECT_EQ(missing.status, 2);
  EXPECT_NE(missing.err.find("nothing.txt: cannot be read"), std::string::npos) << missing.err;
}

// A recording without its result line plays, but there is nothing to check it against: a
// headless replay that checked nothing must not say all is well.
TEST_F(ReplayCommand, AReplayWithNoResultLineSaysThereIsNothingToCheck) {
  const fs::path file = folder_ / "run.txt";
  ASSERT_EQ(Record(file).status, 0);
  std::string text = ReadText(file);
  const size_t at = text.find("\nresult ");
  ASSERT_NE(at, std::string::npos);
  text.erase(at + 1, text.find('\n', at + 1) - at);
  WriteText(file, text);
  testing::ChildResult played = Replay(file);
  EXPECT_EQ(played.status, 1);
  EXPECT_NE(played.err.find("yokus: --replay: the recording has no result line, so there is nothing to check"),
            std::string::npos)
      << played.err;
  EXPECT_NE(played.out.find("x="), std::string::npos) << "it still says where the car ended";
}

// Whatever the file is, at most the bound is read: a device without a size, a folder, a file
// just too long.
TEST_F(ReplayCommand, OnlyABoundedRegularFileIsRead) {
  const fs::path longFile = folder_ / "long.txt";
  std::ofstream(longFile, std::ios::binary) << std::string((64u << 20) + 1, 'x');
  const struct {
    std::string file, said;
  } cases[] = {
      {"/dev/zero", "/dev/zero: longer than 64 MiB, the most a replay may hold"},
      {folder_.string(), folder_.string() + ": is a folder, not a replay"},
      {longFile.string(), "long.txt: longer than 64 MiB, the most a replay may hold"},
  };
  for (const auto& c : cases) {
    testing::ChildResult played = Replay(c.file);
    EXPECT_EQ(played.status, 2) << c.file;
    EXPECT_NE(played.err.find(c.said), std::string::npos) << played.err;
  }
}

TEST_F(ReplayCommand, ARecordingThatCannotBeWrittenKeepsTheOldFile) {
  const fs::path file = folder_ / "run.txt";
  ASSERT_EQ(Record(file).status, 0);
  const std::string before = ReadText(file);
  testing::ChildOptions fullDisk;
  fullDisk.fileSizeLimit = 300;  // the save fits (it is made before), the replay does not
  fs::create_directories(folder_ / "data");
  testing::ChildResult run = Record(file, fullDisk);
  EXPECT_EQ(run.status, 1);
  EXPECT_NE(run.err.find("yokus: --record: could not write all of"), std::string::npos) << run.err;
  EXPECT_EQ(ReadText(file), before);
  EXPECT_FALSE(fs::exists(folder_ / "run.txt.part"));
}

}  // namespace
}  // namespace yokus
