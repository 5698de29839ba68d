// The slope height of world 2's ramp and the block it is rebuilt from.
#include "level/ramp_slope.h"

#include <gtest/gtest.h>

#include "level/level_description.h"

namespace yokus {
namespace {

// Feeds each result into the next press, as repeated button presses would.
float Pressed(float h, int times, float (*press)(float)) {
  for (int i = 0; i < times; ++i) h = press(h);
  return h;
}

// Raising the slope makes the number smaller. The step depends on the height before the press: 350
// moves by 10 either way, 360 by 30. A press that would pass an end does nothing instead of
// stopping at the end, so 1000 stays 1000 when lowered, since 1030 is beyond 1020.
TEST(RampSlopeTest, StepsOfTenUpToThreeFiftyAndThirtyAbove) {
  const struct {
    float from, raised, lowered;
  } cases[] = {
      {310, 300, 320},  {350, 340, 360},   {360, 330, 390},   {40, 40, 50}, {50, 40, 60},
      {990, 960, 1020}, {1020, 990, 1020}, {1000, 970, 1000}, {30, 30, 40},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(RaisedSlope(c.from), c.raised) << c.from;
    EXPECT_EQ(LoweredSlope(c.from), c.lowered) << c.from;
  }
}

// Both ends are 27 presses from the first height, 310. Upwards that is 27 steps of 10 to 40;
// downwards 5 steps of 10 to 360, then 22 of 30 to 1020. Further presses change nothing.
TEST(RampSlopeTest, TwentySevenPressesReachTheEnds) {
  EXPECT_EQ(Pressed(kFirstSlopeHeight, 27, RaisedSlope), 40);
  EXPECT_EQ(Pressed(kFirstSlopeHeight, 26, RaisedSlope), 50);
  EXPECT_EQ(Pressed(kFirstSlopeHeight, 40, RaisedSlope), 40);
  EXPECT_EQ(Pressed(kFirstSlopeHeight, 27, LoweredSlope), 1020);
  EXPECT_EQ(Pressed(kFirstSlopeHeight, 26, LoweredSlope), 990);
  EXPECT_EQ(Pressed(kFirstSlopeHeight, 40, LoweredSlope), 1020);
}

TEST(RampSlopeTest, TheDescriptionCarriesTheHeightAsAWholeNumber) {
  EXPECT_EQ(SlopeDescription(300),
            "Baslangic30,61.17,0BaslangicYol60|100|2|yukaricukur|bitisyuksekliksabitdegil|300,"
            "100|113|0.2|yukariartanyukseklik|bitisyuksekliksabitdegil|500Yol");
  EXPECT_NE(SlopeDescription(1020).find("|1020,100|113|"), std::string::npos);
  EXPECT_NE(SlopeDescription(40).find("|40,100|113|"), std::string::npos);
}

// The samples are both ends, the first height and the two sides of the change of step.
TEST(RampSlopeTest, EveryReachableHeightGivesOneReadableBlockOfTwoSegments) {
  for (float h : {40.0f, 310.0f, 350.0f, 360.0f, 1020.0f}) {
    LevelReadResult read = ReadLevelDescription(SlopeDescription(h));
    ASSERT_FALSE(read.error) << h << ": " << read.error->message;
    ASSERT_EQ(read.description.blocks.size(), 1u) << h;
    EXPECT_EQ(read.description.blocks[0].segments.size(), 2u) << h;
    EXPECT_FALSE(read.description.finish) << h;
  }
}

}  // namespace
}  // namespace yokus
