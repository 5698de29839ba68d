/*
 * Carries a falling item from its first contact to its removal. A contact is routed by the stored
 * world number: 5 leads to the life and burst rules, any other value to the cargo rules. A burst
 * takes several steps: the second knock on the car body starts a routine, the routine shows the
 * effect after 0.3 s and sets burst_, and LateUpdate then destroys the object.
 */
#include "worlds/esya_sil.h"

#include <cmath>

#include "game/level_run.h"
#include "game/store_keys.h"
#include "platform/audio/sound_source.h"
#include "platform/core/engine.h"
#include "platform/physics/collision.h"
#include "platform/store/store.h"
#include "vehicle/car_controller.h"

namespace yokus {

std::string_view ItemKind(std::string_view name) {
  // Without a "(" the find gives npos and the whole name is kept; "can5level (2)" is cut to
  // "can5level " and then trimmed to "can5level".
  name = name.substr(0, name.find('('));
  constexpr std::string_view kBlanks = " \t\r\n";
  size_t first = name.find_first_not_of(kBlanks);
  if (first == std::string_view::npos) return {};
  return name.substr(first, name.find_last_not_of(kBlanks) - first + 1);
}

void EsyaSil::Awake() {
  source_ = gameObject().AddComponent<SoundSource>();
  source_->clip = sound;
  _particle = "Prefabs/TekerPatlama";
}

bool EsyaSil::SoundOn() const { return engine().store()->GetString(keys::uyeses, "") == keys::acik; }

void EsyaSil::LateUpdate() {
  if (burst_) {
    engine().Destroy(&gameObject());
    return;
  }
  SceneObject* body = PlayerBody(engine());
  // With no player car there is no distance to measure, so the item stays.
  if (!body || !body->GetComponent<CarController>()) return;
  if (std::abs(body->position().x - gameObject().position().x) > kLeftBehind) engine().Destroy(&gameObject());
}

Routine EsyaSil::BirazBekleSil() {
  co_await WaitSeconds{0.3f};
  engine().Instantiate(_particle, gameObject().position(), gameObject().rotation());
  // Removed after the routines of this frame: destroying its own object would end the
  // routine while it still runs.
  burst_ = true;
}

void EsyaSil::OnCollisionEnter(const Collision& collision) {
  if (!collision.gameObject) return;
  std::string_view other = collision.gameObject->name();
  if (engine().store()->GetInt(keys::hangidunya, 0) == 5) TouchInWorld5(other);
  else TouchInCargoWorld(other);
}

void EsyaSil::TouchInWorld5(std::string_view other) {
  bool life = ItemKind(gameObject().name()) == kLifeItem;
  if (other == "Collider") {
    // The count is tested for exactly 2, so a third knock during the 0.3 s wait starts no second
    // burst.
    ++silmesay;
    // A graze leaves the object be; a second knock bursts it.
    if (!life && silmesay == 2) {
      if (SoundOn() && source_) source_->PlayOneShot(sound);
      StartRoutine(BirazBekleSil());
    }
    return;
  }
  if (other != "Kafa") return;
  LevelRun* run = FindLevelRun(engine());
  if (!run) return;
  if (life) {
    run->GainLife();
  } else {
    engine().Destroy(&gameObject());
    run->LoseLife();
  }
}

void EsyaSil::TouchInCargoWorld(std::string_view other) {
  LevelRun* run = FindLevelRun(engine());
  if (!run) return;
  if (other == "Kafa") {
    run->ShowStars();
  } else if (other == "MeshPieceFizikyakup") {
    // The good fell off the trailer onto the road: it is lost.
    run->LoseCargo();
    engine().Destroy(&gameObject());
  }
}

}  // namespace yokus
