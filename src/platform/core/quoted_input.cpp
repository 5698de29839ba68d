#include "platform/core/quoted_input.h"

namespace yokus {

std::string QuoteInput(std::string_view text) {
  if (text.size() <= kQuotedPrefix) return "\"" + std::string(text) + "\"";
  std::size_t cut = kQuotedPrefix;
  // Never split a UTF-8 character: back up over continuation bytes.
  while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80) --cut;
  return "\"" + std::string(text.substr(0, cut)) + "…\" (" + std::to_string(text.size()) + " bytes)";
}

}  // namespace yokus
