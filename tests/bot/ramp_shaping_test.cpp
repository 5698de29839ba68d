#include "bot/ramp_shaping.h"

#include <gtest/gtest.h>

#include "bot/bot_run.h"
#include "support/session_fixture.h"

namespace yokus {
namespace {

TEST(RampShapingTest, TouchDownSkipsHopsShortOfTheLanding) {
  // A hop on the ramp at x = 3, the jump from x = 5 coming down at x = 9.
  std::vector<Vec3> trail = {{0, 0, 0}, {2, 0, 1}, {3, 0, 0}, {5, 0, 1}, {7, 0, 1}, {9, 0, 0}, {10, 0, 0}};
  EXPECT_EQ(TouchDownX(trail, 0), 3.0f);
  EXPECT_EQ(TouchDownX(trail, 4), 9.0f);
  EXPECT_FALSE(TouchDownX(trail, 9.5f));
}

TEST(RampShapingTest, ChoosesInsideTheWindowThenWithoutRunUpThenNearest) {
  LandingRoad road{150, 160, 200};
  auto jump = [](float x, bool runUp) {
    JumpChoice j{20, x, std::abs(x - 155), std::nullopt};
    if (runUp) j.runUpFrom = 4;
    return j;
  };
  struct Case {
    const char* what;
    std::vector<JumpChoice> shapes;
    int chosen;
  };
  const Case cases[] = {
      {"none lands", {JumpChoice{}, JumpChoice{}}, -1},
      {"inside beats outside", {jump(165, false), jump(150, false)}, 1},
      {"no run-up beats a better run-up", {jump(155, true), jump(158, false)}, 1},
      {"inside with run-up beats outside without", {jump(170, false), jump(157, true)}, 1},
      {"nearest the middle", {jump(151, false), jump(156, false), jump(154, false)}, 1},
      {"outside only: the nearest", {JumpChoice{}, jump(130, false), jump(175, false)}, 2},
  };
  for (const Case& c : cases) EXPECT_EQ(ChooseShape(c.shapes, road), c.chosen) << c.what;
}

TEST(RampShapingTest, SpinnersAreThePropsTurningInPlace) {
  auto box = [](Vec2 centre, float rotation) {
    PropBox p;
    p.centre = centre;
    p.halfSize = {3, 4};
    p.rotation = rotation;
    return p;
  };
  std::vector<PropBox> first = {box({0, 0}, 0), box({10, 0}, 0), box({20, 0}, 0), box({30, 0}, 359.9f)};
  // Still; turning in place; falling over (moves and turns); turning across 0 degrees.
  std::vector<PropBox> now = {box({0, 0}, 0), box({10, 0}, 2), box({20.5f, -0.3f}, 5), box({30, 0}, 0.2f)};
  std::vector<Disc> discs = Spinners(first, now);
  ASSERT_EQ(discs.size(), 2u);
  EXPECT_EQ(discs[0].centre.x, 10);
  EXPECT_EQ(discs[1].centre.x, 30);
  EXPECT_GT(discs[0].radius, 5.0f);                // the whole half diagonal, and room
  EXPECT_TRUE(Spinners(first, {now[0]}).empty());  // not the same props
}

TEST(RampShapingTest, DiscCrossesTheBoxesItReaches) {
  Disc d{{0, 0}, 5};
  EXPECT_TRUE(d.Crosses({-1, -1}, {1, 1}));     // around the centre
  EXPECT_TRUE(d.Crosses({3, 3}, {6, 6}));       // corner inside
  EXPECT_FALSE(d.Crosses({4, 4}, {6, 6}));      // corner outside the round
  EXPECT_FALSE(d.Crosses({-2, 5.5f}, {2, 7}));  // above
}

TEST(RampShapingTest, PushSlowsToRestShortOfTheEdge) {
  const float edge = 200;
  EXPECT_FLOAT_EQ(PushSpeed(150, 3, edge), 3);
  float near = PushSpeed(196, 3, edge);
  EXPECT_LT(near, 3);
  EXPECT_GT(near, 0);
  // At the stopping point and past it the car holds still (or backs off), never creeps on.
  EXPECT_LT(PushSpeed(197, 3, edge), 0);
  EXPECT_LT(PushSpeed(199, 3, edge), 0);
}

// The bot used to start with the ramp as built and fly over the parked car into the void.
// These need every part: a plain jump, a run-up under spinning slabs, standing slabs pushed
// along at a walk, a braked car under a hanging slab.
TEST(RampShapingTest, TheBotShapesTheRampAndPushesTheCarOff) {
  for (int level : {1, 5, 6, 9}) {
    auto s = testing::StartLevel(2, level);
    BotResult r = RunBot(*s, BotLimits{});
    EXPECT_EQ(r.state, "won") << FormatBotResult(r);
  }
}

}  // namespace
}  // namespace yokus
