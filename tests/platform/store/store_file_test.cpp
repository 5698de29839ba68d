/*
 * Tests how the store treats its file: folders made on opening, what a commit shows to others,
 * saving on close, and recovery after a failed write. Opening a second Store while the first is
 * still open reveals what has reached the file, as opposed to what the writer only holds pending.
 * OpenQuietly also requires that opening gives no notice and a persistent store.
 */
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>

#include <filesystem>
#include <string>

#include "platform/store/store.h"
#include "temp_folder.h"

namespace yokus {
namespace {

std::unique_ptr<Store> OpenQuietly(const std::filesystem::path& file) {
  std::string notice;
  auto store = Store::Open(file, &notice);
  EXPECT_EQ(notice, "");
  EXPECT_TRUE(store->IsPersistent());
  return store;
}

TEST(StoreFile, CreatesMissingFoldersAndStartsEmpty) {
  testing::TempFolder folder;
  const auto file = folder.Path() / "data" / "yokus" / "store.db";
  auto store = OpenQuietly(file);
  EXPECT_FALSE(store->HasKey("hangidunya"));
  store->SetInt("hangidunya", 3);
  EXPECT_TRUE(store->Commit());
  EXPECT_TRUE(std::filesystem::is_regular_file(file));
}

// A second store on the same file sees exactly what the first has committed.
TEST(StoreFile, OnlyCommittedWritesReachTheFile) {
  testing::TempFolder folder;
  const auto file = folder / "store.db";
  auto writer = OpenQuietly(file);
  writer->SetInt("Level5Best", 120);
  ASSERT_TRUE(writer->Commit());
  writer->SetInt("Level5Best", 340);
  writer->SetString("Anasayfami", "hayir");
  EXPECT_EQ(writer->GetInt("Level5Best", 0), 340);  // visible at once to the writer itself

  auto reader = OpenQuietly(file);
  EXPECT_EQ(reader->GetInt("Level5Best", 0), 120);
  EXPECT_FALSE(reader->HasKey("Anasayfami"));
  reader.reset();

  ASSERT_TRUE(writer->Commit());
  EXPECT_EQ(writer->LastError(), "");
  // Opened anew and not reused, so the check does not depend on whether an open store notices
  // later commits.
  reader = OpenQuietly(file);
  EXPECT_EQ(reader->GetInt("Level5Best", 0), 340);
  EXPECT_EQ(reader->GetString("Anasayfami", ""), "hayir");
}

TEST(StoreFile, ClosingCommitsAndReopeningRestores) {
  testing::TempFolder folder;
  auto store = OpenQuietly(folder / "store.db");
  store->SetInt("HangiLeveldeyizDunya1", 25);
  store->SetFloat("MusicVolume", 0.75f);
  store->SetString("Ayarlar_Dil", "English");
  // No Commit came before this, so destroying the store has to write all three values.
  store.reset();

  store = OpenQuietly(folder / "store.db");
  EXPECT_EQ(store->GetInt("HangiLeveldeyizDunya1", 1), 25);
  EXPECT_EQ(store->GetFloat("MusicVolume", 0.0f), 0.75f);
  EXPECT_EQ(store->GetString("Ayarlar_Dil", "Turkish"), "English");
  // Only the file is left behind: WAL and index files go with the last connection.
  store.reset();
  EXPECT_EQ(folder.FileNames(), std::vector<std::string>{"store.db"});
}

// Makes writes that grow any file past its current size fail, as on a full disk.
class FileSizeLimit {
 public:
  explicit FileSizeLimit(rlim_t bytes) {
    getrlimit(RLIMIT_FSIZE, &saved_);
    previousHandler_ = signal(SIGXFSZ, SIG_IGN);  // get EFBIG instead of being killed
    rlimit limited = saved_;
    // Only the soft limit is lowered. The hard limit stays, so the destructor may raise the soft
    // one again without special rights.
    limited.rlim_cur = bytes;
    setrlimit(RLIMIT_FSIZE, &limited);
  }
  // The limit and the signal handler apply to the whole process, so both must be put back before
  // anything else writes.
  ~FileSizeLimit() {
    setrlimit(RLIMIT_FSIZE, &saved_);
    signal(SIGXFSZ, previousHandler_);
  }

 private:
  rlimit saved_{};
  sighandler_t previousHandler_;
};

TEST(StoreFile, FailedCommitKeepsValuesPendingAndTheLastGoodFile) {
  testing::TempFolder folder;
  const auto file = folder / "store.db";
  auto store = OpenQuietly(file);
  store->SetString("YolVeri", "Baslangic0|50|0Baslangic");
  ASSERT_TRUE(store->Commit());

  const std::string design(200000, 'Y');
  {
    // The larger of the two sizes still lets SQLite rewrite what exists, but 200000 more bytes
    // cannot fit. The WAL file is there to be measured because the store is still open.
    FileSizeLimit limit(
        std::max(std::filesystem::file_size(file), std::filesystem::file_size(folder / "store.db-wal")));
    store->SetString("YolVeri", design);
    // Small enough to look harmless, but part of the same commit, so it must fail together with
    // the long text; the reader below checks that it is absent.
    store->SetInt("SonX", 213);
    EXPECT_FALSE(store->Commit());
    EXPECT_NE(store->LastError().find(file.string()), std::string::npos) << store->LastError();
    EXPECT_FALSE(store->Commit());  // still pending, still failing
  }
  // The writer keeps seeing its new value although the file does not have it.
  EXPECT_EQ(store->GetString("YolVeri", ""), design);

  // The limit is lifted by now, so this opens normally and finds the last successful commit.
  auto reader = OpenQuietly(file);
  EXPECT_EQ(reader->GetString("YolVeri", ""), "Baslangic0|50|0Baslangic");
  EXPECT_FALSE(reader->HasKey("SonX"));
  reader.reset();

  EXPECT_TRUE(store->Commit());  // the retry writes what failed before
  EXPECT_EQ(store->LastError(), "");
  store.reset();
  reader = OpenQuietly(file);
  EXPECT_EQ(reader->GetString("YolVeri", ""), design);
  EXPECT_EQ(reader->GetInt("SonX", 0), 213);
}

TEST(StoreFile, InMemoryStoreCommitsWithoutAFile) {
  auto store = Store::InMemory();
  EXPECT_FALSE(store->IsPersistent());
  store->SetInt("OylamaIcinSay", 4);
  // A commit succeeds even with no file behind it, so callers need no special case for a store in
  // memory.
  EXPECT_TRUE(store->Commit());
  EXPECT_EQ(store->GetInt("OylamaIcinSay", 0), 4);
}

}  // namespace
}  // namespace yokus
