// The gameplay screen's layout at 4:3, 16:9 and 21:9: the HUD of every world, the pedals and
// the pause button stay on screen and apart, and the end panels keep their buttons inside the
// panel's frame.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/session_fixture.h"
#include "platform/core/ui.h"
#include "play/yol_ciz.h"

namespace yokus {
namespace {

// Both tests take one running session through these sizes in turn, so the later sizes also check
// that the layout follows a change of screen.
const Vec2 kScreens[] = {{1024, 768}, {1280, 720}, {2520, 1080}};

struct Placed {
  std::string name;
  PixelBox box;
};

// Boxes that only touch (up to rounding) are apart.
bool Overlap(const PixelBox& a, const PixelBox& b) {
  // Boxes must share more than half a pixel on both axes to overlap: with a ending at x = 100, a b
  // starting at 99.6 is still apart, one starting at 99 is not.
  constexpr float kTouch = 0.5f;
  return a.x + kTouch < b.x + b.w && b.x + kTouch < a.x + a.w && a.y + kTouch < b.y + b.h && b.y + kTouch < a.y + a.h;
}

// The margin shrinks the outer box on all four sides. Edges may coincide, but unlike Overlap there
// is no allowance for rounding.
bool Inside(const PixelBox& inner, const PixelBox& outer, float margin) {
  return inner.x >= outer.x + margin && inner.y >= outer.y + margin && inner.x + inner.w <= outer.x + outer.w - margin &&
         inner.y + inner.h <= outer.y + outer.h - margin;
}

// The casts drop fractions, so a box failing by less than a pixel can look correct in the message.
std::string Describe(const PixelBox& b) {
  return std::to_string(int(b.x)) + "," + std::to_string(int(b.y)) + " " + std::to_string(int(b.w)) + "x" +
         std::to_string(int(b.h));
}

void ExpectApart(const std::vector<Placed>& items, const std::string& where) {
  // Starting j after i compares each pair once and no box with itself; a list of one or none
  // passes unchecked, so both callers also expect a minimum count.
  for (size_t i = 0; i < items.size(); ++i)
    for (size_t j = i + 1; j < items.size(); ++j)
      EXPECT_FALSE(Overlap(items[i].box, items[j].box))
          << where << ": " << items[i].name << " " << Describe(items[i].box) << " overlaps " << items[j].name << " "
          << Describe(items[j].box);
}

TEST(ScreenLayoutTest, HudGroupsPedalsAndPauseStayOnScreenAndApart) {
  for (int world : {0, 1, 3, 4, 5, 6}) {
    auto s = testing::StartLevel(world, 1);
    for (Vec2 screen : kScreens) {
      s->engine().set_screenSize(screen);
      s->RunFrames(2);
      YolCiz* y = FindYolCiz(s->engine());
      ASSERT_TRUE(y);
      std::vector<Placed> shown;
      // Icons that are null or inactive in this world are left out, not counted as failures.
      for (SceneObject* o : {y->_LevelIcon, y->_MesafeIcon, y->_MalzemeIcon, y->_HedefIcon, y->_SkorIcon,
                             y->_SkorIcon5, y->_CanIcon})
        if (o && o->activeInHierarchy()) shown.push_back({o->name(), o->GetComponent<UiRect>()->ScreenBox()});
      for (const char* name : {"PauseButton", "BrakeButton", "GasButton", "FillTrailer"})
        if (SceneObject* o = s->engine().Find(name)) shown.push_back({name, o->GetComponent<UiRect>()->ScreenBox()});
      std::string where = "world " + std::to_string(world) + " at " + std::to_string(int(screen.x)) + "x" +
                          std::to_string(int(screen.y));
      // Objects not found were skipped silently above, so without this minimum an empty screen
      // would pass.
      EXPECT_GE(shown.size(), 4u) << where;
      for (const Placed& p : shown)
        EXPECT_TRUE(Inside(p.box, {0, 0, screen.x, screen.y}, 0)) << where << ": " << p.name << " " << Describe(p.box);
      ExpectApart(shown, where);
    }
  }
}

TEST(ScreenLayoutTest, EndPanelButtonsSitInsideThePanelFrameAndApart) {
  auto s = testing::StartLevel(0, 1);
  s->RunFrames(2);
  // The panel picture's frame and corner rivets take about 48 of its 900 × 600 pixels.
  constexpr float kFrame = 48;
  for (Vec2 screen : kScreens) {
    s->engine().set_screenSize(screen);
    // The scale follows the height alone: on a screen twice the reference height the frame margin
    // is 96 pixels, whatever the width.
    float k = screen.y / kReferenceHeight;
    for (const char* panel : {"LevelBitti", "LevelFailed", "LevelSonsuz", "Oyver", "PauseMenu"}) {
      // The lookup includes inactive objects because the test measures the panels without ever
      // opening them.
      SceneObject* shade = s->engine().FindIncludingInactive(panel);
      ASSERT_TRUE(shade) << panel;
      SceneObject* box = shade->FindChild("Kutu");
      ASSERT_TRUE(box) << panel;
      PixelBox frame = box->GetComponent<UiRect>()->ScreenBox();
      std::string where = std::string(panel) + " at " + std::to_string(int(screen.x)) + "x" + std::to_string(int(screen.y));
      EXPECT_TRUE(Inside(frame, {0, 0, screen.x, screen.y}, 0)) << where;
      std::vector<Placed> buttons;
      // Every direct child needs a UiRect and must clear the frame, but only those with a UiButton
      // are checked against each other.
      for (SceneObject* child : box->children()) {
        PixelBox b = child->GetComponent<UiRect>()->ScreenBox();
        EXPECT_TRUE(Inside(b, frame, kFrame * k)) << where << ": " << child->name() << " " << Describe(b)
                                                  << " reaches the frame " << Describe(frame);
        if (child->GetComponent<UiButton>()) buttons.push_back({child->name(), b});
      }
      EXPECT_GE(buttons.size(), 2u) << where;
      ExpectApart(buttons, where);
    }
  }
}

}  // namespace
}  // namespace yokus
