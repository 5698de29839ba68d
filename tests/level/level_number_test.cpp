/*
 * Checks the conversion between level text and numbers: floats, the integers of arc ranges, and
 * the way back to text. A parse reports either a value or a problem, and the problem tells
 * malformed text from a number too large for its type. The whole text must be a number, without
 * spaces or leftovers.
 */
#include "level/level_number.h"

#include <gtest/gtest.h>

namespace yokus {
namespace {

TEST(LevelNumberTest, ReadsCultureFreeFloats) {
  // A magnitude too small for a float reads as 0 without a problem, as 1e-50 shows, whereas one
  // too large is refused.
  const struct {
    const char* text;
    float value;
  } cases[] = {
      {"0.100000002980232", 0.1f},
      {"120.54552", 120.54552f},
      {"0.00001", 0.00001f},
      {"-24", -24.0f},
      {"+5", 5.0f},
      {"-.5e-2", -0.005f},
      {"5.", 5.0f},
      {"1E3", 1000.0f},
      {"1e-50", 0.0f},
  };
  for (const auto& c : cases) {
    const FloatParse parsed = ParseLevelFloat(c.text);
    EXPECT_FALSE(parsed.problem) << c.text;
    EXPECT_EQ(parsed.value, c.value) << c.text;
  }
}

// The words inf and nan are refused like any other word, so an accepted value is finite.
TEST(LevelNumberTest, RefusesTextsThatAreNotFiniteFloats) {
  const struct {
    const char* text;
    NumberProblem problem;
  } cases[] = {
      {"", NumberProblem::NotANumber},
      {"abc", NumberProblem::NotANumber},
      {"1e", NumberProblem::NotANumber},
      {"1,5", NumberProblem::NotANumber},
      {" 1", NumberProblem::NotANumber},
      {"1 ", NumberProblem::NotANumber},
      {"+-1", NumberProblem::NotANumber},
      {"-", NumberProblem::NotANumber},
      {"inf", NumberProblem::NotANumber},
      {"-infinity", NumberProblem::NotANumber},
      {"nan", NumberProblem::NotANumber},
      {"0x10", NumberProblem::NotANumber},
      {"1000*-24*35", NumberProblem::NotANumber},
      {"1e39", NumberProblem::OutOfRange},
      {"-3.5e38", NumberProblem::OutOfRange},
  };
  for (const auto& c : cases) {
    const FloatParse parsed = ParseLevelFloat(c.text);
    ASSERT_TRUE(parsed.problem) << c.text;
    EXPECT_EQ(*parsed.problem, c.problem) << c.text;
  }
}

TEST(LevelNumberTest, ReadsIntegersOfArcRanges) {
  EXPECT_EQ(ParseLevelInt("-24").value, -24);
  EXPECT_EQ(ParseLevelInt("+35").value, 35);
  EXPECT_FALSE(ParseLevelInt("35").problem);
  EXPECT_EQ(ParseLevelInt("1.5").problem, NumberProblem::NotANumber);
  EXPECT_EQ(ParseLevelInt("").problem, NumberProblem::NotANumber);
  // This is one more than the largest 32-bit int, 2147483647.
  EXPECT_EQ(ParseLevelInt("2147483648").problem, NumberProblem::OutOfRange);
}

TEST(LevelNumberTest, FormatsTheShortestTextThatReadsBack) {
  EXPECT_EQ(FormatShortest(0.2f), "0.2");
  EXPECT_EQ(FormatShortest(-12.0f), "-12");
  for (const float value : {301.80072f, 61.96f, -5.990267e-06f, 1e30f}) {
    // Exact equality is intended: the text may be short, but reading it has to give the same float
    // again.
    EXPECT_EQ(ParseLevelFloat(FormatShortest(value)).value, value);
  }
}

}  // namespace
}  // namespace yokus
