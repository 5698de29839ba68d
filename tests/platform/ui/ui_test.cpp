/*
 * Builds buttons, fields and panels in an Engine, sends them pointer and text events through
 * UiInput, and checks what the listeners and components saw. Anchors are fractions of the screen
 * counted up from the bottom left, while pointer and box pixels count down from the top left:
 * anchor y 0.2 is pixel row 576 of 720. The last test leaves the UI and loads pictures, materials,
 * sounds and a font from the assets folder.
 */
#include "platform/ui/ui.h"

#include <gtest/gtest.h>

#include "platform/core/engine.h"
#include "platform/core/resources.h"

namespace yokus {
namespace {

// The button is centred on its anchor: at {0.5, 0.5} on a 1280 by 720 screen it covers x 540 to
// 740 and y 310 to 410, so a press at 640, 360 hits and one at 10, 10 misses. The listener keeps
// the pointer to clicks, which must still be valid whenever the button is clicked.
UiButton* Button(Engine& e, const char* name, SceneObject* parent, Vec2 anchor, int* clicks) {
  SceneObject* o = e.CreateObject(name, parent);
  o->AddComponent<UiRect>(anchor, Vec2{0, 0}, Vec2{200, 100});
  auto* b = o->AddComponent<UiButton>();
  b->AddListener([clicks] { ++*clicks; });
  return b;
}

TEST(Ui, APressReachesItsListenerOnce) {
  Engine e;
  int clicks = 0;
  Button(e, "Play", nullptr, {0.5f, 0.5f}, &clicks);
  UiInput input(e);
  input.PointerDown(1, 640, 360);
  input.PointerUp(1, 640, 360);
  EXPECT_EQ(clicks, 1);
  input.PointerDown(1, 640, 360);
  input.PointerUp(1, 10, 10);  // released elsewhere: no click
  EXPECT_EQ(clicks, 1);
  input.PointerDown(2, 10, 10);  // nothing there
  input.PointerUp(2, 10, 10);
  EXPECT_EQ(clicks, 1);
}

TEST(Ui, ASwitchedOffPanelsButtonsDoNotReact) {
  Engine e;
  int clicks = 0;
  SceneObject* panel = e.CreateObject("Panel");
  panel->AddComponent<UiRect>()->stretch = true;
  Button(e, "Retry", panel, {0.5f, 0.5f}, &clicks);
  // Only the parent is switched off; the button must follow it, for a pointer as well as for a
  // click by name.
  panel->SetActive(false);
  UiInput input(e);
  input.PointerDown(1, 640, 360);
  input.PointerUp(1, 640, 360);
  EXPECT_FALSE(ClickButton(e, "Retry"));
  EXPECT_EQ(clicks, 0);
}

TEST(Ui, PedalsHeldTogetherOnTwoFingers) {
  // Before the engine: its end releases the held buttons, which counts.
  int unused = 0, presses = 0, releases = 0;
  Engine e;
  UiButton* gas = Button(e, "GasButton", nullptr, {0.9f, 0.2f}, &unused);
  UiButton* brake = Button(e, "BrakeButton", nullptr, {0.1f, 0.2f}, &unused);
  for (UiButton* b : {gas, brake}) {
    b->AddPressListener([&] { ++presses; });
    b->AddReleaseListener([&] { ++releases; });
  }
  UiInput input(e);
  // 0.9 and 0.1 of 1280 give the columns 1152 and 128. The first number is the finger, and lifting
  // finger 2 must leave finger 1's button held.
  input.PointerDown(1, 1152, 576);
  input.PointerDown(2, 128, 576);
  EXPECT_TRUE(gas->pressed() && brake->pressed());
  input.PointerUp(2, 128, 576);
  EXPECT_TRUE(gas->pressed());
  EXPECT_FALSE(brake->pressed());
  EXPECT_EQ(presses, 2);
  EXPECT_EQ(releases, 1);
}

TEST(Ui, TheTopmostButtonTakesThePointer) {
  Engine e;
  int below = 0, above = 0;
  Button(e, "Below", nullptr, {0.5f, 0.5f}, &below);
  // Same place and size as the one before, so only the order of creation decides which is on top.
  Button(e, "Above", nullptr, {0.5f, 0.5f}, &above);
  UiInput input(e);
  input.PointerDown(1, 640, 360);
  input.PointerUp(1, 640, 360);
  EXPECT_EQ(above, 1);
  EXPECT_EQ(below, 0);
}

TEST(Ui, AnInputFieldEditsWholeLetters) {
  Engine e;
  SceneObject* o = e.CreateObject("Field");
  o->AddComponent<UiRect>(Vec2{0.5f, 0.5f}, Vec2{0, 0}, Vec2{400, 60});
  auto* field = o->AddComponent<UiInputField>();
  UiInput input(e);
  input.PointerDown(1, 640, 360);
  input.PointerUp(1, 640, 360);
  ASSERT_TRUE(field->focused);
  input.TextInput("Yokuş");
  EXPECT_EQ(field->text, "Yokuş");
  // The last letter takes two bytes in UTF-8; removing just one would leave broken text.
  input.Backspace();
  EXPECT_EQ(field->text, "Yoku");
  input.PointerDown(1, 5, 5);  // elsewhere: focus leaves
  input.TextInput("x");
  EXPECT_EQ(field->text, "Yoku");
}

TEST(Ui, LayoutKeepsAnchorsFromFourThreeToTwentyOneNine) {
  Engine e;
  SceneObject* o = e.CreateObject("Gas");
  auto* r = o->AddComponent<UiRect>(Vec2{1, 0}, Vec2{-130, 130}, Vec2{190, 224});
  for (Vec2 screen : {Vec2{1024, 768}, Vec2{1280, 720}, Vec2{2520, 1080}}) {
    e.set_screenSize(screen);
    PixelBox b = r->ScreenBox();
    // Offsets and sizes scale with the screen's height alone. At 2520 by 1080, k is 1.5, so the
    // centre lies 195 pixels from the right and bottom edges and the box is 336 high.
    float k = screen.y / 720;
    EXPECT_NEAR(b.x + b.w / 2, screen.x - 130 * k, 0.01f);
    EXPECT_NEAR(b.y + b.h / 2, screen.y - 130 * k, 0.01f);
    EXPECT_NEAR(b.h, 224 * k, 0.01f);
  }
}

TEST(Ui, PanelAnimationOpensAndClosesOnUnscaledTime) {
  Engine e;
  SceneObject* panel = e.CreateObject("Panel");
  panel->AddComponent<UiRect>();
  auto* a = panel->AddComponent<Animator>();
  e.time().timeScale = 0;  // a pause menu opens while the game stands still
  a->Play("Oyver");
  EXPECT_LT(a->alpha(), 0.01f);
  // Thirty frames make half a second, by which the opening must have finished although scaled time
  // has not moved.
  e.RunFrames(30, 1.0f / 60);
  EXPECT_FLOAT_EQ(a->alpha(), 1);
  EXPECT_FLOAT_EQ(a->scale(), 1);
  a->Play("OyverKapat");
  e.RunFrames(30, 1.0f / 60);
  EXPECT_LT(a->alpha(), 0.01f);
}

TEST(Resources, MissingPicturesAndSoundsAreReportedOnceAndSkipped) {
  Resources r(std::string(YOKUS_BINARY_DIR) + "/assets");
  auto beton = r.LoadSprite("beton");
  ASSERT_NE(beton, nullptr);
  EXPECT_EQ(beton->width, 620);
  EXPECT_EQ(r.LoadSprite("beton"), beton);  // shared
  EXPECT_EQ(r.LoadSprite("yok/boyle"), nullptr);
  EXPECT_EQ(r.LoadMaterial("Material/t1"), r.LoadMaterial("Material/t1"));
  EXPECT_EQ(r.LoadMaterial("Material/yok"), nullptr);
  EXPECT_FALSE(r.SoundFile("Muzik/levelbitti").empty());
  EXPECT_TRUE(r.SoundFile("Muzik/yok").empty());
  EXPECT_FALSE(r.FontFile().empty());
}

}  // namespace
}  // namespace yokus
