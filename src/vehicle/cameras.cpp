/*
 * Places the gameplay camera. Each frame SmoothFollow2D finds the world point now seen at the
 * wanted view position and moves the camera so that the target takes its place; subclasses change
 * the target or the framing.
 */
#include "vehicle/cameras.h"

#include "game/object_names.h"
#include "platform/core/engine.h"
#include "platform/core/rendering.h"
#include "platform/render/camera_math.h"

namespace yokus {

Vec3 FollowDestination(Vec3 cameraPosition, float fovYDegrees, float aspect, Vec3 framing, Vec3 target) {
  CameraView view;
  view.position = cameraPosition;
  view.fovYDegrees = fovYDegrees;
  Vec3 w = ViewportToWorld(view, aspect, framing.x, framing.y, framing.z);
  // Shifting the camera by the gap between target and framed point brings the two together without
  // turning it.
  return cameraPosition + (target - w);
}

// Waiting for the end of the frame lets objects made during it be found.
void SmoothFollow2D::OnEnable() { StartRoutine(FindTargetAtEndOfFrame()); }

Routine SmoothFollow2D::FindTargetAtEndOfFrame() {
  co_await WaitEndOfFrame{};
  target = FindTarget();
}

SceneObject* SmoothFollow2D::FindTarget() { return engine().FindWithTag(targetTag); }

SceneObject* SabitKameraOdakla::FindTarget() { return engine().Find(kKameraOdakla); }

float DistanceKeepingWidth(float distance, float aspect) {
  constexpr float kLaidOutFor = 16.0f / 9.0f;
  // At 4:3, a distance of 20 becomes about 26.7; wider views keep 20.
  return aspect > 0 && aspect < kLaidOutFor ? distance * kLaidOutFor / aspect : distance;
}

Vec3 SabitKameraOdakla::Framing(float aspect) const {
  return {position.x, position.y, DistanceKeepingWidth(position.z, aspect)};
}

void SmoothFollow2D::Update() {
  // Clears the pointer before a destroyed target can be followed; the search is not repeated until
  // the component is enabled again.
  if (!target || target->destroyed()) {
    target = nullptr;
    return;
  }
  Vec2 screen = engine().screenSize();
  float aspect = screen.y > 0 ? screen.x / screen.y : 16.0f / 9.0f;
  auto* cam = gameObject().GetComponent<Camera>();
  float fov = cam ? cam->fieldOfView : 60;
  // A smoothing time of 0 arrives within the frame.
  Vec3 dest = FollowDestination(gameObject().position(), fov, aspect, Framing(aspect), target->position());
  velocity = {0, 0, 0};
  gameObject().set_position(dest);
}

void ChaseCamera::Update() {
  Vec3 p = gameObject().position();
  p.x += speed * engine().time().smoothDeltaTime;
  gameObject().set_position(p);
}

}  // namespace yokus
