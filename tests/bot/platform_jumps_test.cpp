// The platform world's jumps, worked out from the row's table.
#include "bot/plan/platform_jumps.h"

#include <gtest/gtest.h>

#include <cmath>

#include "level/platform_row.h"
#include "worlds/prop_rules.h"

namespace yokus {
namespace {

constexpr float kG = 9.81f * 0.98f;

TEST(PlatformJumps, SpansFollowTheRowTable) {
  struct Case {
    int n;
    float middle, height;
  };
  // The first row from x = 50 at height 60, the second from 250; the first drop at 100, the
  // first two-unit drop at 200, with the spacing of each tier.
  const Case cases[] = {{0, 50, 60},     {9, 230, 60},     {10, 250, 60},    {99, 2030, 60},
                        {100, 2050, 59}, {199, 4129, -40}, {200, 4150, -42}, {300, 6350, -245}};
  for (const Case& c : cases) {
    PlatformSpan s = PlatformSpanOf(c.n);
    EXPECT_FLOAT_EQ((s.left + s.right) / 2, c.middle) << c.n;
    EXPECT_NEAR(s.right - s.left, 18.6f, 1e-3f) << c.n;
    EXPECT_NEAR(s.top, c.height + 0.975f, 1e-3f) << c.n;
  }
}

TEST(PlatformJumps, AnXBelongsToTheSlabOverItOrTheOneBeforeItsGap) {
  for (int n : {0, 1, 57, 99, 100, 101, 250, 1234}) {
    PlatformSpan s = PlatformSpanOf(n);
    EXPECT_EQ(PlatformAtX(s.left + 0.1f), n);
    EXPECT_EQ(PlatformAtX(s.right - 0.1f), n);
    EXPECT_EQ(PlatformAtX(s.right + 0.5f), n);  // in the gap after it
    EXPECT_EQ(PlatformAtX(PlatformSpanOf(n + 1).left + 0.1f), n + 1);
  }
  EXPECT_EQ(PlatformAtX(-100), 0);
}

TEST(PlatformJumps, ATurningBoxIsForeseenFrameByFrame) {
  // The box as its component turns it: the turn grows, then the box turns by it.
  const float dt = 1.0f / 60.0f, speed = 0.01f;
  float angle = 12, turn = 0.05f;
  const float foreseen = SpinnerAngleAfter(angle, turn, speed, dt, 600);
  for (int i = 0; i < 600; ++i) {
    turn = SpinnerAngle(turn, speed, dt);
    angle += turn;
  }
  EXPECT_NEAR(foreseen, angle, 1e-2f);
  EXPECT_FLOAT_EQ(TiltFromFlat(185), 5);
  EXPECT_FLOAT_EQ(TiltFromFlat(-170), 10);
  EXPECT_FLOAT_EQ(TiltFromFlat(90), 90);
}

TEST(PlatformJumps, AJumpWindowLandsTheCarOnTheNextSlab) {
  // Tier 600: 26 apart, 8 lower each.
  const int n = 650;
  auto w = JumpWindow(PlatformSpanOf(n), PlatformSpanOf(n + 1), kG, 2);
  ASSERT_TRUE(w);
  EXPECT_NEAR(w->seconds, std::sqrt(2 * 8 / kG), 1e-3f);
  EXPECT_TRUE(LandsOn(n, n + 1, (w->low + w->high) / 2, kG, 2));
  EXPECT_FALSE(LandsOn(n, n + 1, w->high + 1, kG, 2));  // overshoots the slab's end
  EXPECT_FALSE(LandsOn(n, n + 1, w->low - 1, kG, 2));   // short of it
  // On the flat first tier there is nothing to jump: the car rolls across the gaps.
  EXPECT_FALSE(JumpWindow(PlatformSpanOf(20), PlatformSpanOf(21), kG, 2));
}

TEST(PlatformJumps, ATurningBoxIsCrossedWhileItsNearEndLeansALittleDown) {
  const float dt = 1.0f / 60.0f;
  // Still (no turn): crossable only a little past flat, near end down.
  EXPECT_TRUE(CrossableSpinner(5, 0, 0, dt, 1, 20));
  EXPECT_TRUE(CrossableSpinner(185, 0, 0, dt, 1, 20));
  EXPECT_FALSE(CrossableSpinner(60, 0, 0, dt, 1, 20));   // a steep ramp
  EXPECT_FALSE(CrossableSpinner(179, 0, 0, dt, 1, 20));  // its near end up: a step
  // Turning fast, it leans too far before the car is across.
  EXPECT_FALSE(CrossableSpinner(5, 0.6f, 0, dt, 0, 10));
}

TEST(PlatformJumps, WhereTheRowStepsDownABoxMayBeMetWithItsNearEndALittleUp) {
  const float dt = 1.0f / 60.0f;
  const CrossingLeans stepped{-4, 8, 12};
  struct Case {
    float angle;
    bool level, stepped;
  };
  // Standing still: its near end 3 degrees up is a step on the level, a slope down from the
  // slab a metre higher; 10 degrees down is too steep where the leans are kept small.
  const Case cases[] = {{5, true, true},     {177, false, true}, {-3, false, true},
                        {174, false, false}, {10, true, false},  {0.5f, false, true}};
  for (const Case& c : cases) {
    EXPECT_EQ(CrossableSpinner(c.angle, 0, 0, dt, 1, 20), c.level) << c.angle;
    EXPECT_EQ(CrossableSpinner(c.angle, 0, 0, dt, 1, 20, stepped), c.stepped) << c.angle;
  }
  EXPECT_FLOAT_EQ(SignedLean(177), -3);
  EXPECT_FLOAT_EQ(SignedLean(12), 12);
}

TEST(PlatformJumps, AHopOffARampFollowsTheCarsFlight) {
  EXPECT_NEAR(HopLength(10, 0, 0, kG), 0, 1e-4f);
  EXPECT_NEAR(HopLength(10, 30, 0, kG), 100 * std::sin(60 * 3.14159265f / 180) / kG, 1e-2f);
  EXPECT_GT(HopLength(10, 30, 2, kG), HopLength(10, 30, 0, kG));
  PlatformSpan s = PlatformSpanOf(40);
  EXPECT_TRUE(RoomToLand((s.left + s.right) / 2, 2));
  EXPECT_FALSE(RoomToLand(s.right - 1, 2));
  EXPECT_FALSE(RoomToLand(s.right + 0.7f, 2));  // in the gap
}

TEST(PlatformJumps, TheSpeedAtAnEdgeIsWhatTheSlabLeftAllows) {
  struct Case {
    float speed, distance, low, high;
  };
  // Speeding up at 6 and braking at 8 over what is left, never past the top speed (one above it
  // only brakes); a car that can stop has 0 as its lowest.
  const Case cases[] = {{0, 12, 0, 12},
                        {10, 0, 10, 10},
                        {20, 9, std::sqrt(256.0f), std::sqrt(508.0f)},
                        {10, 50, 0, std::sqrt(700.0f)},
                        {40, 20, std::sqrt(1280.0f), std::sqrt(1280.0f)},
                        {-3, 12, 0, 12}};
  for (const Case& c : cases) {
    SpeedRange r = ReachableSpeeds(c.speed, c.distance, 6, 8, 30);
    EXPECT_NEAR(r.low, c.low, 1e-3f) << c.speed << " over " << c.distance;
    EXPECT_NEAR(r.high, c.high, 1e-3f) << c.speed << " over " << c.distance;
  }
}

TEST(PlatformJumps, TheCarFliesFromTheLastPlatformOfTheMetreDrops) {
  struct Case {
    int n, ahead, first;
  };
  // Level to platform 100, a metre down each to 199, two from there; none within reach is -1.
  const Case cases[] = {{0, 4, -1},   {96, 4, -1},   {150, 4, -1},  {195, 4, 199},
                        {195, 3, -1}, {199, 0, 199}, {200, 4, 200}, {350, 1, 350}};
  for (const Case& c : cases) EXPECT_EQ(FirstJumpedFrom(c.n, c.ahead), c.first) << c.n << " +" << c.ahead;
  EXPECT_FALSE(JumpedFrom(99));
  EXPECT_FALSE(JumpedFrom(198));
  EXPECT_TRUE(JumpedFrom(199));
}

TEST(PlatformJumps, ACarSlowsInTimeForWhatComesNext) {
  struct Case {
    float distance, arrival, most;
  };
  // Braking at 8; at or past the point, the arrival itself.
  const Case cases[] = {{0, 12, 12}, {-3, 12, 12}, {9, 0, 12}, {24, 18, std::sqrt(708.0f)}};
  for (const Case& c : cases) EXPECT_NEAR(SlowingSpeed(c.distance, c.arrival, 8), c.most, 1e-3f) << c.distance;
}

TEST(PlatformJumps, ASpeedBringsTheCarDownWhereItIsWanted) {
  // Tier 200: 2 m lower each, a chain's block about as low as the slab after it.
  const PlatformSpan from = PlatformSpanOf(250), to = PlatformSpanOf(251);
  auto v = SpeedToComeDownAt(from, to.left + 7.5f, to.top, kG);
  ASSERT_TRUE(v);
  const float seconds = std::sqrt(2 * (from.top - to.top) / kG);
  EXPECT_NEAR(from.right + *v * seconds, to.left + 7.5f, 1e-3f);
  EXPECT_FALSE(SpeedToComeDownAt(from, to.left + 7.5f, from.top + 1, kG));  // not below it
  EXPECT_FALSE(SpeedToComeDownAt(from, from.right - 1, to.top, kG));        // behind the edge
}

TEST(PlatformJumps, AFallingWheelMeetsALeaningTopWhereTheirLinesCross) {
  struct Case {
    float lean, speed;
  };
  // From an edge at x 0, 2 above a top through (12, 0): flat, its far end up, its far end down.
  for (const Case& c : {Case{0, 12}, Case{10, 12}, Case{-10, 12}, Case{5, 30}}) {
    auto x = TouchDownX(0, 2, c.speed, 12, 0, c.lean, kG);
    ASSERT_TRUE(x) << c.lean;
    const float t = *x / c.speed;
    const float wheel = 2 - 0.5f * kG * t * t, top = (*x - 12) * std::tan(c.lean * 3.14159265f / 180);
    EXPECT_NEAR(wheel, top, 1e-2f) << c.lean;
  }
  // Flat, it comes down where the fall of 2 m takes it; with its far end up the top lies lower
  // short of its middle, and is met later.
  EXPECT_NEAR(*TouchDownX(0, 2, 12, 12, 0, 0, kG), 12 * std::sqrt(4 / kG), 1e-3f);
  EXPECT_GT(*TouchDownX(0, 2, 12, 12, 0, 10, kG), *TouchDownX(0, 2, 12, 12, 0, 0, kG));
  EXPECT_FALSE(TouchDownX(0, 2, 0, 12, 0, 0, kG));
}

}  // namespace
}  // namespace yokus
