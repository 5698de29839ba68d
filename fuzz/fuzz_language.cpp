// The language file loader on arbitrary bytes: reading never fails outright, every problem
// line names the file, and a table read from a text that parsed holds only non-empty keys.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "frontend/language_table.h"

namespace {

[[noreturn]] void Fail(const char* what, const std::string& detail) {
  std::fprintf(stderr, "fuzz_language: %s\n%s\n", what, detail.c_str());
  std::abort();
}

void ReadOne(std::string_view xml, std::string_view language) {
  const yokus::LanguageSection section = yokus::ReadLanguageSection(xml, language, "lang.xml");
  for (const std::string& problem : section.problems) {
    if (problem.rfind("lang.xml:", 0) != 0) Fail("a problem line does not say where", problem);
  }
  for (const auto& [key, value] : section.strings) {
    if (key.empty()) Fail("an empty key was kept", value);
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view xml(reinterpret_cast<const char*>(data), size);
  ReadOne(xml, "Turkish");
  ReadOne(xml, "English");
  // The sections the text itself names, as the language arrows would choose them.
  int sections = 0;
  for (const std::string& name : yokus::LanguageSectionNames(xml)) {
    if (++sections > 4) break;
    ReadOne(xml, name);
  }
  return 0;
}
