// A short soak: three simulated minutes of the platform world under the autopilot. What the
// scene holds must not grow with the run: the platforms behind the car go, the ones ahead come.
#include <gtest/gtest.h>

#include <optional>

#include "app/lib/bot_run.h"
#include "app/lib/scene_census.h"
#include "app/session_fixture.h"

namespace yokus {
namespace {

TEST(Soak, ThePlatformWorldHoldsAsManyObjectsAndBodiesAtMinuteThreeAsAtMinuteOne) {
  auto s = testing::StartLevel(6, 1);
  const int perMinute = static_cast<int>(60 / GameSession::kFrameSeconds + 0.5f);
  std::optional<SceneCensus> first, third;
  BotLimits limits;
  limits.seconds = 3 * 60;
  limits.afterFrame = [&](int frames) {
    if (frames == perMinute) first = TakeCensus(s->engine());
    if (frames == 3 * perMinute) third = TakeCensus(s->engine());
  };
  BotResult r = RunBot(*s, limits);
  ASSERT_TRUE(first && third) << FormatBotResult(r);
  // Two rows of ten platforms ahead at most, a chain being seven bodies: the count swings with
  // the kinds ahead, never by a row's worth of chains.
  EXPECT_LT(third->objects, first->objects + 40) << first->objects << " then " << third->objects;
  EXPECT_LT(third->bodies, first->bodies + 30) << first->bodies << " then " << third->bodies;
  EXPECT_GT(first->bodies, 5u);  // the car and the platforms under and ahead of it
}

TEST(Soak, TheTableRowNamesEveryCount) {
  EXPECT_EQ(SoakTableRow(3, {164, 20, 21, 2}, 17420, 0.25),
            "     3      164      20        21       2        17420     0.250");
}

}  // namespace
}  // namespace yokus
