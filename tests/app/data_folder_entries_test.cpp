// The real game on a data folder whose files are odd or damaged: links, pipes, folders and
// devices where its files go, an empty save, progress of the wrong kind, leaderboards with other
// columns, a damaged file that looks new. Each time it plays on, says once what it found, and
// writes nothing outside the data folder.
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>

#include <filesystem>
#include <functional>
#include <map>
#include <string>

#include "platform/store/store.h"
#include "platform/store/temp_folder.h"
#include "support/child_game.h"

namespace yokus {
namespace {

namespace fs = std::filesystem;

// Every file below `folder` with its bytes (a link by its target).
std::map<std::string, std::string> Snapshot(const fs::path& folder) {
  // Keyed by relative path, so comparing two snapshots shows added, removed and renamed entries as
  // well as changed bytes.
  std::map<std::string, std::string> files;
  for (const auto& entry : fs::recursive_directory_iterator(folder)) {
    const std::string name = fs::relative(entry.path(), folder).string();
    // Links are tested first because is_regular_file follows them: a link to a file would
    // otherwise be recorded by its target's bytes, and swapping the link for a copy would go
    // unnoticed.
    if (entry.is_symlink()) files[name] = "-> " + fs::read_symlink(entry.path()).string();
    else if (entry.is_regular_file()) files[name] = testing::ReadBytes(entry.path());
    else files[name] = "(not a file)";
  }
  return files;
}

void RunSql(const fs::path& file, const char* sql) {
  sqlite3* connection = nullptr;
  // A failed ASSERT returns from this helper only; the calling test goes on with the failure
  // recorded.
  ASSERT_EQ(sqlite3_open(file.c_str(), &connection), SQLITE_OK);
  EXPECT_EQ(sqlite3_exec(connection, sql, nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(connection);
  sqlite3_close(connection);
}

// Creates a genuine save through the game's own Store. The store is a local, so it is gone before
// the game starts on the same folder, and an empty notice confirms that the file opened without
// complaint.
void WriteSave(const fs::path& file, const std::function<void(Store&)>& write) {
  std::string notice;
  auto store = Store::Open(file, &notice);
  ASSERT_EQ(notice, "");
  write(*store);
}

// One row of the table: how to spoil the data folder, and what the game must say about it.
struct EntryCase {
  const char* name;
  // Makes the odd entry in `data`; `outside` is a folder beside it that must stay as it is.
  std::function<void(const fs::path& data, const fs::path& outside)> make;
  const char* said;  // in exactly one line of what the game says
};

// The case copies this file into its data folder, so the game works on the copy and the source
// tree keeps the original.
const fs::path kFuzzInput =
    fs::path(YOKUS_SOURCE_DIR) / "tests/platform/store/fuzz_regressions/header-of-a-new-empty-database.db";

// The rows cover the save, its write-ahead log, the leaderboards and the usage events. Pipes
// matter because opening one can block until the other end is opened, which would hang the game
// instead of failing. The dangling links matter because writing through one would create its
// target, which then shows up as a new name in the outside folder.
const EntryCase kCases[] = {
    {"the save is a named pipe", [](const fs::path& d, const fs::path&) { mkfifo((d / "yokus.db").c_str(), 0644); },
     "it is a named pipe, not a regular file; keeping values in memory only"},
    {"the save is a folder", [](const fs::path& d, const fs::path&) { fs::create_directory(d / "yokus.db"); },
     "it is a folder, not a regular file; keeping values in memory only"},
    {"the leaderboards are a named pipe",
     [](const fs::path& d, const fs::path&) { mkfifo((d / "leaderboards.db").c_str(), 0644); },
     "it is a named pipe, not a regular file; no score is kept"},
    {"the leaderboards are a folder",
     [](const fs::path& d, const fs::path&) { fs::create_directory(d / "leaderboards.db"); },
     "it is a folder, not a regular file; no score is kept"},
    {"the save links to a file outside",
     [](const fs::path& d, const fs::path& o) {
       // The target is a valid save, so nothing but the link itself is odd; if the game played on
       // through it, the bytes of other.db would change.
       WriteSave(o / "other.db", [](Store& s) { s.SetInt("HangiLeveldeyizDunya1", 3); });
       fs::create_symlink(o / "other.db", d / "yokus.db");
     },
     "yokus.db\" was a symbolic link to"},
    {"the save is a dangling link",
     [](const fs::path& d, const fs::path& o) { fs::create_symlink(o / "new.db", d / "yokus.db"); },
     "yokus.db\" was a symbolic link to"},
    {"the save's write-ahead log links outside",
     [](const fs::path& d, const fs::path& o) {
       // A real save comes first, so that the linked log is the only odd entry beside a good
       // database.
       WriteSave(d / "yokus.db", [](Store& s) { s.SetInt("HangiLeveldeyizDunya1", 3); });
       fs::create_symlink(o / "new.db-wal", d / "yokus.db-wal");
     },
     "yokus.db-wal\" was a symbolic link to"},
    {"the leaderboards link outside",
     [](const fs::path& d, const fs::path& o) {
       // Plain text, not a database: replacing or initialising the target through the link would
       // lose these bytes.
       testing::WriteBytes(o / "notes.txt", "kept\n");
       fs::create_symlink(o / "notes.txt", d / "leaderboards.db");
     },
     "leaderboards.db\" was a symbolic link to"},
    {"the usage events link outside",
     [](const fs::path& d, const fs::path& o) {
       // Usage events are lines of text, so an append through the link would succeed quietly; only
       // the comparison of the outside folder would reveal it.
       testing::WriteBytes(o / "notes.txt", "kept\n");
       fs::create_symlink(o / "notes.txt", d / "usage_events.jsonl");
     },
     "usage_events.jsonl\" was a symbolic link to"},
    {"the usage events are a dangling link",
     [](const fs::path& d, const fs::path& o) { fs::create_symlink(o / "new.jsonl", d / "usage_events.jsonl"); },
     "usage_events.jsonl\" was a symbolic link to"},
    {"the usage events are a named pipe",
     [](const fs::path& d, const fs::path&) { mkfifo((d / "usage_events.jsonl").c_str(), 0644); },
     "it is a named pipe, not a regular file"},
    {"the save is empty", [](const fs::path& d, const fs::path&) { testing::WriteBytes(d / "yokus.db", ""); },
     "the file was empty (0 bytes)"},
    {"progress of the wrong kind",
     [](const fs::path& d, const fs::path&) {
       // The text "8" reads like a number but is stored as a string, so the game has to notice the
       // kind of the value and not just whether it can be parsed.
       WriteSave(d / "yokus.db", [](Store& s) { s.SetString("HangiLeveldeyizDunya1", "8"); });
     },
     "\"HangiLeveldeyizDunya1\" holds a text, not a whole number"},
    {"leaderboards with other columns",
     [](const fs::path& d, const fs::path&) {
       // The table players has nick where the game expects name; the expected message lists both
       // sets of columns and says the file was moved away.
       RunSql(d / "leaderboards.db",
              "CREATE TABLE players(id INTEGER PRIMARY KEY, nick TEXT, created_at INTEGER);"
              "CREATE TABLE scores(id INTEGER PRIMARY KEY, board TEXT, player INTEGER, score INTEGER,"
              "  reported_at INTEGER);"
              "PRAGMA application_id = 1498106946; PRAGMA user_version = 1");
     },
     "its table players has the columns (id, nick, created_at), not (id, name, created_at); moved to"},
    {"a damaged file that looks like a new empty database",
     [](const fs::path& d, const fs::path&) { fs::copy_file(kFuzzInput, d / "yokus.db"); },
     "not a usable store (damaged"},
};

// Each case gets its own temporary folder, so no entry or message carries over to the next one.
TEST(DataFolderEntries, EachOddFileIsNamedOnceAndNothingOutsideIsWritten) {
  for (const EntryCase& c : kCases) {
    SCOPED_TRACE(c.name);
    testing::TempFolder folder;
    // The two folders are siblings, so what the game rightly writes in data never appears in a
    // snapshot of outside.
    const fs::path data = folder / "data", outside = folder / "outside";
    fs::create_directories(data);
    fs::create_directories(outside);
    c.make(data, outside);
    // Taken after make, because several cases put their own files into the outside folder.
    const auto outsideBefore = Snapshot(outside);

    // World 5 stores its distance as it is driven, so the run has something to save and does not
    // merely open the files.
    const testing::ChildResult run = testing::RunGame(
        {"--headless", "--data-dir", data.string(), "--world", "5", "--level", "1", "--drive", "gas 2"});
    // Checking exited as well tells a normal end with status 0 from a child that was stopped some
    // other way.
    EXPECT_TRUE(run.exited && run.status == 0) << "status " << run.status << "\n" << run.err;
    EXPECT_NE(run.out.find("state="), std::string::npos) << run.out;
    // Exactly one: zero would mean the fault passed in silence, two that it was reported again.
    EXPECT_EQ(testing::LinesWith(run.err, c.said), 1) << run.err;
    // An empty map means that no line at all came twice, including lines the case does not name.
    EXPECT_EQ(testing::RepeatedLines(run.err), (std::map<std::string, int>{})) << run.err;
    EXPECT_EQ(Snapshot(outside), outsideBefore);
  }
}

// A device in place of the save, where the system lets us make one.
TEST(DataFolderEntries, ADeviceInPlaceOfTheSaveIsRefused) {
  testing::TempFolder folder;
  const fs::path save = folder / "yokus.db";
  // Making a device node usually needs root, so an ordinary user's run skips here instead of
  // failing.
  if (mknod(save.c_str(), S_IFCHR | 0644, makedev(1, 3)) != 0) GTEST_SKIP() << "cannot make a device node here";
  const testing::ChildResult run =
      testing::RunGame({"--headless", "--data-dir", folder.Path().string(), "--world", "0", "--level", "1"});
  EXPECT_TRUE(run.exited && run.status == 0) << run.err;
  // The game must refuse the device as it does a pipe or folder, and still play to the end with
  // its values in memory.
  EXPECT_EQ(testing::LinesWith(run.err, "it is a device, not a regular file; keeping values in memory only"), 1)
      << run.err;
}

}  // namespace
}  // namespace yokus
