#pragma once
// The gameplay camera's components: the follow camera, the fixed-focus camera of the arena
// and a camera that scrolls sideways.
#include <string>

#include "platform/core/component.h"
#include "platform/core/math.h"

namespace yokus {

class SceneObject;

// Keeps `target` at the view fractions (position.x, position.y) and at distance position.z.
class SmoothFollow2D : public Component {
 public:
  Vec3 velocity{};
  SceneObject* target = nullptr;
  float startDelay = 0.03f;
  std::string targetTag = "Player";
  Vec3 position{0.3f, 0.5f, 20};

 protected:
  void OnEnable() override;
  void Update() override;
  virtual SceneObject* FindTarget();
  // The framing used on a view of `aspect` (width over height).
  virtual Vec3 Framing(float /*aspect*/) const { return position; }

 private:
  Routine FindTargetAtEndOfFrame();
};

// The same, framing the marker "KameraOdakla". The arena is laid out for a 16:9 view: a
// narrower view stands back so that it still shows the whole width.
class SabitKameraOdakla : public SmoothFollow2D {
 protected:
  SceneObject* FindTarget() override;
  Vec3 Framing(float aspect) const override;
};

class ChaseCamera : public Component {
 public:
  float speed = 20;

 protected:
  void Update() override;
};

// The distance at which a view of `aspect` is as wide as a 16:9 view at `distance` (never
// nearer than `distance`).
float DistanceKeepingWidth(float distance, float aspect);

// Where the camera must stand so that `target` is seen at the view fractions and distance.
Vec3 FollowDestination(Vec3 cameraPosition, float fovYDegrees, float aspect, Vec3 framing, Vec3 target);

}  // namespace yokus
