// The arithmetic of the moving props.
#include "worlds/prop_rules.h"

#include <gtest/gtest.h>

namespace yokus {
namespace {

constexpr float kFrame = 1.0f / 60;

TEST(PropRulesTest, MoversTurnOnceMoreThanTenPastTheirStart) {
  const struct {
    float value;
    bool reversed;
    bool turned;  // the direction after the step
    float step;
  } cases[] = {
      {55, false, false, 2.5f},
      {60, false, false, 2.5f},
      {60.01f, false, true, -2.5f},
      {45, true, true, -2.5f},
      {40, true, true, -2.5f},
      {39.99f, true, false, 2.5f},
      // A mover beyond the far side keeps its way until it passes the near one.
      {30, false, false, 2.5f},
      {70, true, true, -2.5f},
  };
  for (const auto& c : cases) {
    // Start 50 gives limits 60 and 40. With speed 5 and dt 1 the step is 0.5 × 5 × 1 = 2.5, signed
    // by the direction after the turn: 60.01 going up turns and steps -2.5 in the same call, while
    // exactly 60 does not turn.
    Oscillation o = OscillationStep(c.value, 50, c.reversed, 5, 1);
    EXPECT_EQ(o.reversed, c.turned) << c.value;
    EXPECT_FLOAT_EQ(o.step, c.step) << c.value;
  }
}

TEST(PropRulesTest, AnUpDownMoverFromFiftySwingsJustPastFortyAndSixty) {
  float y = 50, lowest = 50, highest = 50;
  bool down = false;
  for (int frame = 0; frame < 60 * 60; ++frame) {
    // The returned direction is fed into the next call; without it the mover would forget its turn
    // once back inside the limits.
    Oscillation o = OscillationStep(y, 50, down, 5, kFrame);
    down = o.reversed;
    y += o.step;
    lowest = std::min(lowest, y);
    highest = std::max(highest, y);
  }
  float stepLength = 0.5f * 5 * kFrame;
  EXPECT_GT(highest, 60);
  EXPECT_LE(highest, 60 + 2 * stepLength);
  EXPECT_LT(lowest, 40);
  EXPECT_GE(lowest, 40 - 2 * stepLength);
}

TEST(PropRulesTest, TheSpinnerTurnsFasterAsTimePasses) {
  float aci = 0;
  aci = SpinnerAngle(aci, 0.01f, kFrame);
  EXPECT_LT(aci, 0.001f);  // the first frame hardly turns it
  // Each call adds 0.01 × dt, so 6000 frames build up 6000 × 0.01 / 60 = 1.
  for (int frame = 1; frame < 100 * 60; ++frame) aci = SpinnerAngle(aci, 0.01f, kFrame);
  EXPECT_NEAR(aci, 1.0f, 0.01f);  // about a degree a frame after 100 s
}

TEST(PropRulesTest, TheSpinnerAngleStartsAgainAt359) {
  EXPECT_FLOAT_EQ(SpinnerAngle(358.5f, 1, 0.25f), 358.75f);
  // From 359 on the result is 0 itself, without this frame's 0.25 added.
  EXPECT_EQ(SpinnerAngle(359, 1, 0.25f), 0);
  EXPECT_EQ(SpinnerAngle(400, 1, 0.25f), 0);
}

TEST(PropRulesTest, TheBannerWaitDoublesAfterEveryFlight) {
  int wait = kFirstBannerWait;
  const int expected[] = {15, 30, 60, 120, 240};
  for (int e : expected) {
    // Checked before it is doubled, so the first expected value is kFirstBannerWait itself.
    EXPECT_EQ(wait, e);
    wait = NextBannerWait(wait);
  }
}

TEST(PropRulesTest, TheBannerStartsJustRightOfTheScreenNineTenthsUp) {
  // Screens are scaled to a height of 720, and the start is 100 past the scaled width: 2560 × 720
  // / 1080 = 1706.67 gives 1806.67. The height is 0.9 × 720 = 648.
  const struct {
    Vec2 screen;
    Vec2 start;
  } cases[] = {{{1280, 720}, {1380, 648}},
               {{1920, 1080}, {1380, 648}},
               {{2560, 1080}, {1806.6667f, 648}},
               {{1024, 768}, {1060, 648}}};
  for (const auto& c : cases) {
    Vec2 s = BannerStart(c.screen);
    EXPECT_NEAR(s.x, c.start.x, 0.01f) << c.screen.x << "x" << c.screen.y;
    EXPECT_EQ(s.y, c.start.y);
  }
}

TEST(PropRulesTest, DriftersReEnterAtTheOtherSideAndKeepTheirWay) {
  const struct {
    float x;
    bool left;
    float dt;
    Drift after;
  } cases[] = {
      {80.1f, false, kFrame, {-80, false, true}},
      {-80.05f, true, kFrame, {80, true, true}},
      {0, true, 2, {-1, true, false}},
      {0, false, 2, {1, false, false}},
      {79.99f, false, 0.01f, {79.995f, false, false}},
      {80, true, 1, {79.5f, true, false}},
  };
  for (const auto& c : cases) {
    // The step is half of speed × dt, so 2 seconds at speed 1 move 1 unit. A drifter past the edge
    // it is heading for lands exactly on the opposite edge with no step added; one at 80 heading
    // left just moves to 79.5.
    Drift d = DriftStep(c.x, c.left, 1, c.dt);
    EXPECT_NEAR(d.x, c.after.x, 1e-4f) << c.x;
    EXPECT_EQ(d.left, c.after.left) << c.x;
    EXPECT_EQ(d.wrapped, c.after.wrapped) << c.x;
  }
}

}  // namespace
}  // namespace yokus
