// The gameplay screen's layout at 4:3, 16:9 and 21:9: the HUD of every world, the pedals and
// the pause button stay on screen and apart, and the end panels keep their buttons inside the
// panel's frame.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/rendering.h"
#include "platform/physics/colliders.h"
#include "platform/physics/physics_world.h"
#include "platform/render/camera_math.h"
#include "platform/ui/ui.h"
#include "play/yol_ciz.h"
#include "support/screen_boxes.h"
#include "support/session_fixture.h"

namespace yokus {
namespace {

const Vec2 kScreens[] = {{1024, 768}, {1280, 720}, {2520, 1080}};

using testing::Describe;
using testing::Overlap;
using testing::Placed;

bool Inside(const PixelBox& inner, const PixelBox& outer, float margin) {
  return inner.x >= outer.x + margin && inner.y >= outer.y + margin &&
         inner.x + inner.w <= outer.x + outer.w - margin && inner.y + inner.h <= outer.y + outer.h - margin;
}

void ExpectApart(const std::vector<Placed>& items, const std::string& where) {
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
      const PlaySceneObjects& hud = y->sceneObjects();
      for (SceneObject* o : {hud._LevelIcon, hud._MesafeIcon, hud._MalzemeIcon, hud._HedefIcon, hud._SkorIcon,
                             hud._SkorIcon5, hud._CanIcon})
        if (o && o->activeInHierarchy()) shown.push_back({o->name(), o->GetComponent<UiRect>()->ScreenBox()});
      for (const char* name : {"PauseButton", "BrakeButton", "GasButton", "FillTrailer"})
        if (SceneObject* o = s->engine().Find(name)) shown.push_back({name, o->GetComponent<UiRect>()->ScreenBox()});
      std::string where = "world " + std::to_string(world) + " at " + std::to_string(int(screen.x)) + "x" +
                          std::to_string(int(screen.y));
      EXPECT_GE(shown.size(), 4u) << where;
      for (const Placed& p : shown)
        EXPECT_TRUE(Inside(p.box, {0, 0, screen.x, screen.y}, 0)) << where << ": " << p.name << " " << Describe(p.box);
      ExpectApart(shown, where);
      // The best under the score, and the ghost's gap line, which shows once a best run exists.
      for (SceneObject* group : {hud._SkorIcon, hud._SkorIcon5})
        if (SceneObject* best = group && group->activeInHierarchy() ? group->FindChild("BestTXT") : nullptr)
          shown.push_back({group->name() + "/BestTXT", best->GetComponent<UiRect>()->ScreenBox()});
      SceneObject* gapLine = s->engine().FindIncludingInactive("HayaletText");
      ASSERT_TRUE(gapLine) << where;
      const PixelBox gap = gapLine->GetComponent<UiRect>()->ScreenBox();
      EXPECT_TRUE(Inside(gap, {0, 0, screen.x, screen.y}, 0)) << where << ": HayaletText " << Describe(gap);
      for (const Placed& p : shown)
        EXPECT_FALSE(Overlap(gap, p.box))
            << where << ": HayaletText " << Describe(gap) << " overlaps " << p.name << " " << Describe(p.box);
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
    float k = screen.y / kReferenceHeight;
    for (const char* panel : {"LevelBitti", "LevelFailed", "LevelSonsuz", "Oyver", "PauseMenu"}) {
      SceneObject* shade = s->engine().FindIncludingInactive(panel);
      ASSERT_TRUE(shade) << panel;
      SceneObject* box = shade->FindChild("Kutu");
      ASSERT_TRUE(box) << panel;
      PixelBox frame = box->GetComponent<UiRect>()->ScreenBox();
      std::string where =
          std::string(panel) + " at " + std::to_string(int(screen.x)) + "x" + std::to_string(int(screen.y));
      EXPECT_TRUE(Inside(frame, {0, 0, screen.x, screen.y}, 0)) << where;
      std::vector<Placed> buttons;
      for (SceneObject* child : box->children()) {
        PixelBox b = child->GetComponent<UiRect>()->ScreenBox();
        EXPECT_TRUE(Inside(b, frame, kFrame * k))
            << where << ": " << child->name() << " " << Describe(b) << " reaches the frame " << Describe(frame);
        if (child->GetComponent<UiButton>()) buttons.push_back({child->name(), b});
      }
      EXPECT_GE(buttons.size(), 2u) << where;
      ExpectApart(buttons, where);
    }
  }
}

// Once it flies, the banner plane passes below the HUD row, whatever the screen.
TEST(ScreenLayoutTest, TheBannerPlaneFliesBelowTheHud) {
  auto s = testing::StartLevel(5, 1);
  for (Vec2 screen : kScreens) {
    s->engine().set_screenSize(screen);
    YolCiz* y = FindYolCiz(s->engine());
    SceneObject* plane = s->engine().Find("Ucak");
    ASSERT_TRUE(plane);
    auto* flight = plane->GetComponent<UiRect>();
    // Its first flight starts after 15 s; later ones start from the same place.
    for (int i = 0; i < 200 && flight->offset.x < 0; ++i) s->RunSeconds(0.1f);
    ASSERT_GT(flight->offset.x, 0) << "the plane never set off";
    flight->offset.x = 400;  // over the middle of the screen
    PixelBox planeBox = flight->ScreenBox();
    std::vector<SceneObject*> hud = {s->engine().Find("PauseButton")};
    for (SceneObject* group : {y->sceneObjects()._SkorIcon5, y->sceneObjects()._CanIcon}) {
      hud.push_back(group);
      for (SceneObject* child : group->children()) hud.push_back(child);  // the best distance below it too
    }
    for (SceneObject* part : hud) {
      PixelBox b = part->GetComponent<UiRect>()->ScreenBox();
      EXPECT_FALSE(Overlap(planeBox, b)) << part->name() << " at " << int(screen.x) << "x" << int(screen.y) << ": "
                                         << Describe(planeBox) << " over " << Describe(b);
    }
    EXPECT_GT(planeBox.y, 0);
  }
}

// The arena's fixed view shows its whole floor, from x = -7.6 on the left (where dodged
// wheels leave it) to the far end of the right block, and no pedal hides the road.
TEST(ScreenLayoutTest, TheWholeArenaFloorIsInViewAndClearOfThePedals) {
  for (Vec2 screen : {Vec2{1280, 720}, Vec2{1920, 1080}, Vec2{1024, 768}}) {
    auto s = testing::StartLevel(4, 1);
    s->engine().set_screenSize(screen);
    s->RunFrames(3);
    std::string where = std::to_string(int(screen.x)) + "x" + std::to_string(int(screen.y));
    SceneObject* cam = s->engine().Find("Main Camera");
    ASSERT_TRUE(cam);
    CameraView view;
    view.position = cam->position();
    view.fovYDegrees = cam->GetComponent<Camera>()->fieldOfView;
    float aspect = screen.x / screen.y;
    std::vector<PixelBox> pedals;
    for (const char* name : {"BrakeButton", "GasButton"})
      pedals.push_back(s->engine().Find(name)->GetComponent<UiRect>()->ScreenBox());
    int roadSeen = 0;
    for (float x = -7; x <= 92; x += 0.5f) {
      RaycastHit hit = PhysicsOf(s->engine()).Raycast({x, 300}, {0, -1}, 400, [](const Collider& c) {
        return c.gameObject().name() != "MeshPieceFizikyakup";
      });
      // The gap between the hill and the right block, and the steep walls down into it.
      if (!hit || hit.normal.y < 0.7f) continue;
      ++roadSeen;
      Vec2 f = WorldToViewport(view, aspect, {hit.point.x, hit.point.y, 0});
      float px = f.x * screen.x, py = (1 - f.y) * screen.y;
      EXPECT_TRUE(px >= 0 && px <= screen.x && py >= 0 && py <= screen.y)
          << where << ": the road at x=" << x << " is off the screen at " << px << "," << py;
      for (const PixelBox& p : pedals)
        EXPECT_FALSE(p.Contains(px, py)) << where << ": a pedal hides the road at x=" << x;
    }
    EXPECT_GT(roadSeen, 140) << where;
  }
}

}  // namespace
}  // namespace yokus
