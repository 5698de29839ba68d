// Each world's sky decoration suits its backdrop, and a level's clouds keep below the HUD row.
#include "worlds/sky_decor.h"

#include <gtest/gtest.h>

#include <cmath>

namespace yokus {
namespace {

float Brightness(Color c) { return (c.r + c.g + c.b) / 3; }

TEST(SkyDecorTest, TheNightArenaAndTheStormFlyNoDaytimeBalloonsOrWhiteClouds) {
  EXPECT_EQ(LevelSky(4).clouds, 0);
  EXPECT_EQ(LevelSky(4).balloons, 0);
  EXPECT_EQ(LevelSky(5).balloons, 0);
  EXPECT_LT(Brightness(LevelSky(5).cloudTint), 0.6f);
  EXPECT_EQ(LevelSky(3).balloons, 0);
  for (int day : {0, 6}) {
    EXPECT_GT(LevelSky(day).balloons, 0) << day;
    EXPECT_EQ(Brightness(LevelSky(day).cloudTint), 1) << day;
  }
}

TEST(SkyDecorTest, NeighbouringWorldsDoNotShareOneSky) {
  for (int world = 0; world < 6; ++world) {
    SkyDecor a = LevelSky(world), b = LevelSky(world + 1);
    EXPECT_TRUE(a.firstPicture != b.firstPicture || a.clouds != b.clouds) << world;
  }
}

// At the clouds' depth (47.2 in front of a 60-degree camera) the HUD row, the top 150 of 720
// reference pixels, begins 47.2 tan(30°) × (1 − 2 × 150 / 720) above the view's middle; the
// biggest cloud reaches 5.3 above its own middle.
TEST(SkyDecorTest, ALevelsCloudsStayBelowTheHudRow) {
  const float hudRow = 47.2f * std::tan(30 * 3.14159265f / 180) * (1 - 2 * 150.0f / 720);
  for (int world = 0; world <= 6; ++world) {
    SkyDecor sky = LevelSky(world);
    EXPECT_LE(sky.cloudLow, sky.cloudHigh);
    EXPECT_LT(sky.cloudHigh + 5.3f, hudRow) << world;
  }
  EXPECT_EQ(MenuSky().cloudLow, 10);
  EXPECT_EQ(MenuSky().cloudHigh, 22);
}

}  // namespace
}  // namespace yokus
