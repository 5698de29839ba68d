#include "platform/paint/text_fit.h"

#include <algorithm>
#include <sstream>

namespace yokus {

namespace {

std::vector<std::string> Split(const std::string& text, char separator) {
  std::vector<std::string> parts;
  std::string part;
  std::istringstream in(text);
  while (std::getline(in, part, separator)) parts.push_back(part);
  if (parts.empty() || text.back() == separator) parts.emplace_back();
  return parts;
}

// Greedy: each word goes on the current line while the line stays within the width.
std::vector<std::string> Wrap(const std::vector<std::string>& paragraphs, int size, float width,
                              const MeasureText& measure) {
  std::vector<std::string> lines;
  for (const std::string& paragraph : paragraphs) {
    std::string line;
    for (const std::string& word : Split(paragraph, ' ')) {
      if (word.empty()) continue;
      std::string longer = line;
      if (!longer.empty()) longer += ' ';
      longer += word;
      if (line.empty() || measure(longer, size).x <= width) {
        line = std::move(longer);
      } else {
        lines.push_back(std::move(line));
        line = word;
      }
    }
    lines.push_back(std::move(line));
  }
  return lines;
}

int Smaller(int size) { return std::max(kSmallestTextPixels, std::min(size - 1, size * 9 / 10)); }

}  // namespace

FittedText FitText(const std::string& text, int pixelSize, float width, float height, const MeasureText& measure) {
  const std::vector<std::string> paragraphs = Split(text, '\n');
  if (paragraphs.size() == 1) {
    // A little too long: the same line somewhat smaller reads better than a broken one.
    const int floor = std::max(kSmallestTextPixels, pixelSize * 3 / 4);
    for (int size = pixelSize;; size = std::max(floor, Smaller(size))) {
      if (measure(text, size).x <= width) return {{text}, size};
      if (size <= floor) break;
    }
  }
  for (int size = pixelSize;; size = Smaller(size)) {
    FittedText fitted{Wrap(paragraphs, size, width, measure), size};
    float widest = 0, lineHeight = 0;
    for (const std::string& line : fitted.lines) {
      if (line.empty()) continue;
      Vec2 extent = measure(line, size);
      widest = std::max(widest, extent.x);
      lineHeight = std::max(lineHeight, extent.y);
    }
    // One line only has to be narrow enough: a box lower than its font is the layout's choice.
    bool fits = widest <= width && (fitted.lines.size() == 1 || fitted.lines.size() * lineHeight <= height);
    if (fits || size <= kSmallestTextPixels) return fitted;
  }
}

}  // namespace yokus
