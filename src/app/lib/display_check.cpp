#include "app/lib/display_check.h"

#include <cstdlib>
#include <filesystem>
#include <system_error>

namespace yokus {

std::string MissingDisplay(const EnvironmentLookup& env, bool hasDrmDevice) {
  auto set = [&](const char* name) {
    const char* value = env(name);
    return value && *value;
  };
  if (set("SDL_VIDEODRIVER") || set("DISPLAY") || set("WAYLAND_DISPLAY") || hasDrmDevice) return "";
  return "no display was found (DISPLAY and WAYLAND_DISPLAY are not set)";
}

std::string MissingDisplay() {
  std::error_code ec;
  return MissingDisplay([](const char* name) { return std::getenv(name); }, std::filesystem::exists("/dev/dri", ec));
}

}  // namespace yokus
