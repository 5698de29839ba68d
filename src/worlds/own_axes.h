#pragma once
// Props move along their own axes: a turned object moves along its turned x and y.
#include "platform/core/math.h"
#include "platform/core/scene_object.h"

namespace yokus {

inline void TranslateOwnAxes(SceneObject& o, Vec2 by) {
  Vec2 d = Rotate(by, o.rotation());
  Vec3 p = o.position();
  o.set_position({p.x + d.x, p.y + d.y, p.z});
}

}  // namespace yokus
