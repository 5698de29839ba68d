/*
 * Checks raw request text by byte length and character range, leaving it unchanged; the caller
 * turns a message or an empty optional into its answer.
 */
#include "server/lib/request_fields.h"

#include <charconv>

namespace yokus::server {

// Empty text passes, so callers check the length themselves.
bool IsHex(std::string_view text) {
  for (char c : text)
    if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) return false;
  return true;
}

std::string CheckName(std::string_view name) {
  if (name.empty() || name.size() > kLongestName) return "\"name\" must be 1 to 32 bytes";
  // Unsigned, so that UTF-8 bytes from 0x80 up do not compare as negative and fail.
  for (unsigned char c : name)
    if (c < 0x20 || c == 0x7f) return "\"name\" must not hold control characters";
  return "";
}

std::string CheckPostKey(std::string_view key) {
  if (key.size() < 16 || key.size() > 64 || !IsHex(key)) return "\"post_key\" must be 16 to 64 lowercase hex digits";
  return "";
}

std::string CheckVersion(std::string_view version) {
  if (version.empty() || version.size() > kLongestVersion) return "\"version\" must be 1 to 32 bytes";
  for (unsigned char c : version)
    if (c <= 0x20 || c >= 0x7f) return "\"version\" must be printable ASCII without spaces";
  return "";
}

std::optional<long long> WholeNumber(std::string_view text, long long lo, long long hi) {
  long long v = 0;
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
  // The end must be reached: "12x" parses as 12 but is refused, as is a number that overflows.
  if (text.empty() || ec != std::errc() || end != text.data() + text.size() || v < lo || v > hi) return std::nullopt;
  return v;
}

}  // namespace yokus::server
