#pragma once
// The localisation front of a scene, on the object "_CokluDil": chooses the language, keeps
// its table and answers every visible text by key.
#include <filesystem>
#include <string>
#include <string_view>

#include "frontend/language_table.h"
#include "platform/core/component.h"

namespace yokus {

inline constexpr std::string_view kTurkish = "Turkish";
inline constexpr std::string_view kEnglish = "English";
// Under the resources root.
// Where a desktop install keeps the language file, below its data (asset) folder.
inline constexpr std::string_view kLanguageFilePath = "Resources/CokluDil/DilDosyasi/lang.xml";

// The language of a first run: Turkish on a Turkish device, English on every other.
std::string FirstRunLanguage(std::string_view systemLanguageCode);
// The language a stored choice selects: one of the two names, else `current` stays.
std::string ChosenLanguage(std::string_view stored, std::string_view current);

class DilAyarla : public Component {
 public:
  // The text of `gelen` in the current language; the empty text (and one log line) when the
  // table has no such key. A copy, because a language switch replaces the table.
  std::string g(std::string_view gelen) const { return LMan.getString(gelen); }
  // Stores the choice and rebuilds the table (from the session's LanguageTables when the
  // engine has them, else from the file); texts of LocalizedText follow at once, others
  // when their owner sets them again.
  void DilDegistir(std::string dil);

  std::filesystem::path LanguageFile() const;

  Lang LMan;
  std::string currentLang{kTurkish};

 protected:
  void OnEnable() override;

 private:
  void LoadTable();
};

// The scene's DilAyarla on "_CokluDil"; null when the scene has none.
DilAyarla* FindDilAyarla(Engine& engine);

}  // namespace yokus
