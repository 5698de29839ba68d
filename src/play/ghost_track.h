#pragma once
// The ghost: the player's best run of a level kept as the car's pose every frame, so it can
// be drawn beside a live run without simulating it again. A plain text file, one frame a
// line:
//
//   yokus ghost 1             the format and its version
//   level 0 7                 the world and the level it was driven on
//   best time 16.2166672      what made it the best: "time" (seconds to the finish) or
//                             "score" (the endless worlds' score)
//   frame T  BX BY BA  RX RY RA  FX FY FA
//                             T seconds after the pedals first answered, the body, the rear
//                             and the front wheel: position and angle in degrees
//   end                       the last line: a file without it was cut off
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace yokus {

struct GhostPose {
  float x = 0, y = 0, angle = 0;
};

struct GhostFrame {
  float time = 0;
  GhostPose body, rear, front;
};

enum class GhostMeasure { Time, Score };

struct GhostTrack {
  int world = 0, level = 0;
  GhostMeasure measure = GhostMeasure::Time;
  float best = 0;
  std::vector<GhostFrame> frames;
};

struct GhostParse {
  GhostTrack track;
  std::string error;  // "line 4: ..." when the text is not a whole track
};

inline constexpr int kGhostVersion = 1;
// Twenty minutes at 60 frames a second: longer runs keep their first twenty minutes.
inline constexpr size_t kGhostMaxFrames = 72'000;
// Far above the longest track's text (about 100 bytes a frame).
inline constexpr size_t kGhostMaxBytes = 16u << 20;

std::string FormatGhostTrack(const GhostTrack& track);
GhostParse ParseGhostTrack(std::string_view text);

// Whether a run that ended with `value` beats the kept one: a shorter time, a higher score.
bool BeatsGhost(const GhostTrack* kept, GhostMeasure measure, float value);

// The frame to show `time` seconds into the live run: the last one at or before it, or -1
// before the first. `from` is where the previous look-up ended (time only grows).
int GhostFrameAt(const GhostTrack& track, float time, int from);

// How far behind the ghost a live car at `liveX` is, `time` seconds into its run: the time
// since the ghost first got that far (negative when the car got there first). `reach` holds
// the farthest x the ghost had come by each frame (GhostReach).
std::vector<float> GhostReach(const GhostTrack& track);
float GhostGapSeconds(const GhostTrack& track, const std::vector<float>& reach, float time, float liveX);

}  // namespace yokus
