/*
 * Wraps text greedily: each stretch between line breaks is split at spaces into words, and each
 * word joins the current line or opens a new one.
 */
#include "frontend/text_lines.h"

namespace yokus {

namespace {

// Counts the bytes that are not UTF-8 continuation bytes (10xxxxxx), so a two-byte letter such as
// "ş" counts once.
int Letters(std::string_view utf8) {
  int n = 0;
  for (char c : utf8)
    if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) ++n;
  return n;
}

void BreakParagraph(std::string_view paragraph, int maxLetters, std::string& out) {
  int lineLetters = 0;
  bool lineEmpty = true;
  size_t at = 0;
  while (at < paragraph.size()) {
    size_t start = paragraph.find_first_not_of(' ', at);
    if (start == std::string_view::npos) break;
    size_t end = paragraph.find(' ', start);
    if (end == std::string_view::npos) end = paragraph.size();
    std::string_view word = paragraph.substr(start, end - start);
    int letters = Letters(word);
    // The 1 is the joining space: with a limit of 10, a line of 5 letters takes a word of 4 (10)
    // but not one of 5 (11).
    if (!lineEmpty && lineLetters + 1 + letters > maxLetters) {
      out += '\n';
      lineLetters = 0;
      lineEmpty = true;
    }
    if (!lineEmpty) {
      out += ' ';
      ++lineLetters;
    }
    out += word;
    lineLetters += letters;
    lineEmpty = false;
    at = end;
  }
}

}  // namespace

std::string BreakLines(std::string_view text, int maxLetters) {
  std::string out;
  size_t at = 0;
  while (true) {
    size_t newline = text.find('\n', at);
    BreakParagraph(text.substr(at, newline == std::string_view::npos ? std::string_view::npos : newline - at),
                   maxLetters, out);
    if (newline == std::string_view::npos) break;
    out += '\n';
    at = newline + 1;
  }
  return out;
}

}  // namespace yokus
