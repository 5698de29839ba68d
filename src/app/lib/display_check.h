#pragma once
// A window needs a display. Without one SDL tries each of its drivers in turn, each printing
// its complaint ("XDG_RUNTIME_DIR is invalid"), and ends on one that shows nothing: the game
// would then run where nobody sees it.
#include <functional>
#include <string>

namespace yokus {

// Reads an environment variable; null when it is not set.
using EnvironmentLookup = std::function<const char*(const char* name)>;

// Why no window can be opened, found before SDL is asked; empty when a display may be there
// (an X or Wayland display named, a video driver chosen, or a DRM device for the console).
std::string MissingDisplay(const EnvironmentLookup& env, bool hasDrmDevice);
// The same for this process's environment and /dev/dri.
std::string MissingDisplay();

// What to run instead, after the reason.
inline constexpr const char* kNoDisplayAdvice =
    "To play without a window, run it headless: yokus --headless --world 0 --level 1 --bot\n"
    "(or with --drive, --press, --replay); to see it, write a picture: yokus --screenshot shot.png\n";

}  // namespace yokus
