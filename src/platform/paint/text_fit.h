#pragma once
// Fitting a UI text into its box: words wrap onto more lines where the box is tall enough,
// and the font shrinks until the lines fit, so a longer language never spills out of a panel.
#include <functional>
#include <string>
#include <vector>

#include "platform/core/math.h"

namespace yokus {

struct FittedText {
  std::vector<std::string> lines;
  int pixelSize = 0;
};

// Size in pixels of one line of text at a font size.
using MeasureText = std::function<Vec2(const std::string& line, int pixelSize)>;

// The smallest font sizes are not shrunk below this; such a text may still overflow.
inline constexpr int kSmallestTextPixels = 8;

// Lines of `text` ("\n" breaks a line) at `pixelSize` or smaller, each no wider than `width`,
// together no taller than `height`.
FittedText FitText(const std::string& text, int pixelSize, float width, float height, const MeasureText& measure);

}  // namespace yokus
