#pragma once
// Numbers inside level descriptions: "." is the decimal point on every device, so reading
// and writing never go through the C locale.
#include <optional>
#include <string>
#include <string_view>

namespace yokus {

enum class NumberProblem {
  NotANumber,  // the text does not have the number syntax at all
  OutOfRange,  // a number, but too large for the type
};

// The words that follow a quoted text in a message: "is not a number", ...
std::string DescribeFloatProblem(NumberProblem problem);
std::string DescribeIntProblem(NumberProblem problem);

struct FloatParse {
  float value = 0;
  std::optional<NumberProblem> problem;
};

struct IntParse {
  int value = 0;
  std::optional<NumberProblem> problem;
};

// Optional sign ("+" or "-"), digits with an optional "." and an optional exponent; the whole
// text must be the number. Words such as "inf" or "nan" are not numbers, and values that
// overflow a float are refused, so a parsed value is always finite. Values too small for a
// float read as zero.
FloatParse ParseLevelFloat(std::string_view text);

// Optional sign and decimal digits that fit a 32-bit integer.
IntParse ParseLevelInt(std::string_view text);

// Shortest decimal text that reads back to the same float ("0.2", "-12", "1e+30").
std::string FormatShortest(float value);

}  // namespace yokus
