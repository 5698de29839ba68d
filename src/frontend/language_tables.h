#pragma once
// The language file read once per language for a whole session. Every scene load enables a
// new DilAyarla; without this each of them would parse the whole file again.
#include <filesystem>
#include <map>
#include <string>
#include <utility>

#include "frontend/language_table.h"

namespace yokus {

class LanguageTables {
 public:
  // The section `language` of `file`, read (and its problems logged) the first time it is
  // asked for; later calls answer from memory.
  const LanguageSection& Section(const std::filesystem::path& file, const std::string& language);

 private:
  std::map<std::pair<std::filesystem::path, std::string>, LanguageSection> read_;
};

}  // namespace yokus
