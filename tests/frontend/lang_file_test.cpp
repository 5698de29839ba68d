// The shipped language file: both sections complete, and every key the game asks for present.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>

#include "frontend/dil_ayarla.h"
#include "frontend/language_table.h"
#include "game/fail_cause.h"

namespace yokus {
namespace {

// Points into the source tree, not the build output, so most tests here judge the file that is
// edited; the last test ties the build's copy to it. YOKUS_SOURCE_DIR must be defined by the build
// as a string.
const std::filesystem::path kSourceFile = std::filesystem::path(YOKUS_SOURCE_DIR) / "assets" / "lang.xml";

// Reads the bytes as they are: binary mode keeps line endings untranslated, which the
// byte-for-byte comparison in the last test relies on. A file that cannot be opened gives an empty
// string, not an error.
std::string ReadAll(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// Drops the texts and sorts the keys, so two sections can be compared by key while their texts
// differ by language.
std::set<std::string> KeysOf(const LanguageStrings& strings) {
  std::set<std::string> keys;
  for (const auto& [key, value] : strings) keys.insert(key);
  return keys;
}

// The fixture object is built anew for each test, so both sections are parsed again every time.
// That matters because some tests read strings with operator[], which adds an empty entry for an
// absent key; such an entry cannot reach another test.
class ShippedLanguageFile : public ::testing::Test {
 protected:
  void SetUp() override {
    text = ReadAll(kSourceFile);
    turkish = ReadLanguageSection(text, kTurkish, kSourceFile.string());
    english = ReadLanguageSection(text, kEnglish, kSourceFile.string());
  }
  std::string text;
  LanguageSection turkish, english;
};

TEST_F(ShippedLanguageFile, ReadsCleanlyWithTheSameKeysAndNoEmptyText) {
  // The comparison covers order too: Turkish must stay the first section of the file and English
  // the second, with no third one.
  EXPECT_EQ(LanguageSectionNames(text), (std::vector<std::string>{"Turkish", "English"}));
  // The message after << is evaluated only when the check fails, and then problems holds at least
  // one line, so problems[0] is in range.
  EXPECT_TRUE(turkish.problems.empty()) << turkish.problems[0];
  EXPECT_TRUE(english.problems.empty()) << english.problems[0];
  // Compares whole key sets, so a key added to one section alone fails here whichever section it
  // is.
  EXPECT_EQ(KeysOf(turkish.strings), KeysOf(english.strings));
  for (const LanguageSection* section : {&turkish, &english})
    for (const auto& [key, value] : section->strings) EXPECT_FALSE(value.empty()) << key;
}

// An absent key would read as an empty string through operator[] and fail the comparison, so
// presence needs no check of its own.
TEST_F(ShippedLanguageFile, TheLanguageValueIsTheSectionsOwnName) {
  EXPECT_EQ(turkish.strings["ayarlar_dilvalue"], "Turkish");
  EXPECT_EQ(english.strings["ayarlar_dilvalue"], "English");
}

// A list kept by hand. A key removed from both sections at once still passes the same-keys
// comparison, and this list is what catches it. A screen text that gets a new key needs a line
// here to be covered in the same way.
TEST_F(ShippedLanguageFile, HoldsEveryKeyOfTheScreens) {
  const std::vector<std::string> screens = {"ilkmenu_play",
                                            "dunyasec_dunyasec",
                                            "dunyasec_levelsec",
                                            "dunyasec_dunya1",
                                            "dunyasec_dunya2",
                                            "dunyasec_dunya3",
                                            "dunyasec_dunya4",
                                            "dunyasec_dunya5",
                                            "dunyasec_dunya6",
                                            "dunyasec_skor",
                                            "ayarlar_baslik",
                                            "ayarlar_dil",
                                            "ayarlar_dilvalue",
                                            "ayarlar_kapat",
                                            "ayarlar_muzikac",
                                            "ayarlar_muzikkapat",
                                            "ayarlar_muziklabelacik",
                                            "ayarlar_muziklabelkapali",
                                            "ayarlar_sesac",
                                            "ayarlar_seskapat",
                                            "ayarlar_seslabelacik",
                                            "ayarlar_seslabelkapali",
                                            "cik_baslik",
                                            "cik_panel",
                                            "cik_evet",
                                            "cik_hayir",
                                            "oyver_baslik",
                                            "oyver_aciklama",
                                            "oyver_buton",
                                            "dahafazla_baslik",
                                            "dahafazla_aciklama",
                                            "oyun_yukleniyor",
                                            "oyun_gaz",
                                            "oyun_firen",
                                            "oyun_level",
                                            "oyun_hedef",
                                            "oyun_konteyniridoldur",
                                            "oyun_aracidurdur",
                                            "pause_baslik",
                                            "pause_panel",
                                            "pause_geri",
                                            "pause_resume",
                                            "pause_retry",
                                            "win_baslik",
                                            "win_panel",
                                            "win_sonraki",
                                            "failed_baslik",
                                            "failed_panel",
                                            "failed_skip",
                                            "failed_skiptum",
                                            "oyun_dunya4",
                                            "oyun_dunya5",
                                            "oyun_dunya6",
                                            "oyun_skor",
                                            "oyun_skorbest",
                                            "sonsuz_skor",
                                            "sonsuz_tumskor"};
  // EXPECT rather than ASSERT lets the loop go on, so one run reports each absent key, once for
  // each section that lacks it.
  for (const std::string& key : screens) {
    EXPECT_TRUE(turkish.strings.contains(key)) << key;
    EXPECT_TRUE(english.strings.contains(key)) << key;
  }
}

// Keys written as literals in the game's code: g("key"), Localize(engine, "key") and
// LocalizedText("key").
TEST_F(ShippedLanguageFile, HoldsEveryKeyTheCodeAsksFor) {
  // The outer group is non-capturing, so group 1 is the key: Localize(engine, "oyun_gaz") yields
  // oyun_gaz. The \b keeps a longer name ending in g, such as msg("x"), from matching. The first
  // argument of Localize must be a single word, and keys put together at run time do not match at
  // all. The delimiter re is needed because the pattern itself contains a closing parenthesis
  // followed by a quote, which would end a plain raw string.
  const std::regex use(R"re((?:\bg\(|\bLocalize\(\s*\w+\s*,|LocalizedText>?\(|SetKey\()\s*"([^"]+)")re");
  // A set, so a key used several times in one file is listed once, and the report comes out
  // sorted.
  std::set<std::string> missing;
  for (const auto& entry :
       std::filesystem::recursive_directory_iterator(std::filesystem::path(YOKUS_SOURCE_DIR) / "src")) {
    const auto ext = entry.path().extension();
    // Directories turn up in the recursive walk as well; the extension test also leaves out files
    // that are not C++ source.
    if (!entry.is_regular_file() || (ext != ".cpp" && ext != ".h")) continue;
    // The text needs a named variable: the regex iterator below keeps iterators into it and would
    // dangle on a temporary.
    const std::string code = ReadAll(entry.path());
    for (auto it = std::sregex_iterator(code.begin(), code.end(), use); it != std::sregex_iterator(); ++it) {
      const std::string key = (*it)[1];
      if (!turkish.strings.contains(key) || !english.strings.contains(key))
        missing.insert(key + " (" + entry.path().filename().string() + ")");
    }
  }
  // Shows the first entry in sorted order, such as a key with its file name in brackets.
  // Dereferencing begin() is valid because the message is built only when the set is not empty.
  EXPECT_TRUE(missing.empty()) << *missing.begin();
}

// The causes are written out by hand, so a new one has to be added to this loop before its texts
// are checked.
TEST_F(ShippedLanguageFile, NamesEveryFailureCauseInBothLanguages) {
  for (FailCause cause : {FailCause::HeadHit, FailCause::WheelOff, FailCause::Stuck, FailCause::Fell,
                          FailCause::GoodsLost, FailCause::NeverLoaded, FailCause::LivesOut}) {
    const std::string key(FailCauseKey(cause));
    // Stops the test at a cause without a key, as the lookups that follow would say nothing useful
    // about an empty one.
    ASSERT_FALSE(key.empty());
    EXPECT_TRUE(turkish.strings.contains(key)) << key;
    EXPECT_TRUE(english.strings.contains(key)) << key;
    // Equal texts suggest an entry copied across and left untranslated. A key absent from both
    // sections fails here too, since both lookups then give an empty string.
    EXPECT_NE(turkish.strings[key], english.strings[key]) << key;
  }
  // Unknown is the one cause checked to have no key, which is why it is left out of the loop
  // above.
  EXPECT_TRUE(FailCauseKey(FailCause::Unknown).empty());
}

TEST_F(ShippedLanguageFile, TheBuildCarriesAnExactCopy) {
  // Compares raw bytes, so even a changed line ending or a stale copy in the build folder fails.
  EXPECT_EQ(ReadAll(std::filesystem::path(YOKUS_BINARY_DIR) / "assets" / kLanguageFilePath), text);
}

}  // namespace
}  // namespace yokus
