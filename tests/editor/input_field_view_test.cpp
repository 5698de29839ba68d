// Long field texts cut into lines for the painter.
#include "editor/input_field_view.h"

#include <gtest/gtest.h>

namespace yokus {
namespace {

struct CutCase {
  const char* text;
  int letters, lines;
  const char* shown;
};

class CutIntoLinesTest : public ::testing::TestWithParam<CutCase> {};

TEST_P(CutIntoLinesTest, CutsByLettersAndKeepsTheLastLines) {
  const CutCase& c = GetParam();
  EXPECT_EQ(CutIntoLines(c.text, c.letters, c.lines), c.shown);
}

INSTANTIATE_TEST_SUITE_P(Texts, CutIntoLinesTest,
                         ::testing::Values(CutCase{"abcdef", 2, 5, "ab\ncd\nef"},
                                           CutCase{"abcdefg", 2, 5, "ab\ncd\nef\ng"},
                                           CutCase{"abcdef", 2, 2, "…cd\nef"}, CutCase{"abcdef", 6, 1, "abcdef"},
                                           // Letters, not bytes: "ç", "ğ", "ı" and "ş" take two bytes each.
                                           CutCase{"çğış", 2, 5, "çğ\nış"}, CutCase{"", 3, 2, ""},
                                           CutCase{"abcdef", 0, 1, "abcdef"}));

}  // namespace
}  // namespace yokus
