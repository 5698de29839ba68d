// The autopilot's look down the road, over made-up ground.
#include "bot/plan/path_check.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "bot/road_view.h"
#include "support/polyline_terrain.h"

namespace yokus {
namespace {

using testing::Polyline;

PathVerdict Drive(const Terrain& ground, float speed, float cruise, std::optional<float> stopX = {}) {
  SpeedProfile p;
  p.cruise = cruise;
  p.stopX = stopX;
  return CheckPath(ground, {0, 0, speed}, p, PathLimits{});
}

SpeedProfile Cruising(float cruise) {
  SpeedProfile p;
  p.cruise = cruise;
  return p;
}

TEST(PathCheck, AFlatRoadLetsEverySpeedThrough) {
  auto flat = Polyline({{-10, 0}, {200, 0}});
  for (float cruise : {6.0f, 24.0f, 46.0f}) {
    PathVerdict v = Drive(flat, cruise, cruise);
    EXPECT_TRUE(v.passes()) << cruise << ": " << TroubleName(v.trouble);
    EXPECT_FALSE(v.flies);
  }
}

TEST(PathCheck, StoppingIsTooLateFromTooFast) {
  // 20 a second needs 28.6 to stop at 7 a second squared: the wall at 30 comes first.
  auto wall = Polyline({{-10, 0}, {30, 0}, {30.2f, 20}, {60, 20}});
  EXPECT_EQ(Drive(wall, 20, 20, 25.0f).trouble, Trouble::Wall);
}

TEST(PathCheck, AnUprightWallStopsTheCarWhereItStands) {
  auto wall = Polyline({{-10, 0}, {30, 0}, {30.2f, 20}, {60, 20}});
  PathVerdict v = Drive(wall, 20, 20);
  EXPECT_EQ(v.trouble, Trouble::Wall);
  EXPECT_NEAR(v.troubleX, 30, 1);
}

TEST(PathCheck, StoppingBeforeTheEndWallGetsThrough) {
  auto wall = Polyline({{-10, 0}, {30, 0}, {30.2f, 20}, {60, 20}});
  PathVerdict v = Drive(wall, 15, 15, 25.0f);
  EXPECT_TRUE(v.passes()) << TroubleName(v.trouble) << " at " << v.troubleX;
  EXPECT_NEAR(v.reachedX, 25, 1.5f);
}

TEST(PathCheck, AClimbTooSteepStallsOrWalls) {
  // 60 degrees up for 10 units: more than the tyres can hold.
  auto steep = Polyline({{-10, 0}, {10, 0}, {16, 10.4f}, {60, 10.4f}});
  EXPECT_FALSE(Drive(steep, 10, 10).passes());
  // 20 degrees is an ordinary hill.
  auto hill = Polyline({{-10, 0}, {10, 0}, {40, 10.9f}, {80, 10.9f}});
  EXPECT_TRUE(Drive(hill, 15, 15).passes());
}

TEST(PathCheck, AGapNeedsARunUp) {
  // A kicker at 20° ends at x = 30; the far side starts at x = 45 with a wall down to a pit.
  auto gap = Polyline({{-10, 0}, {20, 0}, {30, 3.64f}, {30.01f, -40}, {44.99f, -40}, {45, 2}, {120, 2}});
  PathVerdict slow = Drive(gap, 8, 8);
  EXPECT_FALSE(slow.passes());
  EXPECT_TRUE(slow.flies);
  PathVerdict fast = Drive(gap, 26, 26);
  EXPECT_TRUE(fast.passes()) << TroubleName(fast.trouble) << " at " << fast.troubleX;
  // It leaves the ground on the kicker.
  EXPECT_GT(fast.takeOffX, 20);
  EXPECT_LT(fast.takeOffX, 31);
}

TEST(PathCheck, DrivingOffTheEndOfTheWorldIsTheVoid) {
  auto cliff = Polyline({{-10, 0}, {20, 0}});
  PathVerdict v = CheckPath(cliff, {0, 0, 20}, SpeedProfile{}, PathLimits{60, 10});
  EXPECT_EQ(v.trouble, Trouble::Void);
}

TEST(PathCheck, ADropFarTooDeepLandsHard) {
  auto drop = Polyline({{-10, 0}, {20, 0}, {20.01f, -60}, {200, -60}});
  PathVerdict v = CheckPath(drop, {0, 0, 20}, SpeedProfile{}, PathLimits{100, 10});
  EXPECT_EQ(v.trouble, Trouble::HardLanding);
}

TEST(PathCheck, APlankThatRisesOutOfTheWayIsWaitedFor) {
  // A block across the road, 20 to 22 and 5 high, that is gone after two seconds.
  Terrain gate{[](float x, float ceiling, float t) -> std::optional<float> {
                 float y = (x > 20 && x < 22 && t < 2) ? 5.0f : 0.0f;
                 return y <= ceiling ? y : 0.0f;
               },
               [](Vec2 low, Vec2 high, float t) {
                 bool block = t < 2 && low.x < 22 && high.x > 20 && low.y < 5;
                 return block || (low.y <= 0 && high.y >= 0);
               },
               {}};
  EXPECT_EQ(Drive(gate, 20, 20).trouble, Trouble::Wall);
  PathVerdict waiting = Drive(gate, 0, 6);
  EXPECT_TRUE(waiting.passes()) << TroubleName(waiting.trouble) << " at " << waiting.troubleX;
}

TEST(PathCheck, AStepOfAStaircaseMustLeaveRoomToSettleBeforeItsEdge) {
  // Steps of 7 down: the second, from 20 to 38, is where the car comes down first.
  auto stairs = Polyline({{-10, 0}, {20, 0}, {20.01f, -7}, {38, -7}, {38.01f, -14}, {200, -14}});
  struct Case {
    float speed;
    bool passes;
  };
  // 12 a second lands two metres short of the step's edge, springs still pressed; 6 lands
  // early on the step and rolls off it settled.
  for (Case c : {Case{12, false}, Case{6, true}}) {
    PathVerdict v = CheckPath(stairs, {0, 0, c.speed}, Cruising(c.speed), PathLimits{100, 10});
    EXPECT_EQ(v.passes(), c.passes) << c.speed << ": " << TroubleName(v.trouble) << " at " << v.troubleX;
    if (!c.passes) {
      EXPECT_EQ(v.trouble, Trouble::Edge);
    }
  }
}

TEST(PathCheck, WaitingNeedsGroundThatStaysAndHoldsTheCar) {
  // A road that tips about x = 0 (a turning plank), one that stays, and one that ends at
  // 3.5, where braking from 7.5 stops the car with its middle over the edge.
  Terrain turning{[](float x, float ceiling, float t) -> std::optional<float> {
                    if (x < -10 || x > 10) return std::nullopt;
                    float y = x * std::tan(0.2f * t);
                    return y <= ceiling ? std::optional<float>(y) : std::nullopt;
                  },
                  [](Vec2, Vec2, float) { return false; },
                  {}};
  auto still = Polyline({{-10, 0}, {10, 0}});
  auto ledge = Polyline({{-10, 0}, {3.5f, 0}, {3.51f, -7}, {40, -7}});
  struct Case {
    const Terrain* ground;
    float speed;
    Trouble trouble;
  };
  for (Case c : {Case{&turning, 0, Trouble::Moving}, Case{&still, 0, Trouble::None}, Case{&ledge, 7.5f, Trouble::Edge},
                 Case{&ledge, 4, Trouble::None}}) {
    PathVerdict v = Drive(*c.ground, c.speed, 0);
    EXPECT_EQ(v.trouble, c.trouble) << TroubleName(v.trouble) << " at " << v.troubleX << " from " << c.speed;
  }
}

TEST(PathCheck, AFlightThatSkimsAPlankCornerTipsOverIt) {
  // A plank from 20 to 30 whose top lies half a metre under the line of a flight from the
  // kerb at 0: the middle clears it, a wheel does not.
  auto skim = [](float top) {
    return Polyline({{-10, 0}, {2, 0}, {2.01f, -40}, {19.99f, -40}, {20, top}, {30, top}, {30.01f, -40}, {200, -40}});
  };
  PathLimits limits{100, 4};
  // Where a flight at 20 a second passes x = 29.
  std::vector<Vec3> trail;
  limits.trail = &trail;
  CheckPath(skim(-30), {0, 0, 20}, Cruising(20), limits);
  limits.trail = nullptr;
  float yAt29 = 0;
  for (const Vec3& p : trail)
    if (p.x <= 29) yAt29 = p.y;
  EXPECT_EQ(CheckPath(skim(yAt29 - 0.5f), {0, 0, 20}, Cruising(20), limits).trouble, Trouble::Edge);
  EXPECT_NE(CheckPath(skim(yAt29 - 3), {0, 0, 20}, Cruising(20), limits).trouble, Trouble::Edge);
}

}  // namespace
}  // namespace yokus
