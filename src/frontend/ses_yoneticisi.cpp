#include "frontend/ses_yoneticisi.h"

#include <string>

#include "game/object_names.h"
#include "game/player_body.h"
#include "game/scene_names.h"
#include "game/store_keys.h"
#include "platform/audio/sound_source.h"
#include "platform/core/engine.h"
#include "platform/store/store.h"

namespace yokus {

std::string_view MusicTrackFor(std::string_view scene, int world) {
  if (scene != kSceneLevel) return "Muzik/acilisintro";
  return world == 5 || world == 6 ? "Muzik/yarissonsuz1" : "Muzik/yarissonsuz";
}

SoundSource* SesYoneticisi::Music() const { return gameObject().GetComponent<SoundSource>(); }

void SesYoneticisi::Awake() {
  Store& store = *engine().store();
  // "yok" only before the first run has set both switches.
  if (store.GetString(keys::uyeses, "yok") == "yok") {
    store.SetString(keys::uyeses, keys::acik);
    store.SetString(keys::uyemuzik, keys::acik);
  }
  for (SesYoneticisi* other : engine().FindComponents<SesYoneticisi>(true))
    if (other != this && other->instance_) {
      // Destroying the object here would free it under its own creation; switching it off
      // takes it out of the game at once, and its scene removes it.
      gameObject().SetActive(false);
      return;
    }
  instance_ = true;
  engine().DontDestroyOnLoad(&gameObject());
}

void SesYoneticisi::LateUpdate() {
  Engine& e = engine();
  Store& store = *e.store();
  const std::string& scene = e.activeSceneName();
  if (SoundSource* music = Music()) {
    std::string_view track = MusicTrackFor(scene, store.GetInt(keys::hangidunya, 0));
    if (music->clip != track) {
      music->Stop();
      music->clip = std::string(track);
    }
    if (!music->isPlaying() && store.GetString(keys::uyemuzik, "") == keys::acik) music->Play();
  }
  if (scene == kSceneLevel)
    if (SceneObject* body = PlayerBody(e))
      if (auto* engineSound = body->GetComponent<SoundSource>())
        if (!engineSound->isPlaying() && store.GetString(keys::uyeses, "") == keys::acik) engineSound->Play();
}

SoundSource* FindMusicSource(Engine& engine) {
  SceneObject* holder = engine.Find(kSesYoneticisi);
  return holder ? holder->GetComponent<SoundSource>() : nullptr;
}

}  // namespace yokus
