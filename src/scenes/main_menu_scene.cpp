// The main menu "ilkmenu": logo, play button, settings, rating, sharing and the editor, over
// the background road.
#include "frontend/ui_yonetimi.h"
#include "platform/core/engine.h"
#include "platform/ui/ui.h"
#include "scenes/menu_widgets.h"
#include "scenes/music_objects.h"
#include "scenes/online_services.h"
#include "scenes/scenes.h"
#include "scenes/ui_builders.h"
#include "scenes/world_objects.h"
#include "scenes/world_props.h"

namespace yokus {

void BuildMainMenu(Engine& e) {
  AddMusicManager(e);
  BuildRoadScene(e, false);
  FrameMenuRoad(e);
  AddMenuDecoration(e);
  AddMenuServices(e);

  SceneObject* canvas = UiCanvas(e, "Canvas");
  auto* menu = canvas->AddComponent<UiYonetimi>();
  AddImage(e, UiObject(e, "Logo", canvas, anchor::Top, {0, -160}, {720, 240}), "Ui/logo");
  UiButton* play = MenuButton(e, "PlayButton", canvas, anchor::Center, {0, -90}, {380, 116}, "Ui/button",
                              [menu] { menu->DunyaSec(); });
  MakeLabel(e, "PlayText", &play->gameObject(), anchor::Center, {0, 0}, {380, 116}, "", 54);
  play->selectedFirst = true;  // where keys and gamepads start

  // Along the bottom edge: the settings and the rating prompt on the left, the editor beside
  // them, the share buttons on the right.
  IconButton(e, "AyarlarButton", canvas, anchor::BottomLeft, {90, 90}, "Ui/sound_on", [menu] { menu->AyarlarAc(); });
  IconButton(e, "OyverButton", canvas, anchor::BottomLeft, {220, 90}, "Ui/rate", [menu] { menu->OyverEkraniAc(); });
  IconButton(e, "EditorButton", canvas, anchor::BottomLeft, {350, 90}, "Ui/editor", [menu] { menu->EditorAc(); });
  BuildShareButtons(e, canvas);

  BuildSettingsPanel(e, canvas, *menu);
  BuildRatingPanel(e, canvas, *menu);
  BuildQuitDialog(e, canvas, *menu);
}

}  // namespace yokus
