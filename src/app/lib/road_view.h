#pragma once
// What a player sees of the road: the solid lines of the road pieces and of the boxes,
// chains and bridges, read from the scene, and the height of the ground under any x.
#include <optional>
#include <vector>

#include "platform/core/math.h"

namespace yokus {

class Engine;

struct SolidLine {
  Vec2 a, b;  // a.x <= b.x
};

// A set of lines bucketed by x, so a query touches only the lines around it.
class SolidLines {
 public:
  void Clear();
  void Add(Vec2 p, Vec2 q);
  // The highest line point at x that lies no higher than `ceiling`.
  std::optional<float> HighestAtOrBelow(float x, float ceiling) const;
  // The lowest line point at x that lies above `floor`.
  std::optional<float> LowestAbove(float x, float floor) const;
  size_t size() const { return lines_.size(); }

 private:
  static constexpr float kBucket = 2.0f;
  int BucketOf(float x) const;
  std::vector<SolidLine> lines_;
  std::vector<std::vector<int>> buckets_;
  int firstBucket_ = 0;
};

class RoadView {
 public:
  // Reads the road pieces when they changed and the props every time (they move).
  void Refresh(Engine& engine);
  // Height of the ground at x: the highest solid no higher than `ceiling`.
  std::optional<float> GroundAt(float x, float ceiling) const;
  // Height of the nearest solid above `floor` at x (an overhang, a box side), if any.
  std::optional<float> CeilingAt(float x, float floor) const;
  // The finish the car has to reach: the parking area's point, or the flag of the cargo world.
  std::optional<Vec2> parkingFinish, flagFinish;
  float roadEndX = 0;  // x of the last road point seen

 private:
  SolidLines road_, props_;
  size_t roadPieces_ = 0;
  size_t roadPointCount_ = 0;
};

}  // namespace yokus
