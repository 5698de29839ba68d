#pragma once
// A recorded level run: what it started from and every input it took, frame by frame, and
// its text form. One item per line; a line starting with '#' is a comment:
//
//   yokus replay 1            the format and its version (always the first line)
//   seed 8046117238519264810  the random seed the scene was built with
//   scene Level0              the scene the run played in
//   store int KEY 3           the saved values the run started from ("int", "float", "text")
//   press 0 GasButton         a button pressed between frames; the number picks among the
//                             objects of that name (0 is the first, inactive ones included)
//   release 0 GasButton       …released ("release-over" releases over it, so it also clicks)
//   click 0 FillTrailer       …clicked (a key, a gamepad or a tool)
//   in press 0 GasButton      the same, heard at the start of the next frame
//   axis -1                   the "Horizontal" axis from the next frame on (-1 to 1)
//   back 1                    the back key held from the next frame on (0 or 1)
//   frames 0.0166666675 120   120 frames, each that many seconds long
//   result 123.4 5.6 won      where the car ended and how the level stood
//   end                       the last line: a file without it was cut off
//
// Keys, names and texts escape a backslash, space, tab, CR and LF as \\ \s \t \r \n.
// Numbers are written so they read back to the same float, which makes a replay exact.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/store/store_value.h"

namespace yokus {

enum class ReplayButtonAction { Press, Release, ReleaseOver, Click };

struct ReplayStep {
  enum class Kind { Frames, Button, Axis, Back };
  Kind kind = Kind::Frames;
  float seconds = 0;  // Frames: the length of each frame
  int count = 0;      // Frames: how many
  float axis = 0;     // Axis
  bool back = false;  // Back
  // Button:
  ReplayButtonAction action = ReplayButtonAction::Press;
  bool inFrame = false;
  int index = 0;
  std::string name;
};

ReplayStep FramesStep(float seconds, int count);
ReplayStep AxisStep(float axis);
ReplayStep BackStep(bool held);
ReplayStep ButtonStep(ReplayButtonAction action, bool inFrame, int index, std::string name);

struct ReplayResult {
  float x = 0, y = 0;
  std::string state;  // "won", "failed" or "running"
};

struct Replay {
  uint64_t seed = 0;
  std::string scene;
  std::vector<StoreRow> store;
  std::vector<ReplayStep> steps;
  std::optional<ReplayResult> result;
};

struct ReplayParse {
  Replay replay;
  std::string error;  // "line 7: ..." when the text is not a whole replay
};

inline constexpr int kReplayVersion = 1;
// Bounds that keep a damaged file from asking for absurd work: about 46 hours at 60 frames a
// second, and no frame longer than the game's own longest step.
inline constexpr int64_t kReplayMaxFrames = 10'000'000;
inline constexpr float kReplayMaxFrameSeconds = 0.1f;

ReplayParse ParseReplay(std::string_view text);
std::string FormatReplay(const Replay& replay);
int64_t ReplayFrameCount(const Replay& replay);

}  // namespace yokus
