/*
 * Converts between level text and numbers with from_chars and to_chars, which ignore the locale.
 * Both parsers pass their text through DigitsAfterSign first, then accept a number only if the
 * conversion used up everything that was left. Failures come back in the result's `problem`, so
 * callers check that before using `value`.
 */
#include "level/level_number.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <system_error>

namespace yokus {
namespace {

// from_chars takes no leading "+" and, for floats, also reads "inf" and "nan"; both are
// settled here so that only sign, digits, "." and exponent reach it.
std::string_view DigitsAfterSign(std::string_view text, bool& ok) {
  std::string_view rest = text;
  if (!rest.empty() && (rest[0] == '+' || rest[0] == '-')) rest.remove_prefix(1);
  ok = !rest.empty() && (std::isdigit(static_cast<unsigned char>(rest[0])) || rest[0] == '.');
  // Only a plus is cut off, since from_chars reads a minus itself: "+5" becomes "5", "-5" stays
  // whole. "+-5" has already failed, because the character after the first sign is no digit.
  return (!text.empty() && text[0] == '+') ? rest : text;
}

}  // namespace

std::string DescribeFloatProblem(NumberProblem problem) {
  return problem == NumberProblem::NotANumber ? "is not a number" : "is out of range for a float";
}

std::string DescribeIntProblem(NumberProblem problem) {
  return problem == NumberProblem::NotANumber ? "is not an integer" : "is out of range for an integer";
}

FloatParse ParseLevelFloat(std::string_view text) {
  FloatParse result;
  bool ok = false;
  const std::string_view digits = DigitsAfterSign(text, ok);
  const char* const end = digits.data() + digits.size();
  float value = 0;
  const auto [ptr, ec] = std::from_chars(digits.data(), end, value, std::chars_format::general);
  if (!ok || ptr != end || (ec != std::errc() && ec != std::errc::result_out_of_range)) {
    result.problem = NumberProblem::NotANumber;
    return result;
  }
  if (ec == std::errc::result_out_of_range) {
    // Beyond float range in one direction or the other: underflow reads as zero.
    long double wide = 0;
    // The float conversion reports overflow and underflow with the same code, so a wider type
    // tells them apart: "1e-50" is below 1 and casts to 0, "1e50" is refused.
    const auto wideResult = std::from_chars(digits.data(), end, wide, std::chars_format::general);
    if (wideResult.ec == std::errc() && std::fabs(wide) < 1.0L) {
      result.value = static_cast<float>(wide);
    } else {
      result.problem = NumberProblem::OutOfRange;
    }
    return result;
  }
  result.value = value;
  return result;
}

IntParse ParseLevelInt(std::string_view text) {
  IntParse result;
  bool ok = false;
  const std::string_view digits = DigitsAfterSign(text, ok);
  const char* const end = digits.data() + digits.size();
  const auto [ptr, ec] = std::from_chars(digits.data(), end, result.value);
  // An out-of-range number still moves ptr past all its digits, so "99999999999" is out of range
  // while "99999999999x" is not a number. "1.5" stops at the point and is refused.
  if (!ok || ptr != end || (ec != std::errc() && ec != std::errc::result_out_of_range)) {
    result.problem = NumberProblem::NotANumber;
  } else if (ec == std::errc::result_out_of_range) {
    result.problem = NumberProblem::OutOfRange;
  }
  return result;
}

std::string FormatShortest(float value) {
  char buffer[32];
  const auto [ptr, ec] = std::to_chars(buffer, buffer + sizeof buffer, value);
  return ec == std::errc() ? std::string(buffer, ptr) : std::string("?");
}

}  // namespace yokus
