// The wheel spawners on their own: what they drop, where and how often.
#include "worlds/teker_oyunu.h"

#include <gtest/gtest.h>

#include <map>
#include <set>

#include "game/store_keys.h"
#include "platform/core/engine.h"
#include "platform/store/store.h"
#include "scenes/wheel_templates.h"
#include "worlds/wheel_rules.h"

namespace yokus {
namespace {

constexpr float kFrame = 1.0f / 60;

struct Drop {
  int frame;
  std::string name;
  Vec3 at;
};

// Runs the spawner named `name` for `seconds` and notes every new object at the end of the frame
// it appeared in. The first drop comes before that frame's physics step, so it may have fallen a
// few hundredths already.
std::vector<Drop> Watch(int world, const std::string& name, Vec3 place, float seconds) {
  Engine e;
  e.store()->SetInt(keys::hangidunya, world);
  RegisterWheelGameTemplates(e);
  SceneObject* spawner = e.CreateObject(name);
  spawner->set_position(place);
  AddWheelSpawner(spawner);
  // Objects alive after the previous frame (removed wheels free their place for new ones).
  std::set<const SceneObject*> before;
  std::vector<Drop> drops;
  for (int f = 0; f < static_cast<int>(seconds * 60); ++f) {
    e.RunFrames(1, kFrame);
    std::set<const SceneObject*> now;
    for (auto& o : e.objects()) {
      now.insert(o.get());
      if (o->name().find("(Clone)") != std::string::npos && !before.count(o.get()))
        drops.push_back({f, o->name(), o->position()});
    }
    before = std::move(now);
  }
  return drops;
}

void ExpectAt(const Drop& d, Vec3 at) {
  EXPECT_NEAR(d.at.x, at.x, 1e-4f) << d.frame;
  EXPECT_NEAR(d.at.y, at.y, 0.05f) << d.frame;
}

void ExpectGaps(const std::vector<Drop>& drops, WaitRange wait) {
  for (size_t i = 1; i < drops.size(); ++i) {
    int gap = drops[i].frame - drops[i - 1].frame;
    EXPECT_GE(gap, wait.lo * 60 - 1) << i;
    EXPECT_LE(gap, wait.hi * 60 + 1) << i;
  }
}

TEST(TekerOlusturTest, InTheMenusWheelsDropFromTheSpawnerEveryTwoToSixSeconds) {
  for (const char* name : {"_TekerOlustur", "TekerSabitDusus"}) {
    auto drops = Watch(-1, name, {304, 78, 0}, 120);
    ASSERT_GE(drops.size(), 20u) << name;
    ExpectGaps(drops, {2, 6});
    std::set<std::string> kinds;
    for (const Drop& d : drops) {
      EXPECT_TRUE(IsFallingWheelName(d.name)) << d.name;
      ExpectAt(d, {304, 78, 0});  // the spawner stays where the menu put it
      kinds.insert(d.name);
    }
    EXPECT_GE(kinds.size(), 6u) << name;
  }
}

TEST(TekerOlusturTest, TheArenasFixedSpawnerDropsAtItsPlaceEveryThreeToNineSeconds) {
  auto drops = Watch(4, "TekerSabitDusus", {0, 0, 0}, 300);
  ASSERT_GE(drops.size(), 30u);
  ExpectGaps(drops, {3, 9});
  int hearts = 0;
  for (const Drop& d : drops) {
    ExpectAt(d, {38.2f, 113.5f, 0});
    hearts += IsLifePickupName(d.name);
  }
  EXPECT_GT(hearts, 0);
  EXPECT_LT(hearts, static_cast<int>(drops.size()) / 2);
}

TEST(TekerOlusturTest, TheArenasOtherSpawnerDropsAtItsSixPlacesEveryOneOrTwoSeconds) {
  auto drops = Watch(4, "_TekerOlustur", {0, 0, 0}, 200);
  ASSERT_GE(drops.size(), 100u);
  ExpectGaps(drops, {1, 2});
  std::map<long, int> heights;  // in tenths
  int hearts = 0, wheels = 0;
  for (const Drop& d : drops) {
    EXPECT_GE(d.at.x, 96.2f - 1e-4f);
    EXPECT_LE(d.at.x, 101.9f + 1e-4f);
    ++heights[std::lround(d.at.y * 10)];
    (IsLifePickupName(d.name) ? hearts : wheels) += 1;
    EXPECT_TRUE(IsLifePickupName(d.name) || IsFallingWheelName(d.name)) << d.name;
  }
  // 98 and 100 (the low place), 113.5 … 153.5.
  EXPECT_EQ(heights.size(), 7u);
  // A heart is one draw in five.
  EXPECT_GT(hearts * 10, static_cast<int>(drops.size()));
  EXPECT_LT(hearts * 10, static_cast<int>(drops.size()) * 3);
  EXPECT_GT(wheels, hearts);
}

TEST(TekerOlusturTest, StartingASpawnerMarksTheSceneAsAMenu) {
  Engine e;
  e.store()->SetString(keys::Anasayfami, keys::hayir);
  RegisterWheelGameTemplates(e);
  AddWheelSpawner(e.CreateObject("_TekerOlustur"));
  EXPECT_EQ(e.store()->GetString(keys::Anasayfami, ""), keys::hayir);  // not yet: only before its first frame
  e.RunFrames(1, kFrame);
  EXPECT_EQ(e.store()->GetString(keys::Anasayfami, ""), keys::evet);
}

}  // namespace
}  // namespace yokus
