// The `--drive` parser on arbitrary bytes: a script is either understood, every step a
// pedal held for a finite time the game can run, or refused with a message and no steps.
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "replay/drive_script.h"

namespace {

[[noreturn]] void Fail(const char* what, const std::string& detail) {
  std::fprintf(stderr, "fuzz_drive_script: %s\n%s\n", what, detail.c_str());
  std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  const yokus::DriveScript script = yokus::ParseDriveScript(text);
  if (script.error.empty() == script.steps.empty()) Fail("steps and error disagree", script.error);
  for (const yokus::DriveStep& step : script.steps) {
    if (!std::isfinite(step.seconds) || step.seconds < 0 || step.seconds > 86400)
      Fail("a step's time is out of range", std::to_string(step.seconds));
    if (step.pedal != yokus::Pedal::Gas && step.pedal != yokus::Pedal::Brake && step.pedal != yokus::Pedal::Both &&
        step.pedal != yokus::Pedal::None)
      Fail("a step has no pedal", "");
  }
  return 0;
}
