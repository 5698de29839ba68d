// Short soaks: three simulated minutes of the platform world and of the arena under the
// autopilot. What the scene holds must not grow with the run: the platforms behind the car go,
// the ones ahead come; the wheels and hearts of the arena leave it.
#include "bot/soak.h"

#include <gtest/gtest.h>

#include <optional>

#include "bot/bot_run.h"
#include "play/ghost_track.h"
#include "session/scene_census.h"
#include "support/session_fixture.h"

namespace yokus {
namespace {

struct Minutes {
  std::optional<SceneCensus> first, third;
  int runs = 0;
  size_t firstRecordBytes = 0, thirdRecordBytes = 0;
};

// What the scene holds at minutes 1 and 3 of an autopilot soak of `world`.
Minutes SoakThreeMinutes(int world) {
  GameSession session(testing::HeadlessConfig());
  Minutes m;
  SoakRuns(
      session, world, 3,
      [&](int minute) {
        if (minute == 1) m.first = TakeCensus(session.engine()), m.firstRecordBytes = session.RunRecordBytes();
        if (minute == 3) m.third = TakeCensus(session.engine()), m.thirdRecordBytes = session.RunRecordBytes();
      },
      [&](int, const BotResult&) { ++m.runs; });
  return m;
}

TEST(Soak, ThePlatformWorldHoldsAsManyObjectsAndBodiesAtMinuteThreeAsAtMinuteOne) {
  auto [first, third, runs, firstRecord, thirdRecord] = SoakThreeMinutes(6);
  ASSERT_TRUE(first && third) << runs << " runs";
  // Two rows of ten platforms ahead at most, a chain being seven bodies: the count swings with
  // the kinds ahead (and a run started again starts with fewer), never by a row's worth.
  EXPECT_LT(third->objects, first->objects + 40) << first->objects << " then " << third->objects;
  EXPECT_LT(third->bodies, first->bodies + 30) << first->bodies << " then " << third->bodies;
  EXPECT_GT(first->bodies, 5u);  // the car and the platforms under and ahead of it
  // What the run does keep grows with it: a ghost pose every frame, and the pedals pressed
  // (a run started again starts its record anew).
  EXPECT_GE(firstRecord, 60 * 60 * sizeof(GhostFrame));
  if (runs == 1) {
    EXPECT_GE(thirdRecord, firstRecord + 2 * 60 * 60 * sizeof(GhostFrame));
  }
}

TEST(Soak, TheArenaHoldsAsManyBodiesAtMinuteThreeAsAtMinuteOne) {
  auto [first, third, runs, firstRecord, thirdRecord] = SoakThreeMinutes(4);
  ASSERT_TRUE(first && third) << runs << " runs";
  // Wheels and hearts come and go; a heart lost into the gap is gone too (it used to fall for
  // ever, some sixteen more bodies by minute 3).
  EXPECT_LT(third->bodies, first->bodies + 8) << first->bodies << " then " << third->bodies;
  EXPECT_EQ(runs, 1) << "the autopilot lasts the three minutes";
}

TEST(Soak, TheTableRowNamesEveryCount) {
  EXPECT_EQ(SoakTableRow(3, {164, 20, 21, 2}, {17420, 1250, 96}, 0.25),
            "     3      164      20        21       2        17420     1250         96     0.250");
}

}  // namespace
}  // namespace yokus
