// Store files the fuzzer found to break the store, kept in fuzz_regressions/: each must
// end, in a folder the store may write, as a store that saves and keeps what it committed.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>

#include "platform/store/store.h"
#include "temp_folder.h"

namespace yokus {
namespace {

const std::filesystem::path kRegressions =
    std::filesystem::path(YOKUS_SOURCE_DIR) / "tests/platform/store/fuzz_regressions";

// What opening each one must say: the file is damaged, so it is moved aside.
const std::map<std::string, std::string> kReasons = {
    // The schema cannot be parsed: a plain SQLITE_ERROR, once taken for a locked file.
    {"unsupported-file-format.db", "not a usable store (unsupported file format); moved it to"},
    // Header byte 18 above 2: readable, but every commit failed.
    {"unknown-write-version.db", "not a usable store (its header does not let SQLite write it)"},
    // Passed the quick check; writing into it duplicated a key and lost the committed value.
    {"rows-out-of-key-order.db", "not a usable store (damaged: row not in PRIMARY KEY order"},
    // 116 bytes that read as a new empty database: once written into, the next start found it
    // damaged and moved it aside with what the session had saved.
    {"header-of-a-new-empty-database.db",
     "not a usable store (damaged: incremental_vacuum enabled with a max rootpage of zero); moved it to"},
};

TEST(StoreFuzzRegression, EveryKeptFileEndsAsAStoreThatSaves) {
  int files = 0;
  for (const auto& entry : std::filesystem::directory_iterator(kRegressions)) {
    const std::string name = entry.path().filename().string();
    SCOPED_TRACE(name);
    ++files;
    testing::TempFolder folder;
    const auto file = folder / "yokus.db";
    std::filesystem::copy_file(entry.path(), file);

    std::string notice;
    auto store = Store::Open(file, &notice);
    ASSERT_TRUE(store->IsPersistent()) << notice;
    if (auto reason = kReasons.find(name); reason != kReasons.end()) {
      EXPECT_NE(notice.find(reason->second), std::string::npos) << notice;
    }
    store->SetInt("HangiLeveldeyizDunya1", 9);
    store->SetString("YolVeri", "Baslangic0|50|0Baslangic");
    ASSERT_TRUE(store->Commit()) << store->LastError();
    store.reset();

    std::string again;
    auto reopened = Store::Open(file, &again);
    EXPECT_EQ(again, "");
    EXPECT_TRUE(reopened->IsPersistent());
    EXPECT_EQ(reopened->GetInt("HangiLeveldeyizDunya1", 0), 9);
    EXPECT_EQ(reopened->GetString("YolVeri", ""), "Baslangic0|50|0Baslangic");
  }
  EXPECT_GE(files, static_cast<int>(kReasons.size()));
}

}  // namespace
}  // namespace yokus
