#pragma once
// Whether this run sends usage events: the environment variable YOKUS_ANALYTICS set to
// "0", "off", "no", "false" or "kapali" (any case) turns them off; unset or anything else
// leaves them on.
#include <string_view>

namespace yokus {

inline constexpr const char* kUsageEventsVariable = "YOKUS_ANALYTICS";

bool UsageEventsOn(const char* variableValue);
// Reads kUsageEventsVariable.
bool UsageEventsOnInEnvironment();

}  // namespace yokus
