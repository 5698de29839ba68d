#pragma once
// The plain text forms shared by the game's own line-based files (replays, ghost tracks):
// words split on blanks, and numbers that read back exactly as they were written.
#include <charconv>
#include <cmath>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace yokus {

// Nine significant digits: enough for every float to read back to the same bits.
std::string ExactNumber(float v);

// The words of a line, split on spaces and tabs.
std::vector<std::string_view> SplitWords(std::string_view line);

// A whole word as a number: nothing before or after it, and no infinity or NaN.
template <class T>
std::optional<T> ReadNumber(std::string_view word) {
  T value{};
  auto [end, ec] = std::from_chars(word.data(), word.data() + word.size(), value);
  if (ec != std::errc() || end != word.data() + word.size()) return std::nullopt;
  if constexpr (std::is_floating_point_v<T>)
    if (!std::isfinite(value)) return std::nullopt;
  return value;
}

}  // namespace yokus
