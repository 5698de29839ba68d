// The `--press` parser on arbitrary bytes: a list is either understood, every entry one
// button name without the separators or the blanks around it, or refused with a message.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "app/lib/press_list.h"

namespace {

[[noreturn]] void Fail(const char* what, const std::string& detail) {
  std::fprintf(stderr, "fuzz_press_list: %s\n%s\n", what, detail.c_str());
  std::abort();
}

bool Blank(char c) { return c == ' ' || c == '\t'; }

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  const yokus::PressList list = yokus::ParsePressList(text);
  if (list.error.empty() == list.names.empty()) Fail("names and error disagree", list.error);
  for (const std::string& name : list.names) {
    if (name.empty() || Blank(name.front()) || Blank(name.back())) Fail("a name is empty or untrimmed", name);
    if (name.find(',') != std::string::npos) Fail("a name holds the separator", name);
  }
  return 0;
}
