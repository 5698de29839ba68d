/*
 * Builds the menu's buttons, modal panels and share row, and sets the view of the background road.
 * Buttons are layered: MenuButton adds the click sound to a plain button, and the icon and wide
 * buttons put a picture or a text on top of that. The panels start from BuildModalPanel, get their
 * contents in its window and have their root stored in the UiYonetimi passed in. Their clicks
 * reach that object through a captured reference, so it must outlive the buttons.
 */
#include "scenes/menu_widgets.h"

#include "frontend/buton_ses.h"
#include "frontend/sosyal.h"
#include "frontend/switch_rows.h"
#include "frontend/ui_yonetimi.h"
#include "platform/core/engine.h"
#include "platform/core/rendering.h"
#include "platform/ui/ui.h"
#include "scenes/ui_builders.h"

namespace yokus {

namespace {

// The modal's root is far larger than any screen (21:9 is 1680 reference pixels wide), so its
// dim covers the screen also while the opening animation scales it down.
constexpr float kCover = 4000;
constexpr Vec2 kSmallButton{110, 110};
constexpr Vec2 kWideButton{300, 84};
constexpr float kPanelSlice = 60;
constexpr Vec3 kMenuCamera{310, 54, -35};

SceneObject* PanelText(Engine& e, const std::string& name, SceneObject* parent, Vec2 anchorAt, Vec2 offset, Vec2 size,
                       int fontSize) {
  SceneObject* o = MakeLabel(e, name, parent, anchorAt, offset, size, "", fontSize, kPanelInk);
  // Switched off for the dark ink used inside panels; labels made directly with MakeLabel, such as
  // those on the buttons, keep their default.
  o->GetComponent<UiText>()->outline = false;
  return o;
}

UiButton* WideButton(Engine& e, const std::string& name, const std::string& textName, SceneObject* parent, Vec2 offset,
                     std::function<void()> onClick) {
  UiButton* b = MenuButton(e, name, parent, anchor::Bottom, offset, kWideButton, "Ui/button", std::move(onClick));
  MakeLabel(e, textName, &b->gameObject(), anchor::Center, {0, 0}, kWideButton, "", 34);
  return b;
}

// A message with a yes and a no button: the rating panel and the quit dialog.
SceneObject* BuildMessagePanel(Engine& e, const std::string& name, SceneObject* canvas, std::function<void()> yes,
                               std::function<void()> no) {
  ModalPanel p = BuildModalPanel(e, name, canvas, {780, 480});
  // Both message panels use these same child names, and the settings panel shares "AyarlarBaslik"
  // and "KapatButton", so a lookup by name is only unambiguous when it starts at one panel's root.
  PanelText(e, "AyarlarBaslik", p.window, anchor::Top, {0, -75}, {660, 70}, 46);
  PanelText(e, "PanelText", p.window, anchor::Center, {0, 25}, {680, 200}, 30);
  // Offsets of 170 either way with buttons 300 wide leave 40 between the two.
  WideButton(e, "SatinAlButton", "SatinAlText", p.window, {-170, 80}, std::move(yes));
  WideButton(e, "KapatButton", "KapatText", p.window, {170, 80}, std::move(no));
  return p.root;
}

void BuildSwitchRow(Engine& e, SceneObject* window, SettingSwitch which, float y, std::function<void()> onClick) {
  const SwitchRowNames names = NamesOfSwitchRow(which);
  // The look comes from fixed arguments, not from the player's stored setting, so the icon and
  // colour set here are only starting values.
  const SwitchRowLook look = LookOfSwitchRow(which, true, false);
  AddImage(e, UiObject(e, std::string(names.icon), window, anchor::Center, {-300, y}, {76, 76}),
           std::string(look.icon));
  PanelText(e, std::string(names.label), window, anchor::Center, {-120, y}, {260, 60}, 30);
  // A plain face: its colour shows the state.
  SceneObject* button = UiObject(e, std::string(names.button), window, anchor::Center, {185, y}, {320, 80});
  button->AddComponent<UiImage>(nullptr, look.buttonColour);
  button->AddComponent<UiButton>()->AddListener(std::move(onClick));
  // This button is put together by hand because its face has no sprite, so the click sound
  // MenuButton would bring is added here.
  button->AddComponent<ButonSes>();
  MakeLabel(e, std::string(names.text), button, anchor::Center, {0, 0}, {320, 80}, "", 30);
}

}  // namespace

UiButton* MenuButton(Engine& e, const std::string& name, SceneObject* parent, Vec2 anchorAt, Vec2 offset, Vec2 size,
                     const std::string& sprite, std::function<void()> onClick) {
  UiButton* b = MakeButton(e, name, parent, anchorAt, offset, size, sprite, std::move(onClick));
  b->gameObject().AddComponent<ButonSes>();
  return b;
}

UiButton* IconButton(Engine& e, const std::string& name, SceneObject* parent, Vec2 anchorAt, Vec2 offset,
                     const std::string& icon, std::function<void()> onClick, Color iconTint) {
  UiButton* b = MenuButton(e, name, parent, anchorAt, offset, kSmallButton, "Ui/button_small", std::move(onClick));
  // The icon is a child named after its button, such as "OyverButtonIcon"; 76 on a face of 110
  // leaves a rim of 17 on each side.
  AddImage(e, UiObject(e, name + "Icon", &b->gameObject(), anchor::Center, {0, 0}, {76, 76}), icon, iconTint);
  return b;
}

ModalPanel BuildModalPanel(Engine& e, const std::string& name, SceneObject* canvas, Vec2 windowSize) {
  // The dim still spans a 21:9 screen until the animation scales the root below 0.42 (1680 /
  // 4000).
  SceneObject* root = UiObject(e, name, canvas, anchor::Center, {0, 0}, {kCover, kCover});
  root->AddComponent<Animator>();
  SceneObject* dim = UiCanvas(e, "Karartma", root);
  dim->AddComponent<UiImage>(nullptr, Color{0, 0, 0, 0.55f});
  dim->AddComponent<UiButton>();  // no action: it only keeps clicks from the menu below
  // Created after the dim, so it lies above it and its own buttons stay clickable. It is a sibling
  // of the dim under the root, so switching or scaling the root affects both.
  SceneObject* window = UiObject(e, "Pencere", root, anchor::Center, {0, 0}, windowSize);
  AddImage(e, window, "Ui/panel", {}, kPanelSlice);
  root->SetActive(false);
  // Callers fill the window but keep the root, since the root is what has to be switched on to
  // show the panel.
  return {root, window};
}

void BuildSettingsPanel(Engine& e, SceneObject* canvas, UiYonetimi& menu) {
  ModalPanel p = BuildModalPanel(e, "Ayarlar", canvas, {800, 660});
  PanelText(e, "AyarlarBaslik", p.window, anchor::Top, {0, -75}, {660, 70}, 46);
  // Language: both arrows switch between the two languages.
  const float languageY = 160;
  PanelText(e, "DilText", p.window, anchor::Center, {-220, languageY}, {240, 60}, 34);
  // The arrows stand 130 to either side of the value text at x = 150.
  MenuButton(e, "DilSolButon", p.window, anchor::Center, {20, languageY}, {84, 84}, "Ui/back",
             [&menu] { menu.DilSol(); });
  PanelText(e, "DilDegerText", p.window, anchor::Center, {150, languageY}, {190, 60}, 32);
  MenuButton(e, "DilSagButon", p.window, anchor::Center, {280, languageY}, {84, 84}, "Ui/next",
             [&menu] { menu.DilSag(); });
  // Rows follow the language line at 160 in steps of 100; with buttons 80 high that leaves 20
  // between neighbouring switches.
  BuildSwitchRow(e, p.window, SettingSwitch::Music, 60, [&menu] { menu.MuzikButon(); });
  BuildSwitchRow(e, p.window, SettingSwitch::Sound, -40, [&menu] { menu.SesButon(); });
  BuildSwitchRow(e, p.window, SettingSwitch::Ghost, -140, [&menu] { menu.HayaletButon(); });
  WideButton(e, "KapatButton", "KapatText", p.window, {0, 80}, [&menu] { menu.AyarlarKapat(); });
  menu.ayarlar = p.root;
}

void BuildRatingPanel(Engine& e, SceneObject* canvas, UiYonetimi& menu) {
  menu.oyver = BuildMessagePanel(
      e, "OyVer", canvas, [&menu] { menu.Oyver(); }, [&menu] { menu.OyverEkraniKapat(); });
}

void BuildQuitDialog(Engine& e, SceneObject* canvas, UiYonetimi& menu) {
  menu.UyariEkrani = BuildMessagePanel(
      e, "UyariEkrani", canvas, [&menu] { menu.OyunuKapat(); }, [&menu] { menu.UyariEkraniKapat(); });
}

void BuildShareButtons(Engine& e, SceneObject* canvas) {
  auto* share = e.CreateObject("_Sosyal")->AddComponent<Sosyal>();
  struct Service {
    const char* button;
    void (Sosyal::*action)();
    const char* mark;  // the service's own mark
  };
  // Adding a service takes one entry here, but the row's start must move too: the loop below lays
  // the buttons out from left to right.
  const Service services[] = {
      {"FacebookButton", &Sosyal::Facebook, "Ui/share_facebook"},
      {"TwitterButton", &Sosyal::Twitter, "Ui/share_twitter"},
      {"GoogleButton", &Sosyal::Google, "Ui/share_google"},
  };
  // The buttons land at -350, -220 and -90 from the right edge. The step of 130 leaves 20 between
  // buttons 110 wide.
  float x = -350;
  for (const Service& s : services) {
    // The member pointer is copied into the handler because the table is gone once this function
    // returns.
    IconButton(e, s.button, canvas, anchor::BottomRight, {x, 90}, s.mark, [share, a = s.action] { (share->*a)(); });
    x += 130;
  }
}

void FrameMenuRoad(Engine& e) {
  // The background road runs from x = 264 to 375 at heights of 40 to 64, with a gap near 315.
  if (SceneObject* camera = e.Find(kMainCamera)) {
    // The camera has to exist by now, so the road scene is built first; without a camera the view
    // is left alone, yet the wheel spawners are still created.
    camera->set_position(kMenuCamera);
    // Seen from further away, the sky must be larger to fill a 21:9 screen.
    if (SceneObject* sky = camera->FindChild("bg"))
      if (auto* sr = sky->GetComponent<SpriteRenderer>()) sr->drawSize = {360, 150};
  }
  // Just above the top of the view, so the wheels fall into the picture.
  e.CreateObject("_TekerOlustur")->set_position({kMenuCamera.x - 6, kMenuCamera.y + 24, 0});
  // Both spawners are placed relative to the camera, at (304, 78) and (324, 80), on either side of
  // the gap near 315. Moving kMenuCamera moves the drop points with it, so they must be checked
  // against the gap again.
  e.CreateObject("TekerSabitDusus")->set_position({kMenuCamera.x + 14, kMenuCamera.y + 26, 0});
}

}  // namespace yokus
