// The replay reader on arbitrary bytes: a text is either refused with a message naming its
// line, or read into a replay that writes out and reads back to the very same text.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "replay/replay_format.h"

namespace {

[[noreturn]] void Fail(const char* what, const std::string& detail) {
  std::fprintf(stderr, "fuzz_replay: %s\n%s\n", what, detail.c_str());
  std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  const yokus::ReplayParse read = yokus::ParseReplay(text);
  if (!read.error.empty()) {
    if (read.error.rfind("line ", 0) != 0) Fail("an error names no line", read.error);
    return 0;
  }
  if (yokus::ReplayFrameCount(read.replay) > yokus::kReplayMaxFrames) Fail("too many frames accepted", text);
  const std::string written = yokus::FormatReplay(read.replay);
  const yokus::ReplayParse again = yokus::ParseReplay(written);
  if (!again.error.empty()) Fail("a written replay is refused", again.error + "\n" + written);
  if (yokus::FormatReplay(again.replay) != written) Fail("a replay does not read back as written", written);
  return 0;
}
