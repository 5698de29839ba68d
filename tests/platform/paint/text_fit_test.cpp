// Fitting UI texts into their boxes: shrink a little, else wrap, else shrink until it fits.
#include "platform/paint/text_fit.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace yokus {
namespace {

// Every character half the font size wide, lines 1.25 font sizes high.
Vec2 Measure(const std::string& line, int px) {
  // Counts bytes, which equals characters for the ASCII samples here. "Retry" at 30 pixels is 5 *
  // 30 * 0.5 = 75 wide.
  return {static_cast<float>(line.size()) * px * 0.5f, line.empty() ? 0.0f : px * 1.25f};
}

float Widest(const FittedText& f) {
  float w = 0;
  for (const std::string& line : f.lines) w = std::max(w, Measure(line, f.pixelSize).x);
  return w;
}

// The expected ranges follow from Measure. "Sonraki Bolum" has 13 characters, 195 wide at 30
// pixels, so 180 allows at most 27. "three four" is exactly 100 wide at 20, so a line as wide as
// its box still fits. The six short words wrap to three lines, and 3 * 1.25 * 16 = 60 makes 16 the
// largest size that fits.
TEST(TextFitTest, TextsAreWrappedOrShrunkToStayInsideTheirBox) {
  const struct {
    const char* what;
    std::string text;
    int px;
    float width, height;
    std::vector<std::string> lines;  // empty: only the size is checked
    int minPx, maxPx;
  } cases[] = {
      {"fits as it is", "Retry", 30, 200, 60, {"Retry"}, 30, 30},
      {"a little long: smaller, one line", "Sonraki Bolum", 30, 180, 80, {"Sonraki Bolum"}, 23, 27},
      {"a paragraph in a tall box wraps at full size",
       "one two three four five six",
       20,
       100,
       200,
       {"one two", "three four", "five six"},
       20,
       20},
      {"a paragraph in a one-line box shrinks to one line",
       "one two three four",
       20,
       100,
       24,
       {"one two three four"},
       8,
       11},
      {"line breaks of the text are kept", "Score\nBest", 20, 200, 100, {"Score", "Best"}, 20, 20},
      {"wrapped lines too tall for the box shrink further", "aaaa bbbb cccc dddd eeee ffff", 20, 100, 60, {}, 8, 16},
      {"empty text", "", 20, 100, 40, {""}, 20, 20},
  };
  for (const auto& c : cases) {
    FittedText f = FitText(c.text, c.px, c.width, c.height, Measure);
    if (!c.lines.empty()) {
      EXPECT_EQ(f.lines, c.lines) << c.what;
    }
    EXPECT_GE(f.pixelSize, c.minPx) << c.what;
    EXPECT_LE(f.pixelSize, c.maxPx) << c.what;
    EXPECT_LE(Widest(f), c.width) << c.what;
    if (f.lines.size() > 1) {
      EXPECT_LE(f.lines.size() * f.pixelSize * 1.25f, c.height) << c.what;
    }
  }
}

// The 34 letters would need a size below 3 pixels to fit a width of 50. The search must stop at
// the lower limit and return the word whole, wider than its box, rather than split it or go on
// shrinking.
TEST(TextFitTest, AWordTooLongForAnySizeEndsAtTheSmallestSize) {
  FittedText f = FitText("Donaudampfschifffahrtsgesellschaft", 40, 50, 40, Measure);
  EXPECT_EQ(f.pixelSize, kSmallestTextPixels);
  ASSERT_EQ(f.lines.size(), 1u);
  EXPECT_EQ(f.lines[0], "Donaudampfschifffahrtsgesellschaft");
}

}  // namespace
}  // namespace yokus
