#pragma once
// A look ahead before choosing a speed: the car as a point that follows the ground, takes
// off where the ground falls away faster than it would fall, flies and lands, over a
// terrain that may move. It tells whether a speed gets the car through the road ahead, and
// if not, what stops it and where.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/math.h"

namespace yokus {

// The road ahead as the look sees it, `seconds` from now.
struct Terrain {
  // Height of the ground at x: the highest solid no higher than `ceiling`.
  std::function<std::optional<float>(float x, float ceiling, float seconds)> ground;
  // Whether any solid crosses the box from `low` (left, bottom) to `high` (right, top).
  std::function<bool(Vec2 low, Vec2 high, float seconds)> solidIn;
  // How the ground at (x, y) moves: a car standing on a ferrying plank goes with it.
  std::function<Vec2(float x, float y, float seconds)> carry;
};

// Highest speed from which the car still stops within `distance` braking at `deceleration`.
float StoppingSpeed(float distance, float deceleration);

struct PathStart {
  float x = 0;
  float groundY = 0;  // height of the ground under the car
  float speed = 0;    // along the ground, positive forward
};

struct SpeedProfile {
  float cruise = 20;           // speed to keep on open road
  std::optional<float> stopX;  // come to rest here
  float acceleration = 7;      // what the motor gives on level ground
  float deceleration = 7;      // what locked wheels give
  float gravity = 9.81f * 0.98f;
  // Weight pulled uphill for the weight on the driven wheels: more than 1 with a trailer.
  float load = 1;
};

enum class Trouble {
  None,
  Wall,         // something solid in front of the car at its height: a steep rise, a side
  Stall,        // the car slows to a stop on a climb
  HardLanding,  // comes down much faster than the ground under it falls away
  Void,         // flies off with no ground to come down on
  Flight,       // leaves the ground where it must not (the goods would fly out)
  Edge,         // comes down so near an edge that it tips over it nose first
  Moving,       // waits on ground that moves away under it (a turning plank)
};
const char* TroubleName(Trouble t);

struct PathVerdict {
  Trouble trouble = Trouble::None;
  float troubleX = 0;  // where it happens
  float reachedX = 0;  // how far the car got
  float takeOffX = 0;  // the first take-off, if any (0 when none)
  bool flies = false;
  float flightSeconds = 0;
  bool passes() const { return trouble == Trouble::None; }
};

struct PathLimits {
  float distance = 60;  // look this far ahead
  float seconds = 5;    // or this long
  float maxClimbDegrees = 48;
  // Speed across the ground at touch-down: the suspension takes a level fall of 30 m.
  float maxLandingSpeed = 22;
  // Longest time off the ground that does no harm (the cargo world keeps its goods only
  // when the trailer hardly leaves the road).
  float maxFlightSeconds = 1e9f;
  // When set, every step's point (x, y, and 1 in the air, 0 on the ground) is kept here.
  std::vector<Vec3>* trail = nullptr;
};

// Runs the point car from `start` with `profile` over `terrain` until a limit or trouble.
PathVerdict CheckPath(const Terrain& terrain, const PathStart& start, const SpeedProfile& profile,
                      const PathLimits& limits);

}  // namespace yokus
