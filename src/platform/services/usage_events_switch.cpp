/*
 * Compares the lowercased value with a short list of words for off; an empty value is not among
 * them and leaves events on.
 */
#include "platform/services/usage_events_switch.h"

#include <cctype>
#include <cstdlib>
#include <string>

namespace yokus {

bool UsageEventsOn(const char* variableValue) {
  if (!variableValue) return true;
  std::string value(variableValue);
  // tolower is undefined for negative values, hence the unsigned cast.
  for (char& c : value) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  for (std::string_view off : {"0", "off", "no", "false", "kapali"})
    if (value == off) return false;
  return true;
}

bool UsageEventsOnInEnvironment() { return UsageEventsOn(std::getenv(kUsageEventsVariable)); }

}  // namespace yokus
