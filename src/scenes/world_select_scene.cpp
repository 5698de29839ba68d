// The world and level select "DunyaSec": seven world cards, and the 24 level buttons of a
// levelled world, over the background road.
#include <string>

#include "frontend/ayarlar.h"
#include "frontend/localized_text.h"
#include "frontend/ui_yonetimi.h"
#include "frontend/world_buttons.h"
#include "platform/core/engine.h"
#include "platform/ui/ui.h"
#include "scenes/menu_widgets.h"
#include "scenes/music_objects.h"
#include "scenes/my_levels_panel.h"
#include "scenes/online_services.h"
#include "scenes/scenes.h"
#include "scenes/ui_builders.h"
#include "scenes/world_objects.h"
#include "scenes/world_props.h"

namespace yokus {

namespace {

constexpr Vec2 kCard{200, 134};  // the card pictures are 3:2
constexpr Vec2 kLevelButton{104, 104};
constexpr float kLevelPitch = 124;
constexpr int kLevelColumns = 6;
constexpr Color kCardText{1, 1, 1, 1};
constexpr Color kBestText{1, 0.9f, 0.5f, 1};

constexpr float kCardPitch = 230;

// The cards are numbered by world ("Ui/world" and the world + 1) and placed in that order;
// "Dunya7" shows, dimmed, world 2, to which no button leads.
int CardWorld(const WorldButton& w) { return w.world < 0 ? 2 : w.world; }
std::string CardPicture(const WorldButton& w) { return "Ui/world" + std::to_string(CardWorld(w) + 1); }

// Four cards on the upper row, three on the lower, each with its name and progress below.
Vec2 CardPlace(int index) {
  if (index < 4) return {kCardPitch * (index - 1.5f), 125};
  return {kCardPitch * (index - 5), -135};
}

void BuildWorldCards(Engine& e, SceneObject* panel, UiYonetimi& menu) {
  for (const WorldButton& w : WorldButtons()) {
    Vec2 at = CardPlace(CardWorld(w));
    std::string name(w.button);
    UiButton* card =
        MenuButton(e, name, panel, anchor::Center, at, kCard, CardPicture(w), [&menu, name] { menu.LevelSec(name); });
    card->selectedFirst = w.world == 0;  // keys and gamepads start on the first world
    if (w.world < 0) {
      // Plainly locked: dimmed, a padlock over the picture and a line saying it opens later.
      card->gameObject().GetComponent<UiImage>()->color = {0.55f, 0.55f, 0.6f, 1};
      AddImage(e, UiObject(e, "Dunya7Kilit", &card->gameObject(), anchor::Center, {0, 4}, {84, 84}), "Ui/lock");
      MakeLabel(e, "Dunya7Yakinda", panel, anchor::Center, {at.x, at.y - 92}, {kCardPitch, 40}, "", 27, kCardText)
          ->AddComponent<LocalizedText>("dunyasec_yakinda");
    }
    if (!w.nameText.empty())
      MakeLabel(e, std::string(w.nameText), panel, anchor::Center, {at.x, at.y - 92}, {kCardPitch, 40}, "", 27,
                kCardText);
    if (!w.scoreLabel.empty()) {
      MakeLabel(e, std::string(w.scoreLabel), panel, anchor::Center, {at.x, at.y - 120}, {210, 30}, "", 22, kBestText);
      MakeLabel(e, std::string(w.valueText), panel, anchor::Center, {at.x, at.y - 146}, {210, 32}, "", 28, kBestText);
    } else if (!w.valueText.empty()) {
      MakeLabel(e, std::string(w.valueText), panel, anchor::Center, {at.x, at.y - 124}, {210, 34}, "", 28, kBestText);
    }
  }
}

// Six columns, four rows. The buttons are named when a world opens; until then none plays.
void BuildLevelButtons(Engine& e, SceneObject* panel, UiYonetimi& menu) {
  for (int i = 0; i < kLevelsPerWorld; ++i) {
    int column = i % kLevelColumns, row = i / kLevelColumns;
    Vec2 at{kLevelPitch * (column - (kLevelColumns - 1) / 2.0f), kLevelPitch * (1.5f - row)};
    UiButton* b =
        MenuButton(e, std::string(kLockedLevelButton), panel, anchor::Center, at, kLevelButton, "Ui/levelkilitli", {});
    SceneObject* button = &b->gameObject();
    b->AddListener([&menu, button] { menu.LevelOyna(button->name()); });
    MakeLabel(e, "Text", button, anchor::Center, {0, 4}, kLevelButton, "", 46);
    menu.levelObjeler[i] = button;
    b->selectedFirst = i == 0;
  }
}

}  // namespace

void BuildWorldSelect(Engine& e) {
  AddMusicManager(e);
  BuildRoadScene(e, false);
  FrameMenuRoad(e);
  AddMenuDecoration(e);
  AddMenuServices(e);
  auto* counts = e.CreateObject("_Ayarlar")->AddComponent<Ayarlar>();
  counts->Dunya1LevelSayisi = counts->Dunya2LevelSayisi = counts->Dunya3LevelSayisi = counts->Dunya4LevelSayisi =
      kLevelsPerWorld;

  SceneObject* canvas = UiCanvas(e, "Canvas");
  auto* menu = canvas->AddComponent<UiYonetimi>();
  MakeLabel(e, "WorldText", canvas, anchor::Top, {0, -62}, {720, 80}, "", 58);
  IconButton(e, "GeriButton", canvas, anchor::TopLeft, {80, -72}, "Ui/back", [menu] { menu->IlkMenu(); });
  IconButton(e, "OyverButton", canvas, anchor::TopRight, {-80, -72}, "Ui/rate", [menu] { menu->OyverEkraniAc(); });

  SceneObject* worlds = UiObject(e, "Dunyalar", canvas, anchor::Center, {0, -30}, {900, 560});
  BuildWorldCards(e, worlds, *menu);
  menu->Dunyalar = worlds;

  SceneObject* levels = UiObject(e, "Leveller", canvas, anchor::Center, {0, -40}, {900, 520});
  BuildLevelButtons(e, levels, *menu);
  levels->SetActive(false);
  menu->Leveller = levels;

  BuildMyLevels(e, canvas, worlds);
  BuildRatingPanel(e, canvas, *menu);
}

}  // namespace yokus
