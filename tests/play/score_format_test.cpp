/*
 * Holds three lookups to exact answers without starting an engine: score digits grouped by spaces,
 * save keys put together from names and numbers, and the HUD setup of each world. Key spellings
 * matter because a saved value is found only under the same text. The tests share no state and can
 * run in any order.
 */
#include "play/score_format.h"

#include <gtest/gtest.h>

#include "game/store_keys.h"
#include "play/world_setup.h"

namespace yokus {
namespace {

TEST(ScoreFormat, GroupsOfThreeFromTheRight) {
  // Zero is shown as no text at all, and a minus sign is not counted as a digit when grouping.
  struct Case {
    long long value;
    const char* shown;
  } cases[] = {{0, ""},
               {7, "7"},
               {999, "999"},
               {1000, "1 000"},
               {1234, "1 234"},
               {1234567, "1 234 567"},
               {123456789, "123 456 789"},
               {-1234, "-1 234"}};
  for (const Case& c : cases) EXPECT_EQ(FormatScore(c.value), c.shown) << c.value;
}

TEST(StoreKeys, FormedKeysAndSpellings) {
  EXPECT_EQ(keys::Formed(keys::hangilevel, 3), "hangilevel3");
  EXPECT_EQ(keys::Formed(keys::hangilevel, -1), "hangilevel-1");
  EXPECT_EQ(keys::Formed(keys::Engine, 1), "Engine1");
  EXPECT_EQ(keys::Formed(keys::Speed, 1), "Speed1");
  EXPECT_EQ(keys::LevelKey(4, keys::Best), "Level4Best");
  EXPECT_EQ(keys::LevelKey(5, keys::Skor), "Level5Skor");
  EXPECT_EQ(keys::HangiLeveldeyizDunya4, "HangiLeveldeyizDunya4");
}

TEST(WorldSetup, HudGroupsPerWorld) {
  using G = HudGroup;
  auto shown = [](int w, G g) { return WorldSetupFor(w)->groups[static_cast<int>(g)]; };
  EXPECT_EQ(shown(0, G::LevelIcon), Shown::On);
  EXPECT_EQ(shown(0, G::CanIcon), Shown::Off);
  EXPECT_EQ(shown(3, G::MalzemeBorusu), Shown::On);
  EXPECT_EQ(shown(3, G::MesafeIcon), Shown::On);
  EXPECT_EQ(shown(4, G::LevelIcon), Shown::Off);
  EXPECT_EQ(shown(4, G::MalzemeBorusu), Shown::AsScene);
  EXPECT_EQ(shown(4, G::TekerOlusturSabit), Shown::On);
  EXPECT_EQ(shown(5, G::LevelIcon), Shown::AsScene);
  EXPECT_EQ(shown(5, G::SkorIcon5), Shown::On);
  EXPECT_EQ(shown(6, G::CanIcon), Shown::Off);
  EXPECT_EQ(WorldSetupFor(4)->decoration, 3);
  EXPECT_TRUE(WorldSetupFor(4)->fixedCamera);
  // Worlds without a setup give an empty optional. The lambda above reads the optional unchecked,
  // so it may be called only for worlds that have one.
  for (int w : {2, -1, -1000, 7}) EXPECT_FALSE(WorldSetupFor(w).has_value()) << w;
}

}  // namespace
}  // namespace yokus
