// Every test program runs without a display or a sound card: SDL uses its offscreen video
// and dummy audio drivers unless a test chooses otherwise.
#include <cstdlib>

namespace {

struct TestEnvironment {
  TestEnvironment() {
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
  }
} const environment;

}  // namespace
