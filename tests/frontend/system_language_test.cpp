/*
 * Checks how a locale name is cut down to a language code, and how an override takes the place of
 * the device's language. The fixture clears the four locale variables and sets LANG alone, so the
 * result does not depend on the machine that runs the tests.
 */
#include "frontend/system_language.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

namespace yokus {
namespace {

// The name is cut at the underscore, hyphen, dot or at sign, so "en_GB@euro" gives "en". C and
// POSIX name no language and give an empty code.
TEST(LanguageCodeOfLocale, TakesTheLanguagePartInLowerCase) {
  struct Case {
    const char* locale;
    const char* code;
  };
  for (const Case& c : {Case{"tr_TR.UTF-8", "tr"}, Case{"tr-TR", "tr"}, Case{"TR", "tr"}, Case{"en_GB@euro", "en"},
                        Case{"de", "de"}, Case{"C", ""}, Case{"C.UTF-8", ""}, Case{"POSIX", ""}, Case{"", ""}})
    EXPECT_EQ(LanguageCodeOfLocale(c.locale), c.code) << c.locale;
}

// Sets the locale variables for one test and puts the old values back.
class DeviceLocale : public ::testing::Test {
 protected:
  void SetUp() override {
    for (const char* name : kNames) {
      const char* value = std::getenv(name);
      // The value is copied because the pointer from getenv may not outlive the unsetenv below. An
      // empty optional marks a variable that was not set, so TearDown removes it again instead of
      // leaving it empty.
      saved.emplace_back(name, value ? std::optional<std::string>(value) : std::nullopt);
      unsetenv(name);
    }
    setenv("LANG", "tr_TR.UTF-8", 1);
  }
  void TearDown() override {
    for (const auto& [name, value] : saved) value ? void(setenv(name, value->c_str(), 1)) : void(unsetenv(name));
  }
  static constexpr const char* kNames[] = {"LC_ALL", "LC_MESSAGES", "LANG", "LANGUAGE"};
  std::vector<std::pair<const char*, std::optional<std::string>>> saved;
};

TEST_F(DeviceLocale, ReadsTheDevicesLanguage) { EXPECT_EQ(SystemLanguage(), "tr"); }

TEST_F(DeviceLocale, AnOverrideWinsUntilCleared) {
  SetSystemLanguageOverride("tr_TR");
  EXPECT_EQ(SystemLanguage(), "tr");
  SetSystemLanguageOverride("en");
  EXPECT_EQ(SystemLanguage(), "en");
  // Clearing the override also matters for later tests, since TearDown restores only the
  // environment.
  SetSystemLanguageOverride(std::nullopt);
  EXPECT_NE(SystemLanguage(), "en");  // the device of this test is set to Turkish
}

}  // namespace
}  // namespace yokus
