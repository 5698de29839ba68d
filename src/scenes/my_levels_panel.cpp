/*
 * Builds the list screen of the player's own levels and its delete question, and routes the clicks
 * to one BenimLevellerim component. BuildMyLevels creates that component first because the button
 * callbacks capture its raw pointer, so it has to live as long as the buttons do. The component
 * then receives the roots of the two modal panels through `panel` and `silSoru`. Labels are made
 * blank: fixed captions carry a LocalizedText key, while the others, such as the row names, stay
 * empty here.
 */
#include "scenes/my_levels_panel.h"

#include <functional>
#include <string>

#include "editor/benim_levellerim.h"
#include "frontend/localized_text.h"
#include "platform/core/engine.h"
#include "platform/ui/ui.h"
#include "scenes/menu_widgets.h"
#include "scenes/ui_builders.h"

namespace yokus {

namespace {

using Mine = BenimLevellerim;

// Four of these with gaps of 6 span 4 * 105 + 3 * 6 = 438 units, just inside the 440 of a row's
// right half.
constexpr Vec2 kRowButton{105, 64};
// Rows are 76 high, so this pitch leaves 8 units between neighbours.
constexpr float kRowPitch = 84;

SceneObject* Ink(Engine& e, const std::string& name, SceneObject* parent, Vec2 at, Vec2 offset, Vec2 size, int fontSize,
                 TextAlign align = TextAlign::Center) {
  SceneObject* o = MakeLabel(e, name, parent, at, offset, size, "", fontSize, kPanelInk, align);
  o->GetComponent<UiText>()->outline = false;
  return o;
}

UiButton* Wide(Engine& e, const std::string& name, SceneObject* parent, Vec2 at, Vec2 offset, Vec2 size,
               const char* key, std::function<void()> onClick, int fontSize = 26) {
  UiButton* b = MenuButton(e, name, parent, at, offset, size, "Ui/button", std::move(onClick));
  MakeLabel(e, name + "Text", &b->gameObject(), anchor::Center, {0, 0}, size, "", fontSize)
      ->AddComponent<LocalizedText>(key);
  return b;
}

// One level a row: its name and state on the left, its four buttons on the right.
void BuildRow(Engine& e, SceneObject* window, Mine* mine, int row) {
  // Offsets grow upwards, so rows go down by subtracting: row 0 has its centre 150 below the
  // window's top, row 1 has it at 234.
  SceneObject* line =
      UiObject(e, "LevelSatir" + std::to_string(row), window, anchor::Top, {0, -150 - row * kRowPitch}, {880, 76});
  // The offset places the label's centre: 225 with a width of 400 covers 25 to 425, which stops
  // short of the buttons that begin at the row's middle, 440.
  Ink(e, "LevelAdiText", line, anchor::Left, {225, 12}, {400, 40}, 30, TextAlign::Left);
  Ink(e, "LevelDurumText", line, anchor::Left, {225, -22}, {400, 30}, 20, TextAlign::Left);
  struct Button {
    const char* name;
    const char* key;
    void (Mine::*op)(int);
  } buttons[] = {{"OynaButon", "levellerim_oyna", &Mine::Oyna},
                 {"DuzenleButon", "levellerim_duzenle", &Mine::Duzenle},
                 {"KopyalaButon", "levellerim_kopyala", &Mine::Kopyala},
                 {"SilButon", "levellerim_sil", &Mine::Sil}};
  float x = 0;
  for (const Button& b : buttons) {
    // Copied out because `b` refers into a local array that is gone by the time a click runs the
    // callback.
    auto op = b.op;
    Wide(
        e, b.name, line, anchor::Center, {x + kRowButton.x / 2, 0}, kRowButton, b.key,
        [mine, op, row] { (mine->*op)(row); }, 22);
    x += kRowButton.x + 6;
  }
  // A row starts hidden and has to be switched on before its buttons can be used.
  line->SetActive(false);
}

void BuildDeleteQuestion(Engine& e, SceneObject* canvas, Mine* mine) {
  ModalPanel ask = BuildModalPanel(e, "LevelSilSoru", canvas, {700, 360});
  Ink(e, "SilSoruText", ask.window, anchor::Center, {0, 50}, {600, 120}, 34);
  Wide(e, "SilEvetButon", ask.window, anchor::Bottom, {-160, 80}, {280, 84}, "levellerim_evet",
       [mine] { mine->SilOnayla(); });
  Wide(e, "SilHayirButon", ask.window, anchor::Bottom, {160, 80}, {280, 84}, "levellerim_hayir",
       [mine] { mine->SilVazgec(); });
  mine->silSoru = ask.root;
}

}  // namespace

void BuildMyLevels(Engine& e, SceneObject* canvas, SceneObject* worlds) {
  auto* mine = e.CreateObject("_BenimLevellerim")->AddComponent<Mine>();
  // Beside the last world card, shown with the cards (not over the level buttons).
  UiButton* open =
      IconButton(e, "LevellerimButton", worlds, anchor::BottomRight, {-50, 30}, "Ui/editor", [mine] { mine->Ac(); });
  MakeLabel(e, "LevellerimButtonText", &open->gameObject(), anchor::Top, {0, 20}, {150, 34}, "", 22)
      ->AddComponent<LocalizedText>("dunyasec_levellerim");

  // 940 wide: inside the 960 reference units of a 4:3 screen, the narrowest the game shows.
  ModalPanel screen = BuildModalPanel(e, "Levellerim", canvas, {940, 660});
  Ink(e, "LevellerimBaslik", screen.window, anchor::Top, {0, -70}, {700, 70}, 48)
      ->AddComponent<LocalizedText>("levellerim_baslik");
  Ink(e, "LevellerimBos", screen.window, anchor::Center, {0, 40}, {800, 120}, 28);
  for (int row = 0; row < Mine::kRows; ++row) BuildRow(e, screen.window, mine, row);
  Ink(e, "LevellerimMesaj", screen.window, anchor::Bottom, {0, 150}, {860, 36}, 22);
  // Across the 940 units of the window the bottom buttons cover 68 to 152, 168 to 252, 330 to 570
  // and 660 to 900, so check the neighbours before widening one.
  MenuButton(e, "OncekiSayfaButon", screen.window, anchor::BottomLeft, {110, 80}, {84, 84}, "Ui/back",
             [mine] { mine->OncekiSayfa(); });
  MenuButton(e, "SonrakiSayfaButon", screen.window, anchor::BottomLeft, {210, 80}, {84, 84}, "Ui/next",
             [mine] { mine->SonrakiSayfa(); });
  Wide(e, "YapistirButon", screen.window, anchor::Bottom, {-20, 80}, {240, 84}, "levellerim_yapistir",
       [mine] { mine->Yapistir(); });
  Wide(e, "LevellerimKapat", screen.window, anchor::BottomRight, {-160, 80}, {240, 84}, "editor_kapat",
       [mine] { mine->Kapat(); });
  mine->panel = screen.root;
  BuildDeleteQuestion(e, canvas, mine);
}

}  // namespace yokus
