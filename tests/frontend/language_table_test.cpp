/*
 * Checks how language texts are read, at three levels. ReadLanguageSection and
 * LanguageSectionNames get XML literals, ReadLanguageFile gets paths in the temporary folder, and
 * Lang gets XML text while a LogCapture collects what it logs. Reading reports faults as lines in
 * problems beside whatever strings could be kept, and the tests compare those lines word for word,
 * so a changed message has to be changed here as well. Lang turns the same problems into log lines
 * and answers a failed lookup with an empty string.
 */
#include "frontend/language_table.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "frontend/log_capture.h"

namespace yokus {
namespace {

// The text starts right after the opening parenthesis because an XML declaration must be the very
// first thing in a document. The entries use three element names, and the key bos stands in the
// English section alone.
constexpr std::string_view kValid = R"(<?xml version="1.0" encoding="UTF-8"?>
<diller>
  <Turkish>
    <string name="oyun_gaz">Gaz</string>
    <string name="oyun_level">Bölüm</string>
  </Turkish>
  <English>
    <text name="oyun_gaz">Gas</text>
    <any name="oyun_level">Le<b>v</b>el</any>
    <string name="bos"></string>
  </English>
</diller>
)";

// A section is found by its element name and an entry by its name attribute, so string, text and
// any all count as entries. Turkish lacks bos and still reports no problem: one section is not
// measured against the other here.
TEST(LanguageSection, ReadsTheNamedSectionWhateverTheElementNames) {
  LanguageSection tr = ReadLanguageSection(kValid, "Turkish", "lang.xml");
  EXPECT_TRUE(tr.problems.empty());
  EXPECT_EQ(tr.strings, (LanguageStrings{{"oyun_gaz", "Gaz"}, {"oyun_level", "Bölüm"}}));

  LanguageSection en = ReadLanguageSection(kValid, "English", "lang.xml");
  EXPECT_TRUE(en.problems.empty());
  // The value is the entry's text without its markup; an empty text is a text.
  EXPECT_EQ(en.strings, (LanguageStrings{{"oyun_gaz", "Gas"}, {"oyun_level", "Level"}, {"bos", ""}}));
}

TEST(LanguageSection, ListsTheSectionsInDocumentOrder) {
  EXPECT_EQ(LanguageSectionNames(kValid), (std::vector<std::string>{"Turkish", "English"}));
  // An element left open makes the text malformed, and the answer is then an empty list.
  EXPECT_TRUE(LanguageSectionNames("<a>").empty());
}

// One row of the table below: a damaged input, the single problem line it must give and the
// entries that must survive it.
struct BadInput {
  // Also becomes the last part of the test's name, so it must be unique in the table and hold only
  // letters, digits or underscores.
  const char* name;
  std::string_view xml;
  std::string problem;      // the one problem line expected
  LanguageStrings strings;  // what is still read
  // GoogleTest finds this by argument-dependent lookup and prints the case by its name instead of
  // dumping the bytes of the struct.
  friend void PrintTo(const BadInput& c, std::ostream* os) { *os << c.name; }
};

class LanguageSectionBadInput : public ::testing::TestWithParam<BadInput> {};

// Each row is read as section English of lang.xml, which is why the expected lines start with that
// file name.
TEST_P(LanguageSectionBadInput, SaysWhatAndWhereAndKeepsWhatItCan) {
  const BadInput& c = GetParam();
  LanguageSection s = ReadLanguageSection(c.xml, "English", "lang.xml");
  // ASSERT, because problems[0] is read next and must exist. The message guards against an empty
  // list itself, as the count may be wrong by being zero.
  ASSERT_EQ(s.problems.size(), 1u) << (s.problems.empty() ? "" : s.problems[0]);
  EXPECT_EQ(s.problems[0], c.problem);
  EXPECT_EQ(s.strings, c.strings);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, LanguageSectionBadInput,
    ::testing::Values(
        BadInput{"NotXml",
                 "<l>\n<English>\n<s name=\"a\">A</s>\n</Englsh>\n</l>",
                 "lang.xml:4:3: not well-formed XML (Start-end tags mismatch)",
                 {}},
        BadInput{"EmptyText", "", "lang.xml:1:1: not well-formed XML (No document element found)", {}},
        BadInput{"PlainText", "hello", "lang.xml:1:6: not well-formed XML (No document element found)", {}},
        BadInput{"MissingSection",
                 "<l><Turkish><s name=\"a\">A</s></Turkish></l>",
                 "lang.xml: The specified language does not exist: English",
                 {}},
        BadInput{"SectionNameIsCaseSensitive",
                 "<l><english><s name=\"a\">A</s></english></l>",
                 "lang.xml: The specified language does not exist: English",
                 {}},
        BadInput{
            "DuplicateKey",
            "<l>\n<English>\n<s name=\"a\">first</s>\n<s name=\"b\">B</s>\n<s name=\"a\">second</s>\n</English>\n</l>",
            "lang.xml:5: key \"a\" given twice in section <English> (first on line 3); the first text is kept",
            {{"a", "first"}, {"b", "B"}}},
        BadInput{"EmptyKey",
                 "<l>\n<English>\n<s name=\"\">lost</s>\n<s name=\"b\">B</s>\n</English>\n</l>",
                 "lang.xml:3: entry <s> in section <English> has an empty key; skipped",
                 {{"b", "B"}}},
        BadInput{"NoNameAttribute",
                 "<l>\n<English>\n<s name=\"b\">B</s>\n<entry key=\"a\">lost</entry>\n</English>\n</l>",
                 "lang.xml:4: entry <entry> in section <English> has no \"name\" attribute; skipped",
                 {{"b", "B"}}},
        BadInput{"TextBetweenEntries",
                 "<l>\n<English>\n<s name=\"a\">A</s>\nstray\n<s name=\"b\">B</s>\n</English>\n</l>",
                 "lang.xml:3: text outside an entry in section <English>; ignored",
                 {{"a", "A"}, {"b", "B"}}}),
    [](const ::testing::TestParamInfo<BadInput>& i) { return i.param.name; });

TEST(LanguageSection, CommentsBetweenEntriesAreNoProblem) {
  LanguageSection s =
      ReadLanguageSection("<l><English><!-- menus --><s name=\"a\">A</s></English></l>", "English", "f");
  EXPECT_TRUE(s.problems.empty());
  EXPECT_EQ(s.strings, (LanguageStrings{{"a", "A"}}));
}

TEST(LanguageFile, AMissingFileIsOneProblemNamingIt) {
  // The parent folder is not created either, so opening the file has to fail.
  const std::filesystem::path file = std::filesystem::path(::testing::TempDir()) / "yokus-no-such" / "lang.xml";
  LanguageSection s = ReadLanguageFile(file, "Turkish");
  ASSERT_EQ(s.problems.size(), 1u);
  EXPECT_EQ(s.problems[0], file.string() + ": cannot read the language file");
  EXPECT_TRUE(s.strings.empty());
}

TEST(LanguageFile, ProblemLinesNameTheFile) {
  const std::filesystem::path file = std::filesystem::path(::testing::TempDir()) / "yokus-lang-damaged.xml";
  // The temporary stream closes at the end of this statement, so the text is on disk before it is
  // read. Its last line has 17 characters, which makes column 18 in the expected problem the line
  // break that ends the file.
  std::ofstream(file) << "<l>\n<Turkish>\n<s name=\"a\">A</s>\n";  // cut off mid-file
  LanguageSection s = ReadLanguageFile(file, "Turkish");
  ASSERT_EQ(s.problems.size(), 1u);
  // The parser notices the open elements where the text runs out.
  EXPECT_EQ(s.problems[0], file.string() + ":3:18: not well-formed XML (Start-end tags mismatch)");
  std::filesystem::remove(file);
}

// The capture comes before Lang because the file's problems are logged during construction. The
// duplicate key gives one line, the successful lookup adds none, and each of the two failed
// lookups adds its own, so repeats are not suppressed.
TEST(Lang, LogsEachFileProblemOnceAndEachFailedLookup) {
  LogCapture log;
  Lang lang("<l><English><s name=\"a\">A</s><s name=\"a\">B</s></English></l>", "English", true);
  EXPECT_EQ(log.Count("given twice"), 1);
  EXPECT_EQ(lang.getString("a"), "A");
  EXPECT_EQ(log.lines.size(), 1u);
  EXPECT_EQ(lang.getString("yok"), "");
  EXPECT_EQ(lang.getString("yok"), "");
  EXPECT_EQ(log.Count(std::string(kMissingStringMessage) + "yok"), 2);
}

// The object stays usable without its section: construction logs the missing language once, and a
// lookup gives an empty string even for a key that other sections hold.
TEST(Lang, AMissingSectionLeavesEveryLookupEmpty) {
  LogCapture log;
  Lang lang(std::string(kValid), "Deutsch", true);
  EXPECT_TRUE(lang.Strings.empty());
  EXPECT_EQ(log.Count(std::string(kMissingLanguageMessage) + "Deutsch"), 1);
  EXPECT_EQ(lang.getString("oyun_gaz"), "");
}

}  // namespace
}  // namespace yokus
