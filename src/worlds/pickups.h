#pragma once
// What rises and fades in the arena: the life pick-up once the car has touched it, and the
// plus-one marker of a dodged wheel from its first frame.
#include <string>

#include "platform/core/component.h"
#include "platform/core/math.h"

namespace yokus {

class SpriteRenderer;
class SoundSource;

// Moves by `riseVector` × `speed` a second while losing `FadeSpeed` opacity a second, and
// removes its object once the sprite is fully transparent.
class YukselipSolan : public Component {
 public:
  Vec3 riseVector{0, 7, 0};
  float speed = 2.3f;
  float FadeSpeed = 2.3f;
  bool Fade = false;
  bool canCompute = false;
  SpriteRenderer* sprite = nullptr;
  SceneObject* trans = nullptr;

 protected:
  void Awake() override;
  void Update() override;
};

// The falling heart: a life for the car that catches it. One that drops past the arena's
// floor into the gap can never be caught and would fall for ever: it is removed there, as a
// dodged wheel is.
class CanAl : public YukselipSolan {
 public:
  std::string sound = "Muzik/bitis";
  SoundSource* source = nullptr;

 protected:
  void Awake() override;
  void Update() override;
  void OnCollisionEnter(const Collision& collision) override;
};

// The "+1" over a dodged wheel.
class ArtiBirSil : public YukselipSolan {
 protected:
  void Awake() override;
};

// The car parts that pick up a life.
bool IsCarPart(const std::string& name);

}  // namespace yokus
