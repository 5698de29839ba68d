// The wheel-rain world's look ahead and the arena's, over flat made-up ground.
#include "bot/plan/wheel_rain.h"

#include <gtest/gtest.h>

#include "bot/plan/arena_dodge.h"

namespace yokus {
namespace {

const RoadHeight kFlat = [](float) { return 0.0f; };

// Something let go `height` over the road at x, falling straight down.
FallingThing DropAt(float x, float height, bool life = false) {
  FallingThing f;
  f.position = {x, height};
  f.radius = 0.5f;
  f.life = life;
  return f;
}

// Where a car going at `speed` has its head when a thing let go 12 high comes down to it.
float MeetingX(float speed) {
  float t = std::sqrt(2 * (12 - 2.55f) / 9.81f);
  return speed * t;
}

TEST(WheelRain, AThingComingDownOnTheHeadIsSeenAndAnotherSpeedKeepsClear) {
  std::vector<FallingThing> things = {DropAt(MeetingX(20), 12)};
  RainCar car{0, 20};
  EXPECT_TRUE(CheckRain(things, car, 20, kFlat, 3).hit);
  EXPECT_FALSE(CheckRain(things, car, 30, kFlat, 3).hit);
  RainChoice c = ChooseRainSpeed(things, car, {20, 30, 14}, kFlat, 3);
  EXPECT_FALSE(c.verdict.hit);
  EXPECT_NE(c.speed, 20);
  // Nothing falling: the first speed, the preferred one.
  EXPECT_EQ(ChooseRainSpeed({}, car, {22, 30}, kFlat, 3).speed, 22);
}

TEST(WheelRain, AHeartIsMetWithTheHead) {
  std::vector<FallingThing> things = {DropAt(MeetingX(26), 12, true)};
  RainChoice c = ChooseRainSpeed(things, {0, 26}, {18, 26, 34}, kFlat, 3);
  EXPECT_EQ(c.speed, 26);
  EXPECT_TRUE(c.verdict.heart);
}

TEST(WheelRain, OnlyWhatLiesOnTheRoadAheadIsAnObstacle) {
  std::vector<FallingThing> things = {DropAt(12.1f, 0.5f), DropAt(6, 8), DropAt(-5, 0.5f)};
  auto ahead = NearestLying(things, {0, 20}, kFlat, 30);
  ASSERT_TRUE(ahead);
  EXPECT_NEAR(*ahead, 12.1f - 0.5f - 2.1f, 1e-3f);  // from the nose to its near side
  EXPECT_FALSE(NearestLying(things, {0, 20}, kFlat, 5));
}

TEST(ArenaDodge, TheCarDrivesOutOfTheWayOfARollingWheel) {
  FallingThing wheel = DropAt(30, 1);
  wheel.radius = 1;
  wheel.velocity = {-8, 0};  // rolling at the car standing at x = 10
  std::vector<FallingThing> things = {wheel};
  ArenaCar car{10, 0};
  PlaceVerdict stay = CheckPlace(things, car, 10, kFlat, 3, 9);
  EXPECT_LT(stay.clearSeconds, 3);
  EXPECT_NEAR(stay.clearSeconds, (30 - 10 - 1 - 2 - 0.6f) / 8, 0.15f);
  // Nowhere on this flat road is out of its way for long, but away from it is clear longer.
  PlaceVerdict best = ChoosePlace(things, car, {-10, 0, 10, 20}, 10, kFlat, 3, 9);
  EXPECT_LT(best.x, 10);
  EXPECT_GT(best.clearSeconds, stay.clearSeconds + 0.4f);
}

TEST(ArenaDodge, AHeartOnTheWayIsTaken) {
  FallingThing heart = DropAt(16, 0.5f, true);
  PlaceVerdict v = ChoosePlace({heart}, {10, 0}, {4, 10, 18}, 4, kFlat, 3, 9);
  EXPECT_EQ(v.x, 18);
  EXPECT_TRUE(v.heart);
}

}  // namespace
}  // namespace yokus
