// How the car feels to a player on the flat start of the first level: a steady reverse, a
// start that keeps the wheels down, a car that rolls to a stop when let go, and a parking
// area that takes a car back after it rolled a little too far.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "platform/physics/rigidbody.h"
#include "platform/store/store.h"
#include "support/session_fixture.h"
#include "vehicle/car_controller.h"

namespace yokus {
namespace {

using testing::StartLevel;

CarController& Controller(GameSession& s) { return *PlayerBody(s.engine())->GetComponent<CarController>(); }
float Tilt(GameSession& s) { return std::abs(std::remainder(PlayerBody(s.engine())->rotation(), 360.0f)); }

struct FromRest {
  const char* name;
  Pedal pedal;
  float slowest, fastest;  // the speeds it must reach and must never pass
};

class PedalFromRest : public ::testing::TestWithParam<FromRest> {};

// Held five seconds from the start, as `--drive "brake 5"` and `--drive "gas 5"` do.
TEST_P(PedalFromRest, KeepsTheWheelsOnTheRoad) {
  const FromRest& c = GetParam();
  auto s = StartLevel(0, 1);
  s->HoldPedals(c.pedal);
  float steepest = 0, lowest = 0, highest = 0;
  for (int i = 0; i < 5 * 60; ++i) {
    s->RunFrames(1);
    if (i > 60) steepest = std::max(steepest, Tilt(*s));  // after the drop onto the road
    lowest = std::min(lowest, Controller(*s).speed);
    highest = std::max(highest, Controller(*s).speed);
  }
  EXPECT_EQ(s->Car().state, "running") << c.name;
  EXPECT_LT(steepest, 12) << c.name;
  float reached = c.slowest < 0 ? lowest : highest;
  EXPECT_GT(std::abs(reached), std::abs(c.slowest)) << c.name;
  EXPECT_LT(std::abs(reached), std::abs(c.fastest)) << c.name;
}

INSTANTIATE_TEST_SUITE_P(Start, PedalFromRest,
                         ::testing::Values(FromRest{"Reverse", Pedal::Brake, -8, -11},
                                           FromRest{"BothPedalsReverse", Pedal::Both, -8, -11},
                                           FromRest{"Gas", Pedal::Gas, 40, 60}),
                         [](const auto& i) { return std::string(i.param.name); });

TEST(CarFeel, LetGoTheCarRollsToAStop) {
  auto s = StartLevel(0, 1);
  s->HoldPedals(Pedal::Gas);
  s->RunSeconds(2);
  float released = Controller(*s).speed;
  ASSERT_GT(released, 15);
  s->HoldPedals(Pedal::None);
  s->RunSeconds(5);
  float after5 = Controller(*s).speed;
  EXPECT_LT(after5, released - 5);
  EXPECT_GT(after5, 0);
  s->RunSeconds(5);
  EXPECT_LT(std::abs(Controller(*s).speed), 2);
  float x = s->Car().x;
  s->RunSeconds(2);
  EXPECT_NEAR(s->Car().x, x, 0.5f);  // and stays at rest
}

TEST(CarFeel, RollingResistanceGrowsWithSpeed) {
  EXPECT_FLOAT_EQ(RollingTorque(32, 0.5f, 0), 32);
  EXPECT_FLOAT_EQ(RollingTorque(32, 0.5f, 20), 42);
  EXPECT_FLOAT_EQ(RollingTorque(32, 0.5f, -20), 42);  // backwards as forwards
}

// A person lets the car roll a little past the parking spot, then backs into it again.
TEST(CarFeel, ACarThatOverranTheParkingSpotCountsOnceBackedIn) {
  auto s = StartLevel(0, 1);
  s->RunSeconds(1);
  SceneObject* area = s->engine().FindIncludingInactive("ParkingArea");
  SceneObject* exit = area->FindChild("bitiscikis");
  ASSERT_TRUE(exit);
  const float exitX = exit->position().x - 0.6f, nose = 1.95f;
  // At about 8 units a second, until the nose is in the exit part.
  for (int i = 0; i < 60 * 60 && s->Car().x + nose < exitX + 0.5f; ++i) {
    s->HoldPedals(Controller(*s).speed < 7 ? Pedal::Gas : Pedal::None);
    s->RunFrames(1);
  }
  // Brake, and keep the pedal down until the car backs up at a walking pace.
  s->HoldPedals(Pedal::Brake);
  s->RunSeconds(0.3f);
  ASSERT_EQ(s->store().GetString("bitisdurum", ""), "aracdisarda") << "the car overran into the exit";
  for (int i = 0; i < 60 * 5 && Controller(*s).speed > -3; ++i) s->RunFrames(1);
  s->HoldPedals(Pedal::None);
  s->RunSeconds(6);
  EXPECT_EQ(s->Car().state, "won");
}

}  // namespace
}  // namespace yokus
