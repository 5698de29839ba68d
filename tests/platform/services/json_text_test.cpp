/*
 * Checks JsonQuoted against a table of raw texts and the exact JSON literals they must become,
 * surrounding quotes included, from plain words and control bytes to malformed UTF-8.
 */
#include "platform/services/json_text.h"

#include <gtest/gtest.h>

#include <string>

namespace yokus {
namespace {

struct Case {
  const char* name;
  // A std::string and not a const char*, so that a case can hold a zero byte.
  std::string text;
  std::string json;
};

TEST(JsonQuoted, EscapesWhatJsonAsksAndKeepsLetters) {
  const Case cases[] = {
      {"plain", "Kargo", R"("Kargo")"},
      {"empty", "", R"("")"},
      {"quote and backslash", R"(a"b\c)", R"("a\"b\\c")"},
      {"short escapes", "\n\r\t\b\f", R"("\n\r\t\b\f")"},
      {"other control bytes", std::string("\x01\x1f", 2) + std::string(1, '\0'), R"("\u0001\u001f\u0000")"},
      {"slash and delete stay", "a/b\x7f", "\"a/b\x7f\""},
      {"Turkish letters stay", "Kırsal Düşüş Giriş Sayfası", "\"Kırsal Düşüş Giriş Sayfası\""},
      {"four-byte letter stays", "\xF0\x9F\x9A\x97", "\"\xF0\x9F\x9A\x97\""},
      {"stray continuation byte", "a\x80z", R"("a\ufffdz")"},
      {"cut-off letter at the end", "Kı\xC4", "\"Kı\\ufffd\""},
      {"overlong form", "\xC0\xAF", R"("\ufffd\ufffd")"},
      {"surrogate half", "\xED\xA0\x80", R"("\ufffd\ufffd\ufffd")"},
      {"beyond U+10FFFF", "\xF4\x90\x80\x80", R"("\ufffd\ufffd\ufffd\ufffd")"},
  };
  for (const Case& c : cases) EXPECT_EQ(JsonQuoted(c.text), c.json) << c.name;
}

}  // namespace
}  // namespace yokus
