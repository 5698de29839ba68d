/*
 * Builds the text from the last digit to the first, adding the sign at the end.
 */
#include "play/score_format.h"

#include <cstdlib>

namespace yokus {

std::string FormatScore(long long value) {
  if (value == 0) return "";
  std::string digits = std::to_string(std::llabs(value));
  std::string out;
  int count = 0;
  for (auto it = digits.rbegin(); it != digits.rend(); ++it) {
    // For -1234567 blanks go in after three and six digits: "-1 234 567".
    if (count > 0 && count % 3 == 0) out.insert(out.begin(), ' ');
    out.insert(out.begin(), *it);
    ++count;
  }
  if (value < 0) out.insert(out.begin(), '-');
  return out;
}

}  // namespace yokus
