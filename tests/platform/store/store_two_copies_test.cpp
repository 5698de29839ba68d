// Two copies of the game on one save: a key that only grows keeps the higher value whatever
// the other copy saved meanwhile, and a lock the other holds for a moment is waited for.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <chrono>
#include <filesystem>
#include <optional>
#include <string>
#include <thread>

#include "platform/store/store.h"
#include "temp_folder.h"

namespace yokus {
namespace {

constexpr const char* kUnlocked = "HangiLeveldeyizDunya1";

std::unique_ptr<Store> OpenClean(const std::filesystem::path& file) {
  std::string notice;
  auto store = Store::Open(file, &notice);
  EXPECT_EQ(notice, "");
  EXPECT_TRUE(store->IsPersistent());
  store->KeepHighest(kUnlocked);
  return store;
}

int Saved(const std::filesystem::path& file, const char* key) {
  std::string notice;
  return Store::Open(file, &notice)->GetInt(key, -1);
}

struct CopiesCase {
  const char* name;
  std::optional<int> atStart;  // what both copies read
  int otherWrites;             // what the other copy saves meanwhile (nothing when equal to atStart)
  int thisWrites;
  int expected;  // in the file, and in this copy after its commit
};

TEST(StoreTwoCopies, AKeyThatOnlyGrowsKeepsTheHigherOfBothCopies) {
  const CopiesCase cases[] = {
      {"the other copy got further", 4, 8, 5, 8},
      {"this copy got further", 4, 6, 9, 9},
      {"the other copy made the key", std::nullopt, 8, 5, 8},
      // Without another copy's write, this copy's own lower value stands (unlock-all writes 24
      // over a won level 24's 25).
      {"only this copy wrote", 25, 25, 24, 24},
  };
  for (const CopiesCase& c : cases) {
    SCOPED_TRACE(c.name);
    testing::TempFolder folder;
    const auto file = folder / "yokus.db";
    if (c.atStart) {
      auto first = OpenClean(file);
      first->SetInt(kUnlocked, *c.atStart);
    }
    auto self = OpenClean(file);
    {
      auto other = OpenClean(file);
      other->SetInt(kUnlocked, c.otherWrites);
      ASSERT_TRUE(other->Commit()) << other->LastError();
    }
    self->SetInt(kUnlocked, c.thisWrites);
    ASSERT_TRUE(self->Commit()) << self->LastError();
    EXPECT_EQ(self->GetInt(kUnlocked, -1), c.expected);
    self.reset();
    EXPECT_EQ(Saved(file, kUnlocked), c.expected);
  }
}

TEST(StoreTwoCopies, OtherKeysAreReplacedAsBefore) {
  testing::TempFolder folder;
  const auto file = folder / "yokus.db";
  auto self = OpenClean(file);
  {
    auto other = OpenClean(file);
    other->SetInt("hangilevel0", 9);
    ASSERT_TRUE(other->Commit());
  }
  self->SetInt("hangilevel0", 3);
  ASSERT_TRUE(self->Commit());
  self.reset();
  EXPECT_EQ(Saved(file, "hangilevel0"), 3);
}

// The whole file, as a copy closing its save holds it; the right to write, as a copy committing.
constexpr const char* kWholeFile =
    "PRAGMA locking_mode = EXCLUSIVE; BEGIN EXCLUSIVE; UPDATE store_values SET value = value WHERE 0";
constexpr const char* kWriting = "BEGIN IMMEDIATE";

// Another program holding a lock on the save for a moment.
class MomentaryLock {
 public:
  MomentaryLock(const std::filesystem::path& file, const char* sql) {
    EXPECT_EQ(sqlite3_open(file.c_str(), &connection_), SQLITE_OK);
    EXPECT_EQ(sqlite3_exec(connection_, sql, nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(connection_);
  }
  void ReleaseAfter(std::chrono::milliseconds moment) {
    releaser_ = std::thread([this, moment] {
      std::this_thread::sleep_for(moment);
      sqlite3_exec(connection_, "COMMIT", nullptr, nullptr, nullptr);
      sqlite3_close(connection_);
    });
  }
  ~MomentaryLock() {
    if (releaser_.joinable()) releaser_.join();
  }

 private:
  sqlite3* connection_ = nullptr;
  std::thread releaser_;
};

TEST(StoreTwoCopies, AMomentaryLockIsWaitedForAtOpeningAndAtTheLastCommit) {
  testing::TempFolder folder;
  const auto file = folder / "yokus.db";
  OpenClean(file)->SetInt(kUnlocked, 6);
  {
    MomentaryLock lock(file, kWholeFile);
    lock.ReleaseAfter(std::chrono::milliseconds(400));
    std::string notice;
    auto store = Store::Open(file, &notice);
    EXPECT_EQ(notice, "");
    ASSERT_TRUE(store->IsPersistent());
    EXPECT_EQ(store->GetInt(kUnlocked, -1), 6);
  }
  {
    auto store = OpenClean(file);
    store->SetInt(kUnlocked, 7);
    MomentaryLock lock(file, kWriting);
    lock.ReleaseAfter(std::chrono::milliseconds(400));
    store.reset();  // the last commit waits for the lock to go
  }
  EXPECT_EQ(Saved(file, kUnlocked), 7);
}

}  // namespace
}  // namespace yokus
