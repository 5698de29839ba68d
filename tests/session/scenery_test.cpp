// The moving scenery in the real scenes: the start sign, the menu decoration.
#include <gtest/gtest.h>

#include <map>

#include "game/store_keys.h"
#include "platform/audio/sound_source.h"
#include "platform/physics/colliders.h"
#include "platform/physics/physics_world.h"
#include "platform/physics/rigidbody.h"
#include "platform/store/store.h"
#include "scenes/world_props.h"
#include "support/session_fixture.h"
#include "worlds/backdrop_props.h"
#include "worlds/wheel_rules.h"

namespace yokus {
namespace {

using testing::StartLevel;

// Watches props in running scenes and compares them with the road, the car and their own earlier
// places. RoadBelow finds the road's height with a ray that starts at 400 and reaches down to
// -400, passing through the MeshPieceFizikyakup colliders, and gives -1e9 where it hits nothing.
// The sign tests let frames run before they measure; the menu test steps through 40 s frame by
// frame, carrying a count for each wheel from one frame to the next.
float RoadBelow(Engine& e, float x) {
  RaycastHit hit = PhysicsOf(e).Raycast(
      {x, 400}, {0, -1}, 800, [](const Collider& c) { return c.gameObject().name() != "MeshPieceFizikyakup"; });
  return hit ? hit.point.y : -1e9f;
}

TEST(SceneryTest, TheStartSignStandsOnTheRoadBehindTheCarInTheDrivingWorlds) {
  const struct {
    int world;
    bool shown;
  } cases[] = {{0, true}, {1, true}, {3, true}, {5, true}, {2, false}, {4, false}, {6, false}};
  for (const auto& c : cases) {
    auto s = StartLevel(c.world, 1);
    s->RunFrames(2);
    // In worlds 2, 4 and 6 the sign exists but is switched off, so the search has to include
    // inactive objects.
    SceneObject* sign = s->engine().FindIncludingInactive("Tabela");
    ASSERT_TRUE(sign) << c.world;
    EXPECT_EQ(sign->activeSelf(), c.shown) << c.world;
    if (!c.shown) continue;
    EXPECT_LT(sign->position().x, s->Car().x - 5) << c.world;
    // The sign's position lies 1.1 above its foot, so that much comes off before comparing with
    // the road.
    EXPECT_NEAR(sign->position().y - 1.1f, RoadBelow(s->engine(), sign->position().x), 0.05f) << c.world;
    // Driving off leaves it standing where it stood.
    Vec3 stood = sign->position();
    s->HoldPedals(Pedal::Gas);
    s->RunSeconds(3);
    EXPECT_NEAR(sign->position().x, stood.x, 1e-3f) << c.world;
    EXPECT_NEAR(sign->position().y, stood.y, 1e-3f) << c.world;
    // remainder folds the angle into -180 to 180: 359.95 becomes -0.05 and counts as upright.
    EXPECT_NEAR(std::remainder(sign->rotation(), 360.0f), 0, 0.1f) << c.world;
  }
}

TEST(SceneryTest, BackingIntoTheSignKnocksItOverWithAClatter) {
  auto s = std::make_unique<GameSession>(testing::HeadlessConfig());
  s->store().SetString(keys::uyeses, keys::acik);
  s->OpenLevel(0, 1);
  s->RunSeconds(1);
  SceneObject* sign = s->engine().Find("Tabela");
  ASSERT_TRUE(sign);
  float x = s->Car().x;
  s->HoldPedals(Pedal::Brake);  // from a standstill the brake reverses
  s->RunSeconds(3);
  // The car pushes the light sign over and backs on past it.
  EXPECT_LT(s->Car().x, sign->position().x + 3);
  EXPECT_LT(s->Car().x, x - 15);
  EXPECT_EQ(s->Car().state, "running");
  EXPECT_GE(sign->GetComponent<TabelaSes>()->source->PlayCount("Muzik/tabelacarpma"), 1);
  EXPECT_GT(std::abs(std::remainder(sign->rotation(), 360.0f)), 30);
}

TEST(SceneryTest, TheMenuDecorationDropsWheelsThatVanishBelowTheRoad) {
  auto s = std::make_unique<GameSession>(testing::HeadlessConfig());
  s->LoadScene("ilkmenu");
  s->RunFrames(1);
  AddMenuDecoration(s->engine());
  int wheelsSeen = 0, longestBelow = 0;
  std::map<const SceneObject*, int> below;  // frames each wheel has spent under the road
  bool flew = false;
  for (int f = 0; f < 40 * 60; ++f) {
    s->RunFrames(1);
    int wheels = 0;
    // Built anew each frame from the wheels still there, so the count of a vanished wheel goes
    // with it.
    std::map<const SceneObject*, int> now;
    for (auto& o : s->engine().objects())
      if (IsFallingWheelName(o->name())) {
        ++wheels;
        // A wheel not seen before starts from the 0 that the map makes for it; under the road it
        // gains 1 a frame, above it drops back to 0.
        int& frames = now[o.get()] = o->position().y < kMenuFloor ? below[o.get()] + 1 : 0;
        longestBelow = std::max(longestBelow, frames);
      }
    below = std::move(now);
    wheelsSeen = std::max(wheelsSeen, wheels);
    // Once set, flew stays set, as the flight may be over by the last frame.
    if (SceneObject* plane = s->engine().Find("Ucak")) flew = flew || plane->GetComponent<Ucak>()->ucakbasla;
  }
  EXPECT_GE(wheelsSeen, 2);
  // Gone 2 s after dropping under the road, however many fall.
  EXPECT_GT(longestBelow, 0);
  // Two seconds are 120 frames; 122 leaves two to spare.
  EXPECT_LE(longestBelow, 2 * 60 + 2);
  EXPECT_TRUE(flew);
  SceneObject* camera = s->engine().Find("Main Camera");
  ASSERT_TRUE(camera);
  int clouds = 0;
  for (SceneObject* child : camera->children()) clouds += child->GetComponent<Bulutlar>() != nullptr;
  EXPECT_GE(clouds, 3);
  // Both spawners are the menu's own objects, left where it put them.
  EXPECT_EQ(s->engine().FindAllNamed("_TekerOlustur").size(), 1u);
  EXPECT_EQ(s->engine().FindAllNamed("TekerSabitDusus").size(), 1u);
}

}  // namespace
}  // namespace yokus
