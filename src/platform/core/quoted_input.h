#pragma once
// Input quoted in a message. A field may be megabytes long (a pasted file, a fuzzer's text);
// a message shows its start and says how long it is, so that it stays one readable line.
#include <cstddef>
#include <string>
#include <string_view>

namespace yokus {

// How much of a long input a message repeats.
inline constexpr std::size_t kQuotedPrefix = 40;

// "\"text\"" when the text is short; "\"first 40 bytes…\" (123456 bytes)" when it is not.
std::string QuoteInput(std::string_view text);

}  // namespace yokus
