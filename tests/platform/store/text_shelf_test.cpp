// The shelf of small text files: whole writes, bounded reads, and nothing but regular files
// inside its own folder, whatever stands in a file's place.
#include "platform/store/text_shelf.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>

#include "platform/store/temp_folder.h"

namespace yokus {
namespace {

namespace fs = std::filesystem;
using testing::ReadBytes;
using testing::TempFolder;
using testing::WriteBytes;

TEST(TextShelfTest, KeepsTextsInItsFolderOrInMemory) {
  TempFolder dir;
  TextShelf onDisk(dir / "shelf", 100);
  TextShelf inMemory({}, 100);
  for (TextShelf* shelf : {&onDisk, &inMemory}) {
    std::string error;
    EXPECT_FALSE(shelf->Read("a", &error));
    EXPECT_EQ(error, "");
    ASSERT_TRUE(shelf->Write("a", "first", &error)) << error;
    ASSERT_TRUE(shelf->Write("a", "second", &error)) << error;
    EXPECT_EQ(shelf->Read("a", &error).value_or("?"), "second");
  }
  EXPECT_EQ(ReadBytes(dir / "shelf/a.txt"), "second");
  EXPECT_FALSE(fs::exists(dir / "shelf/a.txt.part"));
}

TEST(TextShelfTest, NamesNeverLeaveTheFolder) {
  TempFolder dir;
  TextShelf shelf(dir / "shelf", 100);
  for (std::string name : std::vector<std::string>{"", "../x", "a/b", ".", "..", "a.txt", "a b", std::string(161, 'a'),
                                                   std::string("a\0b", 3)}) {
    std::string error;
    EXPECT_FALSE(shelf.Write(name, "x", &error)) << name;
    EXPECT_NE(error.find("is not a shelf name"), std::string::npos) << error;
    error.clear();
    EXPECT_FALSE(shelf.Read(name, &error));
    EXPECT_NE(error, "");
  }
  EXPECT_EQ(dir.FileNames(), std::vector<std::string>{});
  EXPECT_TRUE(TextShelf::ValidName("ghost-w0-l12_b"));
}

// A link, a folder, a FIFO or an over-long file in a text's place is refused at once; a write
// replaces a link itself and never touches what it points to.
TEST(TextShelfTest, OnlyRegularFilesAreReadAndLinksAreNeverFollowed) {
  TempFolder dir;
  fs::create_directories(dir / "shelf");
  WriteBytes(dir / "outside.txt", "keep me");
  fs::create_symlink(dir / "outside.txt", dir / "shelf/link.txt");
  fs::create_symlink(dir / "nowhere.txt", dir / "shelf/dangling.txt");
  fs::create_directory(dir / "shelf/folder.txt");
  ASSERT_EQ(mkfifo((dir / "shelf/fifo.txt").c_str(), 0644), 0);
  WriteBytes(dir / "shelf/long.txt", std::string(101, 'x'));
  TextShelf shelf(dir / "shelf", 100);
  struct Case {
    const char* name;
    const char* error;
  } cases[] = {{"link", "a link, not a file"},
               {"dangling", "a link, not a file"},
               {"folder", "not a regular file"},
               {"fifo", "not a regular file"},
               {"long", "longer than 100 bytes"}};
  for (const Case& c : cases) {
    std::string error;
    EXPECT_FALSE(shelf.Read(c.name, &error)) << c.name;
    EXPECT_NE(error.find(c.error), std::string::npos) << c.name << ": " << error;
  }
  std::string error;
  ASSERT_TRUE(shelf.Write("link", "new", &error)) << error;
  ASSERT_TRUE(shelf.Write("dangling", "new", &error)) << error;
  EXPECT_EQ(ReadBytes(dir / "outside.txt"), "keep me");
  EXPECT_FALSE(fs::exists(dir / "nowhere.txt"));
  EXPECT_EQ(shelf.Read("link", &error).value_or("?"), "new");
}

// Every entry shows in the names, so what cannot be read can still be shown and removed; a
// link goes, what it points to stays.
TEST(TextShelfTest, NamesEveryEntryAndRemovesLinksNotTheirTargets) {
  TempFolder dir;
  fs::create_directories(dir / "shelf");
  WriteBytes(dir / "outside.txt", "keep me");
  WriteBytes(dir / "shelf/b.txt", "b");
  WriteBytes(dir / "shelf/notes.md", "not a shelf text");
  WriteBytes(dir / "shelf/bad name.txt", "a name no shelf makes");
  fs::create_directory(dir / "shelf/folder.txt");
  fs::create_symlink(dir / "outside.txt", dir / "shelf/a.txt");
  TextShelf shelf(dir / "shelf", 100);
  EXPECT_EQ(shelf.Names(), (std::vector<std::string>{"a", "b", "folder"}));
  std::string error;
  EXPECT_TRUE(shelf.Remove("a", &error)) << error;
  EXPECT_TRUE(shelf.Remove("gone", &error)) << "removing what is not there is no failure";
  EXPECT_FALSE(shelf.Remove("folder", &error));
  EXPECT_NE(error, "");
  EXPECT_EQ(shelf.Names(), (std::vector<std::string>{"b", "folder"}));
  EXPECT_EQ(ReadBytes(dir / "outside.txt"), "keep me");
}

}  // namespace
}  // namespace yokus
