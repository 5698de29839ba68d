/*
 * Answers a file and language pair from a map and reads the file only on a miss. A failed read is
 * kept too, so it is neither retried nor logged again.
 */
#include "frontend/language_tables.h"

#include "platform/core/log.h"

namespace yokus {

const LanguageSection& LanguageTables::Section(const std::filesystem::path& file, const std::string& language) {
  auto key = std::make_pair(file, language);
  auto found = read_.find(key);
  if (found != read_.end()) return found->second;
  LanguageSection section = ReadLanguageFile(file, language);
  for (const std::string& problem : section.problems) Log(problem);
  // Later insertions do not move the elements of a std::map, so references returned earlier stay
  // valid.
  return read_.emplace(std::move(key), std::move(section)).first->second;
}

}  // namespace yokus
