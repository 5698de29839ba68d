// The loading scene "Yukleniyor": a full picture with the loading text, on the way to "Level0".
#include "frontend/dil_ayarla.h"
#include "frontend/oynat.h"
#include "frontend/yukleniyor.h"
#include "game/object_names.h"
#include "platform/core/engine.h"
#include "platform/core/rendering.h"
#include "platform/ui/ui.h"
#include "scenes/music_objects.h"
#include "scenes/online_services.h"
#include "scenes/scenes.h"
#include "scenes/ui_builders.h"

namespace yokus {

void BuildLoading(Engine& e) {
  AddMusicManager(e);
  AddAnalytics(e);
  // The picture is 16:9; a wider screen shows this colour at its sides.
  e.CreateObject(kMainCamera)->AddComponent<Camera>()->background = {0.33f, 0.55f, 0.85f, 1};
  e.CreateObject(std::string(kCokluDil))->AddComponent<DilAyarla>();

  SceneObject* canvas = UiCanvas(e, "Canvas");
  SceneObject* picture = UiObject(e, kResimObjesi, canvas, anchor::Center, {0, 0}, {1280, 720});
  AddImage(e, picture, "0");
  picture->AddComponent<oynat>();
  MakeLabel(e, "YukleniyorText", canvas, anchor::Bottom, {0, 90}, {800, 80}, "", 52);
  canvas->AddComponent<Yukleniyor>();
}

}  // namespace yokus
