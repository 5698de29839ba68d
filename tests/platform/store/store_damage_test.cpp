/*
 * Spoils store files in different ways and checks what Store::Open makes of them. A file that is
 * unusable as a whole is moved aside unchanged, named in the notice and replaced by an empty
 * store; single unreadable rows are only left out. The files come from raw bytes, from SQL run on
 * a separate connection, or from a real store that is damaged after it is closed.
 */
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <random>
#include <string>

#include "platform/store/damaged_file.h"
#include "platform/store/store.h"
#include "temp_folder.h"

namespace yokus {
namespace {

void RunSql(const std::filesystem::path& file, const std::string& sql) {
  sqlite3* connection = nullptr;
  ASSERT_EQ(sqlite3_open(file.c_str(), &connection), SQLITE_OK);
  char* error = nullptr;
  EXPECT_EQ(sqlite3_exec(connection, sql.c_str(), nullptr, nullptr, &error), SQLITE_OK)
      << (error != nullptr ? error : "");
  // The message is null after a success, and sqlite3_free accepts null.
  sqlite3_free(error);
  sqlite3_close(connection);
}

void WriteGoodStore(const std::filesystem::path& file) {
  std::string notice;
  auto store = Store::Open(file, &notice);
  // The values alone take 300 * 60 = 18000 bytes, more than four pages of 4096, which the page
  // damage below relies on. There is no Commit call: the rows are written when the store is
  // destroyed on return.
  for (int i = 0; i < 300; ++i) store->SetString("YolVeri" + std::to_string(i), std::string(60, 'r'));
  store->SetInt("HangiLeveldeyizDunya1", 12);
}

struct DamageCase {
  const char* name;
  // Creates the damaged file at a path where nothing exists yet.
  std::function<void(const std::filesystem::path&)> make;
};

const DamageCase kDamageCases[] = {
    {"random bytes",
     [](const std::filesystem::path& file) {
       // The fixed seed gives the same bytes on every run.
       std::mt19937 random(7);
       std::string bytes(5000, '\0');
       for (char& byte : bytes) byte = static_cast<char>(random());
       testing::WriteBytes(file, bytes);
     }},
    {"a text file", [](const std::filesystem::path& file) { testing::WriteBytes(file, "Kırsal\n"); }},
    {"another application's database",
     [](const std::filesystem::path& file) {
       RunSql(file, "CREATE TABLE contacts(name TEXT); INSERT INTO contacts VALUES('Ayşe')");
     }},
    {"our store with an unknown schema version",
     [](const std::filesystem::path& file) {
       WriteGoodStore(file);
       // Everything but the version number stays valid, so the version is the one reason to reject
       // this file.
       RunSql(file, "PRAGMA user_version = 9");
     }},
    {"our store cut in half",
     [](const std::filesystem::path& file) {
       WriteGoodStore(file);
       // The database header at the front survives the cut, so the file still begins like a sound
       // one.
       std::filesystem::resize_file(file, std::filesystem::file_size(file) / 2);
     }},
    {"our store with a page overwritten",
     [](const std::filesystem::path& file) {
       WriteGoodStore(file);
       std::string bytes = testing::ReadBytes(file);
       ASSERT_GT(bytes.size(), 4u * 4096);
       // Overwrites bytes 8192 to 12287, the third page at 4096 bytes each. The header in the
       // first page stays intact.
       for (std::size_t i = 2 * 4096; i < 3 * 4096; ++i) bytes[i] = static_cast<char>(i * 31);
       testing::WriteBytes(file, bytes);
     }},
};

TEST(StoreDamage, UnusableFileIsMovedAsideAndTheStoreStartsEmpty) {
  for (const DamageCase& damage : kDamageCases) {
    SCOPED_TRACE(damage.name);
    testing::TempFolder folder;
    const auto file = folder / "store.db";
    damage.make(file);
    const std::string original = testing::ReadBytes(file);

    std::string notice;
    auto store = Store::Open(file, &notice);
    EXPECT_NE(notice.find(file.string()), std::string::npos) << notice;
    EXPECT_NE(notice.find("moved it to"), std::string::npos) << notice;
    EXPECT_TRUE(store->IsPersistent());
    // Some of the damaged files still hold these keys in readable form, such as the one with the
    // unknown version; none of it may be carried over.
    EXPECT_FALSE(store->HasKey("HangiLeveldeyizDunya1"));
    EXPECT_FALSE(store->HasKey("YolVeri0"));

    std::vector<std::string> names = folder.FileNames();
    // A WAL file moved along with the store would share the prefix, so names with "-wal" are
    // passed over to find the database itself.
    auto damaged = std::find_if(names.begin(), names.end(), [](const std::string& name) {
      return name.rfind("store.db.damaged-", 0) == 0 && name.find("-wal") == std::string::npos;
    });
    ASSERT_NE(damaged, names.end());
    EXPECT_NE(notice.find(*damaged), std::string::npos) << notice;
    EXPECT_EQ(testing::ReadBytes(folder / *damaged), original);

    // The new file works like any store.
    store->SetInt("hangidunya", 1);
    // Closing commits the value, and the file must be closed before it is opened again. The notice
    // still holds the earlier message, so Open must also clear it.
    store.reset();
    store = Store::Open(file, &notice);
    EXPECT_EQ(notice, "");
    EXPECT_EQ(store->GetInt("hangidunya", 0), 1);
  }
}

// A second damaged file in the same second must not replace the first one moved aside.
TEST(StoreDamage, EveryDamagedFileIsKept) {
  testing::TempFolder folder;
  const auto file = folder / "store.db";
  std::string notice;
  testing::WriteBytes(file, "first");
  // Closed at once, so that the fresh store can be deleted and a second damaged file put in its
  // place.
  Store::Open(file, &notice).reset();
  std::filesystem::remove(file);
  testing::WriteBytes(file, "second");
  Store::Open(file, &notice).reset();

  std::vector<std::string> kept;
  for (const std::string& name : folder.FileNames()) {
    if (name.rfind("store.db.damaged-", 0) == 0) kept.push_back(testing::ReadBytes(folder / name));
  }
  // Sorted by content, so the check does not depend on the order of the file names.
  std::sort(kept.begin(), kept.end());
  EXPECT_EQ(kept, (std::vector<std::string>{"first", "second"}));
}

// Rows that cannot be read are left out one by one; the rest of the store stays.
TEST(StoreDamage, UnreadableRowsAreSkippedAndNamed) {
  testing::TempFolder folder;
  const auto file = folder / "store.db";
  WriteGoodStore(file);
  // The first three rows have an unknown kind, a text where an int belongs, and 5000000000, which
  // is past 2147483647, the largest 32-bit int.
  RunSql(file,
         "UPDATE store_values SET kind = 'blob' WHERE key = 'YolVeri1';"
         "INSERT INTO store_values VALUES('Level4Best', 'int', 'many');"
         "INSERT INTO store_values VALUES('Level6Best', 'int', 5000000000);"
         "INSERT INTO store_values VALUES('EngineVolume', 'float', 0.5)");

  std::string notice;
  auto store = Store::Open(file, &notice);
  EXPECT_TRUE(store->IsPersistent());
  for (const char* key : {"YolVeri1", "Level4Best", "Level6Best", "EngineVolume"}) {
    EXPECT_NE(notice.find(std::string("\"") + key + "\""), std::string::npos) << key << ": " << notice;
    EXPECT_FALSE(store->HasKey(key)) << key;
  }
  EXPECT_EQ(store->GetInt("HangiLeveldeyizDunya1", 1), 12);
  EXPECT_TRUE(store->HasKey("YolVeri2"));
  // Bad rows alone do not make the file unusable, so nothing may have been moved aside.
  for (const std::string& name : folder.FileNames()) {
    EXPECT_EQ(name.find(".damaged-"), std::string::npos) << name;
  }
}

TEST(StoreDamage, DamagedNameCarriesTheUtcTime) {
  using namespace std::chrono;
  // The last second of a month: reading it in a time zone one hour ahead would already give
  // 20250201.
  const auto when = sys_days{year{2025} / January / 31} + hours{23} + minutes{59} + seconds{59};
  EXPECT_EQ(DamagedFileName("data/store.db", when, 1), "data/store.db.damaged-20250131T235959Z");
  // The first attempt has no suffix and the second adds "-2", which keeps names made in the same
  // second apart.
  EXPECT_EQ(DamagedFileName("data/store.db", when, 2), "data/store.db.damaged-20250131T235959Z-2");
}

}  // namespace
}  // namespace yokus
