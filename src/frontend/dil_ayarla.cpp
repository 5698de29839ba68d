/*
 * Settles which of two languages a scene speaks and loads that language's table. Enabling takes
 * the stored choice, seeding the store from the device language when the key is absent; a later
 * switch stores the new name first. Both paths end in LoadTable, which reads currentLang, replaces
 * the strings and then has the texts show them, so currentLang must be set before it runs.
 */
#include "frontend/dil_ayarla.h"

#include "frontend/language_tables.h"
#include "frontend/localized_text.h"
#include "frontend/system_language.h"
#include "game/object_names.h"
#include "game/store_keys.h"
#include "platform/core/engine.h"
#include "platform/core/resources.h"
#include "platform/store/store.h"

namespace yokus {

std::string FirstRunLanguage(std::string_view systemLanguageCode) {
  return std::string(systemLanguageCode == "tr" ? kTurkish : kEnglish);
}

std::string ChosenLanguage(std::string_view stored, std::string_view current) {
  // A stored "German" with current "Turkish" gives "Turkish": an unknown name is not passed on to
  // the table lookup.
  return std::string(stored == kTurkish || stored == kEnglish ? stored : current);
}

void DilAyarla::OnEnable() {
  std::string stored;
  if (Store* store = engine().store()) {
    if (!store->HasKey(keys::Ayarlar_Dil)) store->SetString(keys::Ayarlar_Dil, FirstRunLanguage(SystemLanguage()));
    stored = store->GetString(keys::Ayarlar_Dil, kTurkish);
  } else {
    stored = FirstRunLanguage(SystemLanguage());  // what an empty store would get
  }
  currentLang = ChosenLanguage(stored, currentLang);
  LoadTable();
}

void DilAyarla::DilDegistir(std::string dil) {
  if (Store* store = engine().store()) store->SetString(keys::Ayarlar_Dil, dil);
  currentLang = std::move(dil);
  LoadTable();
}

std::filesystem::path DilAyarla::LanguageFile() const { return engine().resources().root() / kLanguageFilePath; }

void DilAyarla::LoadTable() {
  if (LanguageTables* tables = engine().service<LanguageTables>())
    LMan.Strings = tables->Section(LanguageFile(), currentLang).strings;
  else LMan = Lang(LanguageFile().string(), currentLang, false);
  // Must follow the replacement of the table, because Show reads its text back through this
  // object.
  for (LocalizedText* text : engine().FindComponents<LocalizedText>(true)) text->Show(*this);
}

DilAyarla* FindDilAyarla(Engine& engine) {
  SceneObject* holder = engine.Find(kCokluDil);
  return holder ? holder->GetComponent<DilAyarla>() : nullptr;
}

}  // namespace yokus
