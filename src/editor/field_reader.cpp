/*
 * Checks field texts with the level number parsers and keeps the first failure in problem_. Every
 * reader returns zero or an empty string once that is set, so callers can read all their fields in
 * a row and test ok() once at the end.
 */
#include "editor/field_reader.h"

#include "level/level_description.h"
#include "level/level_number.h"
#include "platform/core/quoted_input.h"

namespace yokus {

void FieldReader::Fail(const FieldText& f, const std::string& what) {
  if (!ok()) return;
  problem_ = std::string(f.field);
  if (!f.label.empty()) problem_ += " (" + std::string(f.label) + ")";
  problem_ += f.text.empty() ? " is empty" : ": " + QuoteInput(f.text) + " " + what;
}

long long FieldReader::Int(const FieldText& f) {
  if (!ok()) return 0;
  IntParse p = ParseLevelInt(f.text);
  if (p.problem) {
    Fail(f, DescribeIntProblem(*p.problem));
    return 0;
  }
  return p.value;
}

float FieldReader::Float(const FieldText& f) {
  if (!ok()) return 0;
  FloatParse p = ParseLevelFloat(f.text);
  if (p.problem) {
    Fail(f, DescribeFloatProblem(*p.problem));
    return 0;
  }
  return p.value;
}

std::string FieldReader::Number(const FieldText& f) {
  // Called only for its check; the value is dropped so that the typed spelling survives.
  Float(f);
  return ok() ? std::string(f.text) : std::string();
}

std::string FieldReader::ArcRange(const FieldText& f) {
  if (!ok()) return {};
  std::vector<std::string_view> parts = SplitText(f.text, "*");
  // "-24*35" splits into two whole numbers and passes; "1*2*3" has three parts and fails.
  bool whole = parts.size() == 2 && !ParseLevelInt(parts[0]).problem && !ParseLevelInt(parts[1]).problem;
  if (!whole) {
    Fail(f, "is not two whole numbers joined by \"*\" (from*to, e.g. -24*35)");
    return {};
  }
  return std::string(f.text);
}

}  // namespace yokus
