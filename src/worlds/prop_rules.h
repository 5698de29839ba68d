#pragma once
// The arithmetic of the moving props, apart from the objects they move.
#include <optional>

#include "platform/core/math.h"

namespace yokus {

// A to-and-fro mover: it turns once it is more than `reach` past its start, on the frame it
// notices, and moves half its speed a second.
struct Oscillation {
  bool reversed;  // false: towards +, true: towards −
  float step;     // signed distance to move this frame
};
inline constexpr float kMoverReach = 10;
Oscillation OscillationStep(float value, float start, bool reversed, float speed, float dt);

// The spinner's angle grows by speed × dt until it reaches 359, then starts again at 0; the
// object turns by the new angle every frame, so its turning speed grows with time.
float SpinnerAngle(float angle, float speed, float dt);

// The banner waits twice as long after every flight.
inline constexpr int kFirstBannerWait = 15;
int NextBannerWait(int seconds);
// Where a flight starts and ends, in the UI's reference pixels of a screen of that size.
inline constexpr float kBannerSpeed = 100;
inline constexpr float kBannerGone = -750;
Vec2 BannerStart(Vec2 screen);

// A background drifter (cloud or far object) moving sideways in its parent's frame between
// x = −80 and 80; `left` is its direction.
struct Drift {
  float x;
  bool left;
  bool wrapped;  // it left one side and re-enters at the other
};
inline constexpr float kDriftReach = 80;
Drift DriftStep(float x, bool left, float speed, float dt);

}  // namespace yokus
