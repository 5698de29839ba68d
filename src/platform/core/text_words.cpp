/*
 * Writes floats as text and cuts lines into words. The words are views into the caller's line, so
 * that buffer must outlive them.
 */
#include "platform/core/text_words.h"

#include <cstdio>

namespace yokus {

std::string ExactNumber(float v) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%.9g", static_cast<double>(v));
  return buf;
}

std::vector<std::string_view> SplitWords(std::string_view line) {
  std::vector<std::string_view> words;
  size_t i = 0;
  while (i < line.size()) {
    while (i < line.size() && (line[i] == ' ' || line[i] == '\t')) ++i;
    size_t start = i;
    while (i < line.size() && line[i] != ' ' && line[i] != '\t') ++i;
    // Trailing blanks leave start at the end, which adds no word.
    if (i > start) words.push_back(line.substr(start, i - start));
  }
  return words;
}

}  // namespace yokus
