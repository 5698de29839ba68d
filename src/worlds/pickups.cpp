/*
 * Runs the rise and fade shared by the life pick-up and the plus-one marker. The base Update waits
 * until both Fade and canCompute are set, which the marker does in Awake and the pick-up on
 * touching a car part. Both derived Awakes call the base one first, since it fetches the object
 * and sprite the fade works on.
 */
#include "worlds/pickups.h"

#include "game/level_run.h"
#include "game/store_keys.h"
#include "platform/audio/sound_source.h"
#include "platform/core/engine.h"
#include "platform/core/rendering.h"
#include "platform/physics/colliders.h"
#include "platform/physics/collision.h"
#include "platform/physics/rigidbody.h"
#include "platform/store/store.h"
#include "worlds/own_axes.h"
#include "worlds/wheel_rules.h"

namespace yokus {

bool IsCarPart(const std::string& n) {
  return n == "Vucut" || n == "Collider" || n == "Drive_Wheel" || n == "Wheel_1" || n == "Kafa";
}

void YukselipSolan::Awake() {
  trans = &gameObject();
  sprite = gameObject().GetComponent<SpriteRenderer>();
}

void YukselipSolan::Update() {
  if (!Fade || !canCompute) return;
  float t = engine().time().deltaTime;
  // By default this is 7 × 2.3 = 16.1 units a second, and full opacity lasts about 0.43 s, so the
  // rise is about 7 units.
  Vec3 by = riseVector * (t * speed);
  TranslateOwnAxes(*trans, {by.x, by.y});
  if (!sprite || sprite->color.a <= 0) {
    canCompute = false;
    engine().Destroy(&gameObject());
    return;
  }
  sprite->color = {1, 1, 1, sprite->color.a - FadeSpeed * t};
}

void CanAl::Awake() {
  YukselipSolan::Awake();
  source = gameObject().AddComponent<SoundSource>();
  source->clip = sound;
  source->playOnAwake = false;
}

void CanAl::Update() {
  YukselipSolan::Update();
  bool arena = engine().store()->GetInt(keys::hangidunya, 0) == 4;
  // A pick-up already collected is left to the fade, which removes it itself.
  if (arena && !Fade && gameObject().position().y < kArenaFloor) engine().Destroy(&gameObject());
}

void CanAl::OnCollisionEnter(const Collision& collision) {
  if (!collision.gameObject || !IsCarPart(collision.gameObject->name())) return;
  // Collected once: its collider goes off below, so no second contact begins.
  if (LevelRun* run = FindLevelRun(engine())) run->GainLife();
  if (engine().store()->GetString(keys::uyeses, "") == keys::acik && source) source->PlayOneShot(sound);
  if (auto* rb = gameObject().GetComponent<Rigidbody2D>()) rb->set_bodyType(BodyType::Static);
  if (auto* circle = gameObject().GetComponent<CircleCollider2D>()) circle->set_enabled(false);
  // The rise follows the object's own axes, so a heart that had rolled 90 degrees would drift
  // sideways without this.
  gameObject().set_rotation(0);
  Fade = true;
  canCompute = true;
}

void ArtiBirSil::Awake() {
  YukselipSolan::Awake();
  Fade = true;
  canCompute = true;
}

}  // namespace yokus
