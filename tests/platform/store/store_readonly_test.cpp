#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "platform/store/store.h"
#include "support/child_process.h"
#include "temp_folder.h"

namespace yokus {
namespace {

struct Outcome {
  bool persistent = true;
  bool committed = false;
  int best = 0;
  std::string notice;
};

// Opens the store in a child process that may not write to the folder (as "nobody" when
// the tests run as root, whom permissions do not stop).
Outcome OpenWithoutWriteAccess(const std::filesystem::path& file) {
  const std::string report = testing::InChild(
      [&] {
        Outcome outcome;
        auto store = Store::Open(file, &outcome.notice);
        outcome.persistent = store->IsPersistent();
        outcome.best = store->GetInt("Level6Best", -1);
        store->SetInt("Level6Best", 99);
        outcome.committed = store->Commit();
        store.reset();
        return std::to_string(outcome.persistent) + " " + std::to_string(outcome.committed) + " " +
               std::to_string(outcome.best) + " " + outcome.notice;
      },
      true);
  Outcome outcome;
  std::size_t first = report.find(' '), second = report.find(' ', first + 1), third = report.find(' ', second + 1);
  if (third == std::string::npos) return outcome;
  outcome.persistent = report.substr(0, first) == "1";
  outcome.committed = report.substr(first + 1, second - first - 1) == "1";
  outcome.best = std::stoi(report.substr(second + 1, third - second - 1));
  outcome.notice = report.substr(third + 1);
  return outcome;
}

enum class Existing { None, WritableFile, ReadOnlyFile };

struct ReadOnlyCase {
  const char* name;
  Existing existing;
};

// The folder cannot be written; the file in it is absent, writable or write-protected.
// Either way the store runs in memory, says so once, still reads what the file holds,
// and leaves the file exactly as it was.
TEST(StoreReadOnly, ReadOnlyFolderRunsInMemoryAndLeavesTheFileAlone) {
  const ReadOnlyCase cases[] = {
      {"no file yet", Existing::None},
      {"writable file", Existing::WritableFile},
      {"read-only file", Existing::ReadOnlyFile},
  };
  for (const ReadOnlyCase& testCase : cases) {
    SCOPED_TRACE(testCase.name);
    testing::TempFolder folder;
    const auto file = folder / "store.db";
    if (testCase.existing != Existing::None) {
      std::string notice;
      auto store = Store::Open(file, &notice);
      store->SetInt("Level6Best", 4321);
      store->SetString("YolVeri", std::string(5000, 'Y'));
    }
    if (testCase.existing == Existing::WritableFile && geteuid() == 0) {
      ASSERT_EQ(chown(file.c_str(), testing::kNobody, testing::kNobody), 0);
    }
    if (testCase.existing == Existing::ReadOnlyFile) {
      std::filesystem::permissions(file, std::filesystem::perms::owner_read | std::filesystem::perms::group_read |
                                             std::filesystem::perms::others_read);
    }
    const std::string before = testing::ReadBytes(file);
    const auto namesBefore = folder.FileNames();
    using std::filesystem::perms;
    std::filesystem::permissions(folder.Path(), perms::owner_read | perms::owner_exec | perms::group_read |
                                                    perms::group_exec | perms::others_read | perms::others_exec);

    Outcome outcome = OpenWithoutWriteAccess(file);
    EXPECT_FALSE(outcome.persistent);
    EXPECT_TRUE(outcome.committed);
    EXPECT_NE(outcome.notice.find(file.string()), std::string::npos) << outcome.notice;
    EXPECT_NE(outcome.notice.find("in memory only"), std::string::npos) << outcome.notice;
    EXPECT_EQ(outcome.best, testCase.existing == Existing::None ? -1 : 4321);
    EXPECT_EQ(testing::ReadBytes(file), before);
    EXPECT_EQ(folder.FileNames(), namesBefore);
  }
}

}  // namespace
}  // namespace yokus
