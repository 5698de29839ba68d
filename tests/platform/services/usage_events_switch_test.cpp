/*
 * Pins down how UsageEventsOn reads its setting: a null pointer or an empty text counts as on, and
 * words for off work in capitals too.
 */
#include "platform/services/usage_events_switch.h"

#include <gtest/gtest.h>

namespace yokus {
namespace {

TEST(UsageEventsSwitch, OnUnlessClearlyTurnedOff) {
  const std::pair<const char*, bool> cases[] = {
      {nullptr, true}, {"", true},     {"1", true},   {"on", true},     {"acik", true},    {"0", false},
      {"off", false},  {"OFF", false}, {"no", false}, {"False", false}, {"kapali", false},
  };
  for (auto [value, on] : cases) EXPECT_EQ(UsageEventsOn(value), on) << (value ? value : "unset");
}

}  // namespace
}  // namespace yokus
