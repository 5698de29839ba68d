#pragma once
// The language file "lang.xml": a root element of any name whose child elements are the
// language sections ("Turkish", "English"); each child of a section is one entry, an element
// of any name whose attribute "name" is the key and whose text content is the value.
//
// Reading never fails outright: whatever is wrong with the file becomes a problem line that
// says where ("lang.xml:12: ...") and what, and the table holds what could be read.
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace yokus {

// Lets the table be searched with a std::string_view without building a std::string.
struct LanguageKeyHash {
  using is_transparent = void;
  std::size_t operator()(std::string_view key) const noexcept { return std::hash<std::string_view>{}(key); }
};
using LanguageStrings = std::unordered_map<std::string, std::string, LanguageKeyHash, std::equal_to<>>;

struct LanguageSection {
  LanguageStrings strings;
  std::vector<std::string> problems;  // empty when the section read cleanly
};

// The section `language` of a language file's text; `source` names the text in the problem
// lines. Unreadable XML or a missing section give an empty table; an entry without a key is
// skipped, a key given twice keeps its first text, text between entries is ignored.
LanguageSection ReadLanguageSection(std::string_view xml, std::string_view language, std::string_view source);
// The same from a file; a file that cannot be read is one problem.
LanguageSection ReadLanguageFile(const std::filesystem::path& file, std::string_view language);

// The names of the sections in a language file's text, in document order (empty when the
// text is not XML).
std::vector<std::string> LanguageSectionNames(std::string_view xml);

// The prefix of the line logged when a section is missing; the language name follows.
inline constexpr std::string_view kMissingLanguageMessage = "The specified language does not exist: ";
// The prefix of the line logged when a key is missing; the key follows.
inline constexpr std::string_view kMissingStringMessage = "The specified string does not exist: ";

// The table of one language. Building it logs each problem of the file once; every lookup of
// a key it lacks logs one line and gives the empty text.
class Lang {
 public:
  Lang() = default;
  // With `web` false `path` is the file to read; with `web` true it is the XML text itself.
  Lang(const std::string& path, const std::string& language, bool web);

  void setLanguage(const std::string& path, const std::string& language);
  void setLanguageWeb(const std::string& xmlText, const std::string& language);
  const std::string& getString(std::string_view name) const;

  LanguageStrings Strings;

 private:
  void Take(LanguageSection section);
};

}  // namespace yokus
