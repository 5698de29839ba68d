/*
 * Puts a looping sound source and a SesYoneticisi component on one new object, then destroys that
 * object if the component reports that it is not the instance.
 */
#include "scenes/music_objects.h"

#include <string>

#include "frontend/ses_yoneticisi.h"
#include "game/object_names.h"
#include "platform/audio/sound_source.h"
#include "platform/core/engine.h"

namespace yokus {

void AddMusicManager(Engine& engine) {
  SceneObject* holder = engine.CreateObject(std::string(kSesYoneticisi));
  holder->AddComponent<SoundSource>()->loop = true;  // the music source
  auto* manager = holder->AddComponent<SesYoneticisi>();
  if (!manager->isInstance()) engine.Destroy(holder);
}

}  // namespace yokus
