// The real game with a damaged language file: it starts, shows the menus and plays a
// level, says what is wrong with the file once, and never repeats a line.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "frontend/dil_ayarla.h"
#include "platform/store/temp_folder.h"
#include "support/child_game.h"

namespace yokus {
namespace {

namespace fs = std::filesystem;

const fs::path kAssets = fs::path(YOKUS_BINARY_DIR) / "assets";
const fs::path kLanguageFile = fs::path(kLanguageFilePath);

// The build's assets, linked one by one, with the language file replaced (or left out when
// null); its folder holds nothing else.
void MakeAssets(const fs::path& folder, const std::string* langXml) {
  const fs::path top = *kLanguageFile.begin();
  for (const auto& entry : fs::directory_iterator(kAssets)) {
    if (entry.path().filename() != top) fs::create_symlink(entry.path(), folder / entry.path().filename());
  }
  fs::create_directories((folder / kLanguageFile).parent_path());
  if (langXml) testing::WriteBytes(folder / kLanguageFile, *langXml);
}

std::string Nested(int depth) {
  std::string entry = "<string name=\"ilkmenu_play\">";
  for (int i = 0; i < depth; ++i) entry += "<b>";
  for (int i = 0; i < depth; ++i) entry += "</b>";
  entry += "</string>";
  return "<languages><Turkish>" + entry + "</Turkish><English>" + entry + "</English></languages>";
}

TEST(LanguageFileFault, ADamagedFileIsReportedOnceAndTheGamePlays) {
  const std::string real = testing::ReadBytes(kAssets / kLanguageFile);
  ASSERT_GT(real.size(), 100u);
  const std::string truncated = real.substr(0, real.size() / 2);
  const std::string garbage = "\x89PNG\r\n\x1a\n\0\0\0\rIHDR" + std::string(300, '\xff');
  const std::string empty;
  const std::string nested = Nested(300000);
  const struct {
    const char* name;
    const std::string* langXml;
    const char* said;
  } cases[] = {
      {"truncated", &truncated, "not well-formed XML"},
      {"not text", &garbage, "not well-formed XML"},
      {"empty", &empty, "not well-formed XML"},
      {"missing", nullptr, "cannot read the language file"},
      // Well-formed, with one entry of the language in use: the other keys are missing.
      {"nested deeper than the stack", &nested, nullptr},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    testing::TempFolder folder;
    MakeAssets(folder.Path(), c.langXml);
    testing::ChildOptions options;
    options.assetDir = folder.Path().string();
    for (const std::vector<std::string>& args :
         {std::vector<std::string>{"--headless", "--frames", "120"},
          std::vector<std::string>{"--headless", "--world", "0", "--level", "1", "--drive", "gas 2"}}) {
      const std::vector<std::string> withData = [&] {
        std::vector<std::string> a = args;
        a.insert(a.end(), {"--data-dir", (folder / "data").string()});
        return a;
      }();
      const testing::ChildResult run = testing::RunGame(withData, options);
      EXPECT_TRUE(run.exited && run.status == 0) << "status " << run.status << "\n" << run.err;
      if (c.said) {
        EXPECT_EQ(testing::LinesWith(run.err, c.said), 1) << run.err;
      }
      EXPECT_EQ(testing::RepeatedLines(run.err), (std::map<std::string, int>{})) << run.err;
    }
  }
}

}  // namespace
}  // namespace yokus
