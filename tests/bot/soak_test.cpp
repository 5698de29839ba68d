// A short soak: three simulated minutes of the platform world under the autopilot. What the
// scene holds must not grow with the run: the platforms behind the car go, the ones ahead come.
#include <gtest/gtest.h>

#include <optional>

#include "bot/bot_run.h"
#include "session/scene_census.h"
#include "bot/soak.h"
#include "support/session_fixture.h"

namespace yokus {
namespace {

TEST(Soak, ThePlatformWorldHoldsAsManyObjectsAndBodiesAtMinuteThreeAsAtMinuteOne) {
  GameSession session(testing::HeadlessConfig());
  std::optional<SceneCensus> first, third;
  int runs = 0;
  SoakRuns(
      session, 6, 3,
      [&](int minute) {
        if (minute == 1) first = TakeCensus(session.engine());
        if (minute == 3) third = TakeCensus(session.engine());
      },
      [&](int, const BotResult&) { ++runs; });
  ASSERT_TRUE(first && third) << runs << " runs";
  // Two rows of ten platforms ahead at most, a chain being seven bodies: the count swings with
  // the kinds ahead (and a run started again starts with fewer), never by a row's worth.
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
