/*
 * Gives a scene object a click sound: at start it adds a sound source and hooks playing into the
 * object's button, if it has one.
 */
#include "frontend/buton_ses.h"

#include "game/store_keys.h"
#include "platform/audio/sound_source.h"
#include "platform/core/engine.h"
#include "platform/store/store.h"
#include "platform/ui/ui.h"

namespace yokus {

void ButonSes::Start() {
  source_ = gameObject().AddComponent<SoundSource>();
  sound = "Muzik/tiklama";
  source_->clip = sound;
  source_->playOnAwake = false;
  if (auto* button = gameObject().GetComponent<UiButton>())
    // First in line: the click sounds before the button's action runs.
    button->onClick.insert(button->onClick.begin(), [this] { PlaySound(); });
}

void ButonSes::PlaySound() {
  // The setting is read at each click, so switching sounds on or off works at once.
  if (source_ && engine().store()->GetString(keys::uyeses, "") == keys::acik) source_->PlayOneShot(sound);
}

}  // namespace yokus
