// The arena's rules as plain values: names, drop places, waits, exits and markers.
#include "worlds/wheel_rules.h"

#include <gtest/gtest.h>

namespace yokus {
namespace {

// The text before the first r must be exactly teke: teker8 gives teke, tekrar gives tek and
// ArkaTeker gives A. A name without an r is compared whole, so teke passes. Case matters.
TEST(WheelRulesTest, RecognisesWheelsByTekeBeforeTheFirstR) {
  const struct {
    const char* name;
    bool wheel;
  } cases[] = {
      {"teker1(Clone)", true},  {"teker8", true},       {"tekerlek", true}, {"teke", true},
      {"Teker1(Clone)", false}, {"ArkaTeker", false},   {"OnTeker", false}, {"tekrar", false},
      {"Can(Clone)", false},    {"Drive_Wheel", false}, {"", false},
  };
  for (const auto& c : cases) EXPECT_EQ(IsFallingWheelName(c.name), c.wheel) << c.name;
}

// Canta(Clone) fails because the whole of Canta is compared with Can, not just its beginning.
TEST(WheelRulesTest, RecognisesTheHeartByCanBeforeTheFirstParenthesis) {
  const struct {
    const char* name;
    bool heart;
  } cases[] = {{"Can(Clone)", true},    {"Can", true},         {"Can(Clone)(Clone)", true},
               {"Canta(Clone)", false}, {"can(Clone)", false}, {"teker1(Clone)", false}};
  for (const auto& c : cases) EXPECT_EQ(IsLifePickupName(c.name), c.heart) << c.name;
}

TEST(WheelRulesTest, SpawnersDropAtTheirPlaces) {
  // b picks the place: 0 is the low one, and 1 to 5 climb from 113.5 in steps of 10. With a at 6
  // the x moves 2 inward, and at the low place the height also rises from 98 to 100. A fixed
  // spawner ignores both.
  const struct {
    bool fixed;
    int a, b;
    Vec3 at;
  } cases[] = {
      {true, 0, 0, {38.2f, 113.5f, 0}},
      {true, 6, 5, {38.2f, 113.5f, 0}},
      {false, 0, 0, {98.2f, 98, 0}},
      {false, 6, 0, {96.2f, 100, 0}},
      {false, 19, 1, {101.9f, 113.5f, 0}},
      {false, 0, 2, {101.9f, 123.5f, 0}},
      {false, 0, 3, {101.9f, 133.5f, 0}},
      {false, 0, 4, {101.9f, 143.5f, 0}},
      {false, 0, 5, {101.9f, 153.5f, 0}},
      // Two units further in, but no higher, above the first place.
      {false, 6, 3, {99.9f, 133.5f, 0}},
  };
  for (const auto& c : cases) {
    Vec3 p = SpawnerPlace(c.fixed, c.a, c.b);
    EXPECT_FLOAT_EQ(p.x, c.at.x) << c.fixed << " a=" << c.a << " b=" << c.b;
    EXPECT_FLOAT_EQ(p.y, c.at.y) << c.fixed << " a=" << c.a << " b=" << c.b;
    EXPECT_EQ(p.z, 0);
  }
}

// The first argument tells whether this is the arena, the second whether the spawner is the fixed
// one, which makes no difference outside the arena.
TEST(WheelRulesTest, SpawnersWaitWholeSecondsByWorldAndName) {
  EXPECT_EQ(SpawnWait(true, true), (WaitRange{3, 9}));
  EXPECT_EQ(SpawnWait(true, false), (WaitRange{1, 2}));
  EXPECT_EQ(SpawnWait(false, true), (WaitRange{2, 6}));
  EXPECT_EQ(SpawnWait(false, false), (WaitRange{2, 6}));
}

TEST(WheelRulesTest, TwoDrawsInTenAreHearts) {
  // Draws 0 to 7 stand for themselves; 8 and 9 both become the heart.
  for (int e = 0; e < 8; ++e) EXPECT_EQ(ArenaDropChoice(e), e);
  EXPECT_EQ(ArenaDropChoice(8), kLifePickup);
  EXPECT_EQ(ArenaDropChoice(9), kLifePickup);
}

TEST(WheelRulesTest, AWheelLeavesLeftThenBelowThenUnderTheMenuRoad) {
  // No value means the wheel has not left, as when it is exactly on a limit such as -7.6 or 42.1.
  // Where two exits apply the order decides: (-9, 30) is past both arena limits and counts as
  // Left, and with both flags set (10, 21) is Bottom, not BelowMenu.
  const struct {
    bool arena, menu;
    Vec3 at;
    std::optional<WheelExit> exit;
  } cases[] = {
      {true, false, {-7.61f, 60, 0}, WheelExit::Left},     {true, false, {-7.6f, 60, 0}, std::nullopt},
      {true, false, {10, 42.09f, 0}, WheelExit::Bottom},   {true, false, {10, 42.1f, 0}, std::nullopt},
      {true, false, {-9, 30, 0}, WheelExit::Left},         {true, true, {10, 21, 0}, WheelExit::Bottom},
      {false, true, {10, 21.9f, 0}, WheelExit::BelowMenu}, {false, true, {-100, 30, 0}, std::nullopt},
      {false, false, {-100, -100, 0}, std::nullopt},
  };
  for (const auto& c : cases)
    EXPECT_EQ(WheelExitOf(c.arena, c.menu, c.at), c.exit) << c.arena << c.menu << " " << c.at.x << "," << c.at.y;
}

TEST(WheelRulesTest, ThePlusOneShowsThreeUnitsBackInside) {
  Vec3 p{-7.7f, 60, 0.5f};
  EXPECT_EQ(PlusOnePlace(WheelExit::Left, p), (Vec3{-4.7f, 60, 0.5f}));
  // The coordinate that crossed the limit is the one that moves, here y from 42 to 45. BelowMenu
  // has no marker place.
  EXPECT_EQ(PlusOnePlace(WheelExit::Bottom, {70, 42, 0}), (Vec3{70, 45, 0}));
  EXPECT_EQ(PlusOnePlace(WheelExit::BelowMenu, {300, 21, 0}), std::nullopt);
}

TEST(WheelRulesTest, LandingsClearOnlyInTheLowRightOfTheArena) {
  // The limits themselves clear: x = 61 and y = 75 do, 60.9 and 75.1 do not. Worlds 5 and -1 keep
  // a wheel at a point where world 0 clears it.
  const struct {
    int world;
    Vec3 at;
    bool clears;
  } cases[] = {
      {4, {61, 75, 0}, true},  {4, {120, 50, 0}, true},  {4, {60.9f, 70, 0}, false}, {4, {70, 75.1f, 0}, false},
      {5, {70, 60, 0}, false}, {-1, {70, 60, 0}, false}, {0, {70, 60, 0}, true},
  };
  for (const auto& c : cases)
    EXPECT_EQ(WheelLandingClears(c.world, c.at), c.clears) << c.world << " " << c.at.x << "," << c.at.y;
}

}  // namespace
}  // namespace yokus
