#pragma once
// The device's interface language, which picks the game's language on the first run.
#include <optional>
#include <string>
#include <string_view>

namespace yokus {

// The device's preferred language as a lower-case ISO 639 code ("tr", "en"); empty when the
// device names none.
std::string SystemLanguage();

// Pins what SystemLanguage() answers (tests, a forced choice); nullopt asks the device again.
void SetSystemLanguageOverride(std::optional<std::string> code);

// The language code of a locale name: "tr_TR.UTF-8", "tr-TR", "TR" give "tr"; "C", "POSIX"
// and the empty text give "".
std::string LanguageCodeOfLocale(std::string_view locale);

}  // namespace yokus
