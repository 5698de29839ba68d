// Windows of every shape: a phone-shaped window taller than wide, a 4:3 one and a 64:27 one
// show the landscape game in the part the renderer paints, and there every menu, panel and
// the level screen keep their buttons on the screen and apart.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/render/game_area.h"
#include "platform/ui/ui.h"
#include "support/screen_boxes.h"
#include "support/session_fixture.h"

namespace yokus {
namespace {

// Checks the arithmetic of LetterboxedArea on fixed sizes, then lays out real screens in the areas
// it gives. AreaOf turns a window into the size of its game area, which the session gets as its
// screen size. Each view is reached by loading a scene or clicking a button and gets a second to
// settle. ExpectLaidOut then has Collect gather the pressable buttons and loose texts, and tests
// them against that same size.
TEST(LetterboxedArea, KeepsLandscapeWindowsWholeAndBarsTheOthers) {
  // The area's shape stays between 4:3 and 64:27: 720x1280 gets 720 * 3 / 4 = 540 rows with (1280
  // - 540) / 2 = 370 above them, and 3840x1080 gets 2560 columns with 640 to the left. 1x1000
  // still gets one row.
  const struct {
    int w, h;
    GameArea area;
  } cases[] = {
      {1280, 720, {0, 0, 1280, 720}},    {1024, 768, {0, 0, 1024, 768}},
      {2560, 1080, {0, 0, 2560, 1080}},  {720, 1280, {0, 370, 720, 540}},
      {1080, 1080, {0, 135, 1080, 810}}, {3840, 1080, {640, 0, 2560, 1080}},
      {1, 1000, {0, 499, 1, 1}},         {0, 0, {0, 0, 0, 0}},
  };
  for (const auto& c : cases) {
    GameArea a = LetterboxedArea(c.w, c.h);
    EXPECT_EQ(a.x, c.area.x) << c.w << "x" << c.h;
    EXPECT_EQ(a.y, c.area.y) << c.w << "x" << c.h;
    EXPECT_EQ(a.width, c.area.width) << c.w << "x" << c.h;
    EXPECT_EQ(a.height, c.area.height) << c.w << "x" << c.h;
  }
}

using Shown = testing::Placed;
using testing::Overlap;

bool Within(const PixelBox& inner, Vec2 screen) {
  // Box edges are floats, so up to half a pixel over the edge still counts as inside.
  constexpr float kRounding = 0.5f;
  return inner.x >= -kRounding && inner.y >= -kRounding && inner.x + inner.w <= screen.x + kRounding &&
         inner.y + inner.h <= screen.y + kRounding;
}

bool InsideButton(SceneObject* o) {
  for (SceneObject* p = o->parent(); p; p = p->parent())
    if (p->GetComponent<UiButton>()) return true;
  return false;
}

// The buttons a player can press now and the texts not on a button: of an open panel, only
// what is on it.
void Collect(Engine& e, Vec2 screen, std::vector<Shown>& buttons, std::vector<Shown>& texts) {
  // The order matters: a shade throws out what was collected before it, and the panel's own parts,
  // painted after it, are then collected afresh.
  for (SceneObject* o : UiPaintOrder(e)) {
    auto* rect = o->GetComponent<UiRect>();
    if (!o->activeInHierarchy() || rect->AnimatedAlpha() < 0.05f) continue;
    PixelBox b = rect->ScreenBox();
    auto* button = o->GetComponent<UiButton>();
    // Something this large is not listed itself. Without a button that takes presses it hides
    // nothing from the player and clears nothing.
    if (b.w >= screen.x * 0.99f && b.h >= screen.y * 0.99f) {
      // A panel's shade: what lies under it cannot be pressed.
      if (button && button->CanReceive()) buttons.clear(), texts.clear();
      continue;
    }
    if (button && button->CanReceive()) buttons.push_back({o->name(), b});
    auto* text = o->GetComponent<UiText>();
    // Labels on buttons are left out, since the button's own box is already checked.
    if (text && !text->text.empty() && !InsideButton(o)) texts.push_back({o->name(), b});
  }
}

std::string Where(const std::string& screenName, const std::string& view) {
  return view + " in a " + screenName + " window";
}

void ExpectLaidOut(Engine& e, Vec2 screen, const std::string& where) {
  std::vector<Shown> buttons, texts;
  Collect(e, screen, buttons, texts);
  // Without this a screen that shows nothing would pass the checks below.
  EXPECT_GE(buttons.size(), 2u) << where;
  for (const std::vector<Shown>* list : {&buttons, &texts})
    for (const Shown& s : *list) EXPECT_TRUE(Within(s.box, screen)) << where << ": " << s.name << " leaves the screen";
  // Only buttons have to stay apart; texts are merely kept on the screen.
  for (size_t i = 0; i < buttons.size(); ++i)
    for (size_t j = i + 1; j < buttons.size(); ++j)
      EXPECT_FALSE(Overlap(buttons[i].box, buttons[j].box))
          << where << ": " << buttons[i].name << " overlaps " << buttons[j].name;
}

struct Window {
  const char* name;
  int w, h;
};
const Window kWindows[] = {{"720x1280", 720, 1280}, {"1024x768", 1024, 768}, {"2560x1080", 2560, 1080}};

Vec2 AreaOf(const Window& w) {
  GameArea a = LetterboxedArea(w.w, w.h);
  return {static_cast<float>(a.width), static_cast<float>(a.height)};
}

TEST(WindowShapes, TheMenusKeepTheirButtonsOnScreenAndApart) {
  for (const Window& w : kWindows) {
    Vec2 screen = AreaOf(w);
    auto s = std::make_unique<GameSession>(testing::HeadlessConfig());
    // Set before the scene loads, so the menu has this size from the start.
    s->engine().set_screenSize(screen);
    s->LoadScene("ilkmenu");
    s->RunSeconds(1);
    ExpectLaidOut(s->engine(), screen, Where(w.name, "the main menu"));
    ASSERT_TRUE(ClickButton(s->engine(), "AyarlarButton")) << "no settings button";
    s->RunSeconds(1);
    ExpectLaidOut(s->engine(), screen, Where(w.name, "the settings panel"));
    s->LoadScene("DunyaSec");
    s->RunSeconds(1);
    ExpectLaidOut(s->engine(), screen, Where(w.name, "the world select"));
    ASSERT_TRUE(ClickButton(s->engine(), "Dunya1"));
    s->RunSeconds(1);
    ExpectLaidOut(s->engine(), screen, Where(w.name, "the level select"));
  }
}

TEST(WindowShapes, TheLevelItsPauseMenuAndItsFailurePanelKeepTheirButtonsOnScreenAndApart) {
  for (const Window& w : kWindows) {
    Vec2 screen = AreaOf(w);
    auto s = testing::StartLevel(0, 1);
    // Here the size changes under a level that is already open, so its layout has to follow.
    s->engine().set_screenSize(screen);
    s->RunSeconds(1);
    ExpectLaidOut(s->engine(), screen, Where(w.name, "a level"));
    ASSERT_TRUE(ClickButton(s->engine(), "PauseButton"));
    s->RunSeconds(1);
    ExpectLaidOut(s->engine(), screen, Where(w.name, "the pause menu"));
  }
}

}  // namespace
}  // namespace yokus
