#pragma once
// The bounds of every field the API takes. Each check returns what is wrong (empty when the
// value is good), naming the field.
#include <optional>
#include <string>
#include <string_view>

namespace yokus::server {

inline constexpr size_t kLongestName = 32;  // bytes of UTF-8
inline constexpr size_t kLongestVersion = 32;
inline constexpr long long kHighestScore = 1'000'000'000;
inline constexpr int kMostRows = 100;                // top N, N around a player
inline constexpr long long kSignatureSeconds = 300;  // how far a request's time may be from the server's

// A player's shown name: 1 to 32 bytes, no control characters (the JSON reader has already
// refused text that is not UTF-8).
std::string CheckName(std::string_view name);
// The game's post key: 16 to 64 lowercase hex digits.
std::string CheckPostKey(std::string_view key);
std::string CheckVersion(std::string_view version);
// A whole decimal number from `lo` to `hi`, as URLs and headers carry them.
std::optional<long long> WholeNumber(std::string_view text, long long lo, long long hi);
bool IsHex(std::string_view text);

}  // namespace yokus::server
