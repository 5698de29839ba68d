// The game run from a terminal as a person would, in a child process: no display, commands
// after options, a mistyped button, an autopilot run cut short.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>

#include "app/lib/display_check.h"
#include "support/child_game.h"

namespace yokus {
namespace {

namespace fs = std::filesystem;

bool Has(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

TEST(DisplayCheck, AWindowNeedsADisplayADriverOrADrmDevice) {
  const struct {
    const char* variable;  // the one variable set, or null
    bool drm;
    bool missing;
  } cases[] = {
      {nullptr, false, true},
      {"DISPLAY", false, false},
      {"WAYLAND_DISPLAY", false, false},
      {"SDL_VIDEODRIVER", false, false},
      {nullptr, true, false},
  };
  for (const auto& c : cases) {
    const std::string missing = MissingDisplay(
        [&](const char* name) -> const char* { return c.variable && std::string(name) == c.variable ? ":1" : nullptr; },
        c.drm);
    EXPECT_EQ(!missing.empty(), c.missing) << (c.variable ? c.variable : "none") << " drm " << c.drm;
  }
  // Set but empty is not set.
  EXPECT_FALSE(MissingDisplay([](const char*) { return ""; }, false).empty());
}

// With no display at all the game says so and what to run instead, and nothing else: no
// window that nobody sees, no lines of the sound library.
TEST(CommandLine, WithoutADisplayTheGameSaysSoAndStops) {
  if (fs::exists("/dev/dri")) GTEST_SKIP() << "this machine has a DRM device, so a console display may exist";
  testing::Child child([] {
    unsetenv("SDL_VIDEODRIVER");
    unsetenv("SDL_AUDIODRIVER");
    unsetenv("DISPLAY");
    unsetenv("WAYLAND_DISPLAY");
    return testing::RunGameMain({"--frames", "30"});
  });
  const testing::ChildResult run = child.Wait();
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(run.err.rfind("yokus: cannot show the game: no display was found", 0), 0u) << run.err;
  EXPECT_TRUE(Has(run.err, "--headless")) << run.err;
  EXPECT_TRUE(Has(run.err, "--screenshot")) << run.err;
  EXPECT_FALSE(Has(run.err, "ALSA")) << run.err;
  EXPECT_TRUE(run.out.empty()) << run.out;
}

// When sound falls back to silence, ALSA's own lines stay off the terminal.
TEST(CommandLine, NoSoundDeviceIsOneLineOfOurs) {
  testing::Child child([] {
    unsetenv("SDL_AUDIODRIVER");
    setenv("SDL_AUDIODRIVER", "alsa", 1);
    setenv("ALSA_CONFIG_PATH", "/nonexistent/alsa.conf", 1);  // no card to be found, on any machine
    return testing::RunGameMain({"--world", "0", "--level", "1", "--drive", "gas 0.1"});
  });
  const testing::ChildResult run = child.Wait();
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_FALSE(Has(run.err, "ALSA lib")) << run.err;
}

TEST(CommandLine, OptionsBeforeACommandWork) {
  const fs::path data = fs::path(::testing::TempDir()) / ("command_line_" + std::to_string(getpid()));
  fs::remove_all(data);
  const struct {
    std::vector<std::string> args;
    int status;
    std::string err;  // the start of the first line
  } cases[] = {
      {{"--verbose", "level", "check", "garbage"}, 1, "yokus: level: no road was found"},
      {{"--verbose", "level", "check", "BaslangicYolYol#Yol"}, 0, ""},
      {{"--data-dir", data.string(), "level", "catalogue"},
       0,
       "yokus: level: the level commands never touch the saved game"},
      {{"--data-dir", data.string(), "verify", "--world", "9"},
       2,
       "yokus verify: every level is played on a fresh, empty save; verify never touches the saved game"},
      {{"--headless", "verify"}, 2, "yokus: --headless is an option of the game"},
  };
  for (const auto& c : cases) {
    const testing::ChildResult run = testing::RunGame(c.args);
    EXPECT_EQ(run.status, c.status) << c.args[1] << ": " << run.err;
    EXPECT_EQ(run.err.substr(0, c.err.size()), c.err);
  }
  EXPECT_FALSE(fs::exists(data)) << "the commands never touch the saved game";
}

TEST(CommandLine, AMistypedButtonIsReportedWithTheButtonsShown) {
  const fs::path data = fs::path(::testing::TempDir()) / ("press_data_" + std::to_string(getpid()));
  const testing::ChildResult run =
      testing::RunGame({"--headless", "--data-dir", data.string(), "--press", "PlayButon"});
  fs::remove_all(data);
  EXPECT_EQ(run.status, 1);
  EXPECT_TRUE(Has(run.err,
                  "yokus: --press: no button \"PlayButon\" was shown within 10 s (scene ilkmenu); "
                  "the buttons shown were "))
      << run.err;
  EXPECT_TRUE(Has(run.err, "PlayButton")) << run.err;
}

TEST(CommandLine, AHeadlessAutopilotRunStopsAfterItsFrames) {
  const testing::ChildResult run =
      testing::RunGame({"--headless", "--world", "0", "--level", "1", "--bot", "--frames", "100"});
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_TRUE(Has(run.out, "world 0 level 1: running, 1.7 s")) << run.out;
}

}  // namespace
}  // namespace yokus
