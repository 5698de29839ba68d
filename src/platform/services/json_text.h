#pragma once
// JSON text pieces written by hand: the analytics file needs only strings and numbers.
#include <string>
#include <string_view>

namespace yokus {

// `text` as a JSON string literal, quotes included. Quotes, backslashes and control
// characters are escaped; UTF-8 letters stay as they are; bytes that are not UTF-8 become
// U+FFFD, so that the result is always valid JSON.
std::string JsonQuoted(std::string_view text);

}  // namespace yokus
