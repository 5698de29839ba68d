// How the autopilot paces the cargo car, over made-up ground.
#include "bot/cargo_pace.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "bot/road_view.h"
#include "support/polyline_terrain.h"

namespace yokus {
namespace {

using testing::Polyline;

TEST(CargoPace, TheSpeedsToTryRunFromThePaceDownToACrawl) {
  for (float pace : {12.0f, 4.0f, 1.5f}) {
    std::vector<float> speeds = CargoSpeedsToTry(pace);
    ASSERT_FALSE(speeds.empty());
    EXPECT_EQ(speeds.front(), pace);
    EXPECT_EQ(speeds.back(), 1.5f) << pace;
    for (size_t i = 1; i < speeds.size(); ++i) EXPECT_LT(speeds[i], speeds[i - 1]) << pace;
  }
}

TEST(CargoPace, TheRoadDecidesHowFastTheCargoCarGoes) {
  struct Case {
    const char* road;
    std::vector<Vec2> points;
    float pace;
    float expected;
  };
  const Case cases[] = {
      {"flat: the pace", {{-10, 0}, {200, 0}}, 8, 8},
      // The car flies off at every speed: slowest is best for the goods, not the one that
      // gets farthest, which is the fastest.
      {"a cliff ahead: a crawl", {{-10, 0}, {25, 0}, {25.1f, -30}, {200, -30}}, 8, 1.5f},
      // A climb too steep for the motor stalls every speed: the run at it gets farthest.
      {"a steep climb: the pace", {{-10, 0}, {10, 0}, {60, 45}, {200, 45}}, 8, 8},
  };
  for (const Case& c : cases) {
    CargoPlan plan = PlanCargoSpeed(Polyline(c.points), {0, 0, c.pace}, c.pace);
    EXPECT_FLOAT_EQ(plan.speed, c.expected) << c.road << ": " << plan.reason;
  }
}

TEST(CargoPace, ThePedalsHoldTheSpeedClosely) {
  struct Case {
    float speed, target, slope;
    Pedal expected;
  };
  const Case cases[] = {
      {1.0f, 3, 0, Pedal::Gas},
      {3.0f, 3, 0, Pedal::None},
      {3.4f, 3, 0, Pedal::None},
      {3.6f, 3, 0, Pedal::Brake},
      {8.0f, 3, -30, Pedal::Brake},
      // Down a steep slope the trailer pushes: no gas unless the car has all but stopped.
      {2.0f, 3, -20, Pedal::None},
      {1.0f, 3, -20, Pedal::Gas},
      {2.0f, 3, -5, Pedal::Gas},
  };
  for (const Case& c : cases)
    EXPECT_EQ(CargoPedal(c.speed, c.target, c.slope), c.expected) << c.speed << " " << c.target << " " << c.slope;
}

TEST(CargoPace, TheThrottleSpeedsUpGently) {
  // A point car on level road that gains 7 m/s each second under gas, asked for 12 from rest.
  CargoThrottle throttle;
  float speed = 0;
  constexpr float dt = 1.0f / 60;
  for (int frame = 0; frame < 3 * 60; ++frame) {
    Pedal p = throttle.Step(speed, 12, 0, dt);
    EXPECT_NE(p, Pedal::Brake) << frame;
    if (p == Pedal::Gas) speed += 7 * dt;
  }
  EXPECT_GT(speed, 4);
  EXPECT_LT(speed, 7.5f) << "about 2 m/s each second";
  // Sped up by a slope beyond the ramp, the car is not pulled back, only held to its target.
  EXPECT_NE(throttle.Step(11, 12, 0, dt), Pedal::Brake);
  EXPECT_EQ(throttle.Step(14, 12, 0, dt), Pedal::Brake);
  // Up a hill the gas stays down however slow the ramp.
  CargoThrottle climbing;
  EXPECT_EQ(climbing.Step(2.5f, 4, 30, dt), Pedal::Gas);
}

}  // namespace
}  // namespace yokus
