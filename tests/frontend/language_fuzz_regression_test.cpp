// Language files that broke the loader, built here (too large to keep as files): each is read
// without a crash, every problem names the file, and what can be read is kept.
#include <gtest/gtest.h>

#include <string>

#include "frontend/language_table.h"

namespace yokus {
namespace {

void ExpectReadSafely(const std::string& xml) {
  for (const char* language : {"Turkish", "English"}) {
    const LanguageSection section = ReadLanguageSection(xml, language, "lang.xml");
    for (const std::string& problem : section.problems) EXPECT_EQ(problem.rfind("lang.xml:", 0), 0u) << problem;
    for (const auto& [key, value] : section.strings) EXPECT_FALSE(key.empty()) << value;
  }
}

// An entry's text gathered through 200000 nested elements (1.4 MB, so built here) overflowed
// the stack while its text was collected.
TEST(LanguageFuzzRegression, DeeplyNestedMarkupInsideAnEntryKeepsItsText) {
  constexpr int kDepth = 200000;
  std::string xml = "<languages><Turkish><string name=\"ilkmenu_play\">O";
  for (int i = 0; i < kDepth; ++i) xml += "<b>";
  xml += "yn";
  for (int i = 0; i < kDepth; ++i) xml += "</b>";
  xml += "a</string><string name=\"next\">x</string></Turkish></languages>";

  const LanguageSection section = ReadLanguageSection(xml, "Turkish", "lang.xml");
  EXPECT_TRUE(section.problems.empty());
  EXPECT_EQ(section.strings.at("ilkmenu_play"), "Oyna");
  EXPECT_EQ(section.strings.at("next"), "x");
  ExpectReadSafely(xml);
}

}  // namespace
}  // namespace yokus
