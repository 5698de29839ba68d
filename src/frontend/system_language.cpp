/*
 * Finds the device language as a lower-case code: an override wins, then SDL's first preferred
 * locale, then the environment. Each source goes through LanguageCodeOfLocale, and an empty result
 * means the language is unknown.
 */
#include "frontend/system_language.h"

#include <SDL.h>

#include <cctype>
#include <cstdlib>

namespace yokus {
namespace {

std::optional<std::string>& Override() {
  static std::optional<std::string> code;
  return code;
}

std::string FromSdl() {
  SDL_Locale* locales = SDL_GetPreferredLocales();
  if (!locales) return {};
  std::string code = locales[0].language ? LanguageCodeOfLocale(locales[0].language) : std::string();
  // The list from SDL is the caller's to free; `code` already holds its own copy.
  SDL_free(locales);
  return code;
}

// SDL answers nothing on some platforms; the POSIX variables then say the same thing.
std::string FromEnvironment() {
  for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    const char* value = std::getenv(name);
    // An empty variable counts as unset. The first filled one decides, even if it is "C" and
    // yields no code.
    if (value && *value) return LanguageCodeOfLocale(value);
  }
  return {};
}

}  // namespace

std::string LanguageCodeOfLocale(std::string_view locale) {
  std::string code;
  for (char c : locale) {
    // Stops at the first character that is not a letter: "tr_TR.UTF-8" gives "tr".
    if (!std::isalpha(static_cast<unsigned char>(c))) break;
    code += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  }
  // These two locales name no language.
  if (code == "c" || code == "posix") return {};
  return code;
}

std::string SystemLanguage() {
  // An override that yields an empty code is still final; SDL and the environment are not asked.
  if (Override()) return LanguageCodeOfLocale(*Override());
  std::string code = FromSdl();
  return code.empty() ? FromEnvironment() : code;
}

void SetSystemLanguageOverride(std::optional<std::string> code) { Override() = std::move(code); }

}  // namespace yokus
