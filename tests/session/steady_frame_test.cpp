// A steady frame of play allocates nothing: no scans that build lists, no strings made
// per frame, no containers that grow again. Steady: the car rolls along the road of
// world 0 level 1 after a run-up, nothing pressed, nothing spawned.
#include <gtest/gtest.h>

#include "bot/autopilot.h"
#include "support/counting_new.h"
#include "support/session_fixture.h"

namespace yokus {
namespace {

TEST(SteadyFrameTest, RollingAlongWorld0Level1AllocatesNothing) {
  auto session = testing::StartLevel(0, 1);
  session->HoldPedals(Pedal::Gas);
  session->RunFrames(150);  // the pedals answer after the start-up; the car gathers speed
  session->HoldPedals(Pedal::None);
  session->RunFrames(30);
  ASSERT_GT(ReadCar(session->engine()).velocity.x, 5) << "the car should be rolling";
  for (int frame = 0; frame < 60; ++frame) {
    uint64_t before = testing::AllocationCount();
    session->Frame(GameSession::kFrameSeconds);
    EXPECT_EQ(testing::AllocationCount() - before, 0u) << "frame " << frame;
  }
  EXPECT_EQ(session->engine().activeSceneName(), "Level0");
}

}  // namespace
}  // namespace yokus
