/*
 * Chooses the usage event by scene name, reading the store only for the level scene.
 */
#include "services/usage_event.h"

#include "game/scene_names.h"
#include "game/store_keys.h"
#include "platform/store/store.h"

namespace yokus {

std::string_view WorldNameForEvents(int world) {
  switch (world) {
    case 0: return "Kırsal";
    case 1: return "Engeller";
    case 3: return "Kargo";
    case 4: return "Kafanı KOru";
    case 5: return "Teker Yağmuru";
    case 6: return "Düşüş";
    default: return {};
  }
}

UsageEvent UsageEventFor(std::string_view scene, const Store& store) {
  UsageEvent event;
  if (scene == kSceneMainMenu) {
    event.name = "Giriş Sayfası";
  } else if (scene == kSceneWorldSelect) {
    event.name = "Level Seçme Ekranı";
  } else if (scene == kSceneLevel) {
    // With world 4 stored, the name comes from the table above and the level from the key formed
    // for 4, or 0 when unset. A world without a name leaves the event's defaults, as does an
    // unknown scene.
    int world = store.GetInt(keys::hangidunya, 0);
    if (std::string_view name = WorldNameForEvents(world); !name.empty()) {
      event.name = "OyunEkranı";
      event.levelismi = name;
      event.hangilevel = store.GetInt(keys::Formed(keys::hangilevel, world), 0);
    }
  }
  return event;
}

}  // namespace yokus
