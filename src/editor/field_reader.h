#pragma once
// Reads the texts of the editor's input fields as numbers. The first text that is not one is
// remembered with a message that names its field; the reads after it are not checked, so a
// piece is either composed from good fields or not at all.
#include <string>
#include <string_view>

namespace yokus {

// One input field as the designer filled it.
struct FieldText {
  std::string_view field;  // scene object name, e.g. "InputFieldAdim"
  std::string_view label;  // what the designer sees beside it ("Adım"); may be empty
  std::string_view text;
};

class FieldReader {
 public:
  // A whole number ("-12", "+3").
  long long Int(const FieldText& f);
  // A number read culture-independently ("0.2", "-24", "1e3").
  float Float(const FieldText& f);
  // The text as typed, when it reads as a number.
  std::string Number(const FieldText& f);
  // An arc's offset range, two whole numbers joined by "*" ("-24*35"), as typed.
  std::string ArcRange(const FieldText& f);

  bool ok() const { return problem_.empty(); }
  // e.g. InputFieldAdim (Adım): "0.2x" is not a number
  const std::string& problem() const { return problem_; }

 private:
  void Fail(const FieldText& f, const std::string& what);
  std::string problem_;
};

}  // namespace yokus
