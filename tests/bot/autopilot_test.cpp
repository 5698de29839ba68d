// The autopilot: its pedal rules, and whole levels it must win.
#include "bot/autopilot.h"

#include <gtest/gtest.h>

#include "bot/bot_run.h"
#include "platform/physics/rigidbody.h"
#include "support/session_fixture.h"
#include "vehicle/car_controller.h"

namespace yokus {
namespace {

TEST(Autopilot, AnglesWrapIntoAHalfTurnEitherWay) {
  EXPECT_FLOAT_EQ(WrapDegrees(190), -170);
  EXPECT_FLOAT_EQ(WrapDegrees(-190), 170);
  EXPECT_FLOAT_EQ(WrapDegrees(720 + 30), 30);
  EXPECT_FLOAT_EQ(WrapDegrees(-30), -30);
}

TEST(Autopilot, InTheAirGasLiftsTheNoseAndBrakeLowersIt) {
  struct Case {
    float rotation, angularVelocity, target;
    Pedal want;
  };
  const Case cases[] = {
      {10, 0, 0, Pedal::Brake},       // nose too high
      {-10, 0, 0, Pedal::Gas},        // nose too low
      {-0.5f, 120, 0, Pedal::Brake},  // still below, but turning up past the target this step
      {170, 0, -170, Pedal::Gas},     // the short way round is up
      {20, 0, 30, Pedal::Gas},        // landing on an upward slope
  };
  for (const Case& c : cases)
    EXPECT_EQ(AirPedal(c.rotation, c.angularVelocity, c.target, 1.0f / 60), c.want)
        << c.rotation << " toward " << c.target;
}

TEST(Autopilot, HoldsItsSpeedWithGasAndBrake) {
  EXPECT_EQ(SpeedPedal(5, 20), Pedal::Gas);
  EXPECT_EQ(SpeedPedal(20, 20), Pedal::None);
  EXPECT_EQ(SpeedPedal(25, 20), Pedal::Brake);
  // Slow, the brake pedal drives backwards; it still stops the car, and is let go at rest.
  EXPECT_EQ(SpeedPedal(2.9f, 0), Pedal::Brake);
  EXPECT_EQ(SpeedPedal(0.5f, 0), Pedal::None);
  EXPECT_EQ(SpeedPedal(-2, 0), Pedal::Gas);
}

BotResult Drive(int world, int level) {
  auto s = testing::StartLevel(world, level);
  return RunBot(*s, BotLimits{});
}

TEST(Autopilot, WinsTheFirstLevelOfTheCountryside) {
  BotResult r = Drive(0, 1);
  EXPECT_EQ(r.state, "won") << FormatBotResult(r);
  EXPECT_GT(r.distance, 200);
  EXPECT_LT(r.seconds, 60);
}

TEST(Autopilot, WinsTheFirstObstacleLevelOverItsPlank) {
  BotResult r = Drive(1, 1);
  EXPECT_EQ(r.state, "won") << FormatBotResult(r);
  EXPECT_GT(r.distance, 100);
}

// Levels the bot used to lose: staircases of planks (the car came down hard just short of a
// step's edge and went over it nose first), the ferry and the swinging planks.
TEST(Autopilot, WinsTheStaircaseFerryAndSwingingPlankLevels) {
  for (int level : {13, 16, 18, 20, 21}) {
    BotResult r = Drive(1, level);
    EXPECT_EQ(r.state, "won") << FormatBotResult(r);
  }
}

TEST(BotRun, ALineNamesTheLevelTheOutcomeItsCauseTimeAndDistance) {
  BotResult won{0, 1, "won", "", 21.34f, 243.06f};
  EXPECT_EQ(FormatBotResult(won), "world 0 level 1: won, 21.3 s, 243.1 m");
  BotResult head{1, 9, "failed", "head", 13.1f, 217.8f};
  EXPECT_EQ(FormatBotResult(head), "world 1 level 9: failed (head), 13.1 s, 217.8 m");
}

TEST(BotRun, AHeadOnTheRoadIsReportedAsTheCause) {
  auto s = testing::StartLevel(0, 1);
  s->RunSeconds(1);
  SceneObject* body = PlayerBody(s->engine());
  // On its roof just above the road.
  body->GetComponent<Rigidbody2D>()->MoveRotation(180);
  Vec3 p = body->position();
  body->set_position({p.x, p.y + 2.5f, 0});
  BotLimits limits;
  limits.seconds = 5;
  BotResult r = RunBot(*s, limits);
  EXPECT_EQ(r.state, "failed");
  EXPECT_EQ(r.cause, "head");
}

}  // namespace
}  // namespace yokus
