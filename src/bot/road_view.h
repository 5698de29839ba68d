#pragma once
// What a player sees of the road: the solid lines of the road pieces and of the boxes,
// chains and bridges, read from the scene, and the height of the ground under any x, now
// or a moment ahead (a moving plank is expected to go on as it moved since the last look).
#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "platform/core/math.h"

namespace yokus {

class Engine;
class SceneObject;
class BoxCollider2D;
class EdgeCollider2D;

struct SolidLine {
  Vec2 a, b;  // a.x <= b.x
};
// Height of the line at x, if it spans x (the higher end of an upright line).
std::optional<float> LineHeightAt(const SolidLine& line, float x);
// Whether the line crosses the box from `low` (left, bottom) to `high` (right, top).
bool LineCrossesBox(const SolidLine& line, Vec2 low, Vec2 high);

// A set of lines bucketed by x, so a query touches only the lines around it.
class SolidLines {
 public:
  void Clear();
  void Add(Vec2 p, Vec2 q);
  // The highest line point at x that lies no higher than `ceiling`.
  std::optional<float> HighestAtOrBelow(float x, float ceiling) const;
  // The lowest line point at x that lies above `floor`.
  std::optional<float> LowestAbove(float x, float floor) const;
  bool AnyInBox(Vec2 low, Vec2 high) const;
  size_t size() const { return lines_.size(); }

 private:
  static constexpr float kBucket = 2.0f;
  int BucketOf(float x) const;
  std::vector<SolidLine> lines_;
  std::vector<std::vector<int>> buckets_;
  int firstBucket_ = 0;
};

// A box a wheel can stand on, with how it moved since the last look.
struct PropBox {
  Vec2 centre;    // world centre of the box
  Vec2 halfSize;  // in the box's own axes, scaled
  float rotation = 0;
  Vec2 velocity;
  float angularVelocity = 0;  // degrees per second
  bool moving() const;
  bool unsteady = false;  // moves, but not so that it can be foreseen
  // The four sides `seconds` from now, if it goes on moving as it does.
  std::array<SolidLine, 4> SidesAt(float seconds) const;
};

class RoadView {
 public:
  // Reads the road pieces when they changed and the props every time (they move);
  // `stepSeconds` is the time since the last look. Which objects are road and props is
  // looked up again only after the scene changed (Engine::sceneVersion).
  void Refresh(Engine& engine, float stepSeconds);
  // Height of the ground at x, `seconds` from now: the highest solid no higher than `ceiling`.
  std::optional<float> GroundAt(float x, float ceiling, float seconds = 0) const;
  // Height of the nearest solid above `floor` at x (an overhang, a box side), if any.
  std::optional<float> CeilingAt(float x, float floor, float seconds = 0) const;
  // Whether any solid crosses the box from `low` to `high`, `seconds` from now.
  bool SolidIn(Vec2 low, Vec2 high, float seconds = 0) const;
  // The motion of the prop whose top carries a wheel at (x, y), `seconds` from now; none
  // for the road.
  Vec2 CarryAt(float x, float y, float seconds = 0) const;
  bool anyPropMoving() const;
  const std::vector<PropBox>& props() const { return props_; }

  // The parking finish: x of the left edge of its second entry part, which the car's nose
  // must pass, and of its exit part, which it must not touch.
  struct Parking {
    float entryX, exitX;
  };
  std::optional<Parking> parking;
  // The flag of the cargo world, once the road under it has been built.
  std::optional<Vec2> flagFinish;
  float roadEndX = 0;  // x of the last road point seen

 private:
  struct Pose {
    Vec2 centre;
    float rotation;
  };
  // The last looks at each prop. Its motion over the last quarter second counts only when
  // the last second shows the same: a plank that lifts steadily goes on lifting, one that
  // bounces on its chain or a link that shivers in its joints is taken to stay where it is.
  static constexpr size_t kLooks = 60, kRecentLooks = 15;
  class Looks {
   public:
    size_t size() const { return count_; }
    bool empty() const { return count_ == 0; }
    const Pose& operator[](size_t i) const { return poses_[(first_ + i) % kLooks]; }
    const Pose& front() const { return (*this)[0]; }
    // Keeps the newest kLooks.
    void push_back(Pose p);

   private:
    std::array<Pose, kLooks> poses_{};
    size_t first_ = 0, count_ = 0;
  };
  struct TrackedProp {
    const BoxCollider2D* box;
    Looks looks;
  };
  void FindPiecesAndProps(Engine& engine);
  void ReadProps(float stepSeconds);
  // Calls f(index into props_) for the props that may reach into [fromX, toX] `seconds`
  // from now.
  template <class F>
  void ForPropsNear(float fromX, float toX, float seconds, F&& f) const;
  std::array<SolidLine, 4> SidesOf(size_t prop, float seconds) const;

  SolidLines road_;
  size_t roadPieces_ = 0;
  size_t roadPointCount_ = 0;
  std::vector<PropBox> props_;
  std::vector<std::array<SolidLine, 4>> restingSides_;  // each prop's sides now
  uint64_t seenScene_ = ~uint64_t{0};
  std::vector<const EdgeCollider2D*> pieces_;
  std::vector<TrackedProp> tracked_;  // in the order of props_
  std::vector<TrackedProp> previous_;
  std::vector<EdgeCollider2D*> edgesFound_;
  std::vector<BoxCollider2D*> boxesFound_;
  std::vector<int> byX_;  // indices of props_ by centre x
  float widest_ = 0;      // the largest half size of a prop
  float fastest_ = 0;     // the largest sideways speed of a prop
};

}  // namespace yokus
