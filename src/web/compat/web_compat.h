// What emscripten's libc++ 13 lacks of C++20, filled in for the browser build only (every
// source there includes this first): std::bit_cast, and from_chars/to_chars for floats.
// The float conversions go through the C library, which rounds correctly both ways.
#pragma once
// Box2D compiles as C++11, where all of this is neither needed nor valid.
#if __cplusplus >= 202002L
#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <type_traits>

namespace std {

template <class To, class From>
requires(sizeof(To) == sizeof(From) && is_trivially_copyable_v<To> && is_trivially_copyable_v<From>) constexpr To
    bit_cast(const From& from) noexcept {
  return __builtin_bit_cast(To, from);
}

namespace yokus_compat {

inline float StringTo(const char* s, char** end, float*) { return strtof(s, end); }
inline double StringTo(const char* s, char** end, double*) { return strtod(s, end); }
inline long double StringTo(const char* s, char** end, long double*) { return strtold(s, end); }

// As from_chars: no leading space or "+", no hexadecimal ("0x1" reads as 0, stopping at "x");
// a value beyond the type's range is refused and leaves `value` as it was.
template <class T>
from_chars_result FromChars(const char* first, const char* last, T& value) {
  if (first == last || isspace(static_cast<unsigned char>(*first)) || *first == '+')
    return {first, errc::invalid_argument};
  string text(first, last);
  size_t digits = text[0] == '-' ? 1 : 0;
  if (text.size() > digits + 1 && text[digits] == '0' && (text[digits + 1] == 'x' || text[digits + 1] == 'X'))
    text.resize(digits + 1);
  char* end = nullptr;
  errno = 0;
  T parsed = StringTo(text.c_str(), &end, static_cast<T*>(nullptr));
  if (end == text.c_str()) return {first, errc::invalid_argument};
  const char* stop = first + (end - text.c_str());
  if (errno == ERANGE && (isinf(parsed) || parsed == 0)) return {stop, errc::result_out_of_range};
  value = parsed;
  return {stop, errc{}};
}

// The shortest digits that read back as `value`, placed as to_chars places them: plain or
// with an exponent, whichever is shorter, plain on a tie.
template <class T>
to_chars_result ToCharsShortest(char* first, char* last, T value) {
  char buffer[64];
  if (isnan(value) || isinf(value)) {
    snprintf(buffer, sizeof buffer, "%s%s", signbit(value) ? "-" : "", isnan(value) ? "nan" : "inf");
  } else {
    char e[40];
    for (int precision = 0; precision < 40; ++precision) {
      snprintf(e, sizeof e, "%.*Le", precision, static_cast<long double>(value));
      if (StringTo(e, nullptr, static_cast<T*>(nullptr)) == value) break;
    }
    // e holds [-]d[.ddd]e±XX: split it into sign, digits and exponent.
    const char* p = e;
    string sign = *p == '-' ? (++p, "-") : "";
    string digits;
    for (; *p != 'e'; ++p)
      if (*p != '.') digits += *p;
    int exponent = atoi(p + 1);
    string scientific = sign + digits.substr(0, 1) + (digits.size() > 1 ? "." + digits.substr(1) : "") + "e" +
                        (exponent < 0 ? "-" : "+") + (abs(exponent) < 10 ? "0" : "") + to_string(abs(exponent));
    string plain = sign;
    if (exponent < 0) {
      plain += "0." + string(-exponent - 1, '0') + digits;
    } else if (static_cast<size_t>(exponent) + 1 >= digits.size()) {
      plain += digits + string(exponent + 1 - digits.size(), '0');
    } else {
      plain += digits.substr(0, exponent + 1) + "." + digits.substr(exponent + 1);
    }
    const string& chosen = plain.size() <= scientific.size() ? plain : scientific;
    snprintf(buffer, sizeof buffer, "%s", chosen.c_str());
  }
  size_t length = strlen(buffer);
  if (static_cast<size_t>(last - first) < length) return {last, errc::value_too_large};
  memcpy(first, buffer, length);
  return {first + length, errc{}};
}

// As printf's %g, which is what to_chars with chars_format::general and a precision gives.
template <class T>
to_chars_result ToCharsGeneral(char* first, char* last, T value, int precision) {
  char buffer[400];
  int length = snprintf(buffer, sizeof buffer, "%.*Lg", precision, static_cast<long double>(value));
  if (length < 0 || last - first < length) return {last, errc::value_too_large};
  memcpy(first, buffer, length);
  return {first + length, errc{}};
}

}  // namespace yokus_compat

inline from_chars_result from_chars(const char* first, const char* last, float& value,
                                    chars_format = chars_format::general) {
  return yokus_compat::FromChars(first, last, value);
}
inline from_chars_result from_chars(const char* first, const char* last, double& value,
                                    chars_format = chars_format::general) {
  return yokus_compat::FromChars(first, last, value);
}
inline from_chars_result from_chars(const char* first, const char* last, long double& value,
                                    chars_format = chars_format::general) {
  return yokus_compat::FromChars(first, last, value);
}
inline to_chars_result to_chars(char* first, char* last, float value) {
  return yokus_compat::ToCharsShortest(first, last, value);
}
inline to_chars_result to_chars(char* first, char* last, double value) {
  return yokus_compat::ToCharsShortest(first, last, value);
}
inline to_chars_result to_chars(char* first, char* last, double value, chars_format, int precision) {
  return yokus_compat::ToCharsGeneral(first, last, value, precision);
}

}  // namespace std

#endif  // C++20
