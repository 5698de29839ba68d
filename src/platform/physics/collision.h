#pragma once
// What a collision-begin callback receives: the other collider of the pair.
#include "platform/core/math.h"

namespace yokus {

class Collider;
class SceneObject;

struct Collision {
  Collider* collider = nullptr;       // the other collider
  SceneObject* gameObject = nullptr;  // its object
  Collider* otherCollider = nullptr;  // this side's collider
  Vec2 relativeVelocity;
  Vec2 point;
};

struct RaycastHit {
  Collider* collider = nullptr;
  Vec2 point;
  Vec2 normal;
  float distance = 0;
  explicit operator bool() const { return collider != nullptr; }
};

struct PhysicsMaterial2D {
  float friction = 0.4f;
  float bounciness = 0;
};

}  // namespace yokus
