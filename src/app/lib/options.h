#pragma once
// The command line of the game executable.
#include <optional>
#include <string>
#include <vector>

namespace yokus {

struct Options {
  bool help = false;
  bool headless = false;
  bool fullscreen = false;
  bool verbose = false;
  int width = 1280, height = 720;
  std::optional<int> frames;             // stop after this many frames
  std::optional<std::string> scene;      // start in this scene instead of the main menu
  std::optional<int> world, level;       // open a level directly
  std::optional<std::string> levelFile;  // play the level description in this file
  std::optional<std::string> screenshot;
  std::optional<std::string> dataDir;
  std::optional<std::string> drive;   // pedal script, e.g. "gas 12, brake 2, none 6"
  std::optional<std::string> press;   // buttons to click by name, e.g. "Dunya1, 0|1"
  bool bot = false;                   // let the autopilot drive the level
  std::optional<std::string> record;  // write the last level run here
  std::optional<std::string> replay;  // watch this recorded run
  unsigned long long seed = 1;
  std::optional<std::string> leaderboardUrl;  // the score server (else YOKUS_LEADERBOARD_URL)
  std::vector<std::string> command;           // a designer command such as "level check TEXT" or "verify"
};

struct ParseResult {
  Options options;
  std::string error;  // empty when the line was understood
};

ParseResult ParseOptions(const std::vector<std::string>& args);
// Whether the run shows the game in a window: not headless, no screenshot, and not a pedal
// script or autopilot run (those end when their level does).
bool OpensWindow(const Options& o);
std::string HelpText();

}  // namespace yokus
