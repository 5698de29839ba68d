// The real game on a data folder that is read-only, missing, or on a full disk: it plays on,
// says once what is wrong, and the last good save is neither truncated nor lost.
#include <gtest/gtest.h>
#include <sys/mount.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>

#include "platform/store/store.h"
#include "platform/store/temp_folder.h"
#include "support/child_game.h"

namespace yokus {
namespace {

namespace fs = std::filesystem;
using testing::ChildOptions;
using testing::ChildResult;

// A save of a player some way into the game.
constexpr int kUnlocked = 7;
constexpr int kBest = 412;
const std::string kDesign = "Baslangic30,61.17,0BaslangicYol0|64|2Yol";

void WriteGoodSave(const fs::path& file) {
  std::string notice;
  auto store = Store::Open(file, &notice);
  ASSERT_EQ(notice, "");
  store->SetInt("HangiLeveldeyizDunya1", kUnlocked);
  store->SetInt("Level5Best", kBest);
  store->SetString("YolVeri", kDesign);
  ASSERT_TRUE(store->Commit());
}

// The save opens cleanly afterwards and holds at least what it held before the run.
void ExpectGoodSaveKept(const fs::path& file) {
  std::string notice;
  auto store = Store::Open(file, &notice);
  EXPECT_EQ(notice, "");
  EXPECT_TRUE(store->IsPersistent());
  EXPECT_EQ(store->GetInt("HangiLeveldeyizDunya1", 0), kUnlocked);
  EXPECT_GE(store->GetInt("Level5Best", 0), kBest);
  EXPECT_EQ(store->GetString("YolVeri", ""), kDesign);
}

// A run of world 5, which writes its distance on every step: the store has something to
// save on nearly every frame.
ChildResult PlayWorld5(const fs::path& dataDir, const ChildOptions& options = {}) {
  return testing::RunGame(
      {"--headless", "--data-dir", dataDir.string(), "--world", "5", "--level", "1", "--drive", "gas 3, none 1"},
      options);
}

// The game ran to the end of its script and said nothing twice.
void ExpectPlayedAndSaidOnce(const ChildResult& run) {
  EXPECT_TRUE(run.exited && run.status == 0) << "status " << run.status << "\n" << run.err;
  EXPECT_NE(run.out.find("state="), std::string::npos) << run.out;
  EXPECT_EQ(testing::RepeatedLines(run.err), (std::map<std::string, int>{})) << run.err;
}

TEST(DataFolderFault, ReadOnlyFolderPlaysInMemoryAndLeavesTheSaveAlone) {
  testing::TempFolder folder;
  const fs::path file = folder / "yokus.db";
  WriteGoodSave(file);
  const std::string before = testing::ReadBytes(file);
  const auto namesBefore = folder.FileNames();
  fs::permissions(file, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
  fs::permissions(folder.Path(), fs::perms::owner_read | fs::perms::owner_exec | fs::perms::group_read |
                                     fs::perms::group_exec | fs::perms::others_read | fs::perms::others_exec);

  ChildOptions options;
  options.unprivileged = true;
  const ChildResult run = PlayWorld5(folder.Path(), options);
  ExpectPlayedAndSaidOnce(run);
  EXPECT_EQ(testing::LinesWith(run.err, "in memory only"), 1) << run.err;
  EXPECT_EQ(testing::ReadBytes(file), before);
  EXPECT_EQ(folder.FileNames(), namesBefore);
  ExpectGoodSaveKept(file);
}

TEST(DataFolderFault, MissingFolderIsCreatedAndSaved) {
  testing::TempFolder folder;
  const fs::path dataDir = folder / "not/there/yet";
  const ChildResult run = PlayWorld5(dataDir);
  ExpectPlayedAndSaidOnce(run);
  EXPECT_EQ(run.err, "");
  std::string notice;
  auto store = Store::Open(dataDir / "yokus.db", &notice);
  EXPECT_EQ(notice, "");
  EXPECT_EQ(store->GetInt("hangidunya", -1), 5);
  EXPECT_GT(store->GetInt("Level5Best", 0), 0);
}

TEST(DataFolderFault, FolderThatCannotBeMadePlaysInMemory) {
  testing::TempFolder folder;
  testing::WriteBytes(folder / "blocker", "a file where the folder should go");
  const ChildResult run = PlayWorld5(folder / "blocker/yokus");
  ExpectPlayedAndSaidOnce(run);
  EXPECT_EQ(testing::LinesWith(run.err, "cannot create its folder"), 1) << run.err;
  EXPECT_EQ(testing::ReadBytes(folder / "blocker"), "a file where the folder should go");
}

// Fills the file system holding `folder` up to `leave` bytes.
void FillDisk(const fs::path& folder, std::uintmax_t leave) {
  const fs::path filler = folder / "filler";
  {
    std::ofstream out(filler, std::ios::binary);
    const std::string block(4096, 'F');
    while (out.write(block.data(), block.size()) && out.flush()) {
    }
  }
  const std::uintmax_t size = fs::file_size(filler);
  fs::resize_file(filler, size > leave ? size - leave : 0);
}

struct FullDiskCase {
  const char* name;
  std::uintmax_t leftBytes;
};

// A 64 KiB tmpfs, which needs the right to mount: full before the game starts, or with room
// for SQLite's shared-memory index and a few commits, so that it fills while the game plays.
TEST(DataFolderFault, FullDiskKeepsTheLastGoodSave) {
  const FullDiskCase cases[] = {{"full at the start", 0}, {"fills while playing", 40 * 1024}};
  for (const FullDiskCase& c : cases) {
    SCOPED_TRACE(c.name);
    testing::TempFolder folder;
    const fs::path disk = folder / "disk";
    fs::create_directory(disk);
    if (mount("tmpfs", disk.c_str(), "tmpfs", MS_NOSUID | MS_NODEV, "size=64k") != 0) {
      GTEST_SKIP() << "cannot mount a size-limited tmpfs here (" << std::strerror(errno)
                   << "); the file size limit test covers a full disk without it";
    }
    struct Unmount {
      fs::path at;
      ~Unmount() { umount2(at.c_str(), MNT_DETACH); }
    } unmount{disk};

    const fs::path file = disk / "yokus.db";
    WriteGoodSave(file);
    const auto sizeBefore = fs::file_size(file);
    FillDisk(disk, c.leftBytes);

    const ChildResult run = PlayWorld5(disk);
    ExpectPlayedAndSaidOnce(run);
    EXPECT_NE(testing::LinesWith(run.err, "full"), 0) << run.err;
    EXPECT_GE(fs::file_size(file), sizeBefore);
    fs::remove(disk / "filler");
    ExpectGoodSaveKept(file);
  }
}

// The same without root: files may not grow past what a few commits need.
TEST(DataFolderFault, FileSizeLimitKeepsTheLastGoodSave) {
  testing::TempFolder folder;
  const fs::path file = folder / "yokus.db";
  WriteGoodSave(file);
  const auto sizeBefore = fs::file_size(file);

  ChildOptions options;
  options.fileSizeLimit = 32 * 1024;  // SQLite's shared-memory index fits; its log soon does not
  const ChildResult run = PlayWorld5(folder.Path(), options);
  ExpectPlayedAndSaidOnce(run);
  EXPECT_NE(testing::LinesWith(run.err, "cannot save"), 0) << run.err;
  EXPECT_GE(fs::file_size(file), sizeBefore);
  ExpectGoodSaveKept(file);
}

}  // namespace
}  // namespace yokus
