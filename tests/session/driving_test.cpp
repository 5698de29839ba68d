// Driving the real car on real levels, headless.
#include <gtest/gtest.h>

#include "platform/core/rendering.h"
#include "platform/physics/joints.h"
#include "platform/physics/physics_world.h"
#include "platform/physics/rigidbody.h"
#include "platform/render/camera_math.h"
#include "platform/store/store.h"
#include "play/yol_ciz.h"
#include "support/session_fixture.h"
#include "vehicle/car_controller.h"

namespace yokus {
namespace {

using testing::StartLevel;

// The component itself, for its speed and flags, as opposed to the session's own Car(), which
// gives position and state. It dereferences unchecked, so a level with a car must be running.
CarController& Car(GameSession& s) { return *PlayerBody(s.engine())->GetComponent<CarController>(); }
Rigidbody2D& BodyRb(GameSession& s) { return *PlayerBody(s.engine())->GetComponent<Rigidbody2D>(); }

TEST(Driving, GasCarriesTheCarAlongTheFirstLevel) {
  auto s = StartLevel(0, 1);
  s->RunSeconds(1);  // settle on the road
  float startX = s->Car().x;
  s->HoldPedals(Pedal::Gas);
  float passedAt = -1;
  // At most 300 steps of 0.1 seconds, 30 seconds in all. The -1 means not there yet, and the first
  // step beyond x = 250 ends the loop: passing it at i = 120 records 12 seconds.
  for (int i = 0; i < 30 * 10 && passedAt < 0; ++i) {
    s->RunSeconds(0.1f);
    if (s->Car().x > 250) passedAt = i * 0.1f;
  }
  EXPECT_GT(passedAt, 0) << "the car stopped at x=" << s->Car().x << " from " << startX;
  EXPECT_EQ(s->Car().state, "running");
}

TEST(Driving, BrakingAtSpeedLocksTheWheelsAndStopsTheCar) {
  auto s = StartLevel(0, 1);
  s->RunSeconds(1);
  s->HoldPedals(Pedal::Gas);
  s->RunSeconds(2.5f);
  // The car must be rolling here, because from a standstill the same pedal reverses instead of
  // locking the wheels.
  ASSERT_GT(Car(*s).speed, 8);
  s->HoldPedals(Pedal::Brake);
  // Short enough to look at the joints while the brake is still stopping the car, before it begins
  // to drive backwards.
  s->RunSeconds(0.2f);
  auto joints = PlayerBody(s->engine())->GetComponents<WheelJoint2D>();
  ASSERT_EQ(joints.size(), 2u);
  // A motor told to hold speed 0 with a large torque limit is what locks the wheel.
  EXPECT_EQ(joints[0]->motor().motorSpeed, 0);
  EXPECT_EQ(joints[0]->motor().maxMotorTorque, 10000);
  // It stops within about a second; held on, the brake then drives backwards.
  float slowest = 100;
  // Takes the smallest absolute speed of 20 samples over 2 seconds. The last sample alone would
  // not do, since by then the car may be gaining speed in reverse.
  for (int i = 0; i < 20; ++i) {
    s->RunSeconds(0.1f);
    slowest = std::min(slowest, std::abs(Car(*s).speed));
  }
  EXPECT_LT(slowest, 3.0f);
}

TEST(Driving, BrakeFromStandstillReverses) {
  auto s = StartLevel(0, 1);
  s->RunSeconds(1.5f);
  float x0 = s->Car().x;
  s->HoldPedals(Pedal::Brake);
  s->RunSeconds(2);
  EXPECT_LT(s->Car().x, x0 - 1);
  EXPECT_LT(Car(*s).speed, 0);
}

TEST(Driving, GasInTheAirTurnsTheNoseUp) {
  auto s = StartLevel(0, 1);
  s->RunSeconds(1);
  testing::LiftCar(*s, 15);  // well above the road
  s->RunFrames(2);
  // Guards the premise: with a wheel still on the ground the gas would drive the car instead of
  // turning it. The two frames above let isGrounded catch up with the lift.
  ASSERT_FALSE(Car(*s).isGrounded);
  float before = BodyRb(*s).rotation();
  s->HoldPedals(Pedal::Gas);
  s->RunSeconds(0.3f);
  EXPECT_TRUE(Car(*s).sagadon);
  // Angles grow counter-clockwise, so for a car facing towards larger x a growing rotation lifts
  // the nose.
  EXPECT_GT(BodyRb(*s).rotation(), before + 5);
}

TEST(Driving, HeadOnTheRoadFailsTheLevelOnce) {
  auto s = StartLevel(0, 1);
  s->RunSeconds(1);
  SceneObject* body = PlayerBody(s->engine());
  // Turn the car on its roof just above the road.
  BodyRb(*s).MoveRotation(180);
  Vec3 p = body->position();
  body->set_position({p.x, p.y + 2.5f, 0});
  int fails = 0;
  auto* y = FindYolCiz(s->engine());
  s->RunSeconds(1.5f);
  fails = y->outcome() == YolCiz::Outcome::Failed;
  EXPECT_EQ(fails, 1);
  EXPECT_EQ(s->Car().state, "failed");
}

TEST(Driving, NoGroundUnderTheBodyForThreeSecondsFailsOnce) {
  auto s = StartLevel(0, 1);
  s->RunSeconds(1);
  auto& cc = Car(*s);
  SceneObject* body = PlayerBody(s->engine());
  // Far out over nothing.
  body->set_position({-500, 80, 0});
  // The wheels go along, one unit under the body. Left behind, they would pull on their joints
  // across the whole distance and disturb the fall.
  for (auto* o : {body->parent()->FindChild("Drive_Wheel"), body->parent()->FindChild("Wheel_1")})
    o->set_position({-500, 79, 0});
  // The two checks bracket the three-second limit: still running after 2.5 seconds, failed after
  // 3.5.
  s->RunSeconds(2.5f);
  EXPECT_EQ(s->Car().state, "running");
  s->RunSeconds(1);
  EXPECT_EQ(s->Car().state, "failed");
  EXPECT_FALSE(cc.failedbirkez);
}

TEST(Driving, AWheelUnderTheRoadIsTornOff) {
  auto s = StartLevel(0, 1);
  s->RunSeconds(1);
  SceneObject* body = PlayerBody(s->engine());
  SceneObject* front = body->parent()->FindChild("Wheel_1");
  Vec3 p = front->position();
  front->set_position({p.x, p.y - 3.5f, 0});
  s->RunFrames(2);
  auto joints = body->GetComponents<WheelJoint2D>();
  // The car has two wheel joints to begin with, so one left means that only the sunken wheel was
  // torn off.
  EXPECT_EQ(joints.size(), 1u);
  EXPECT_TRUE(body->FindChild("Duman")->activeSelf());
}

TEST(Driving, TheArenaRunsHeavyWithTripleGravity) {
  auto s = StartLevel(4, 1);
  // Half a second lets the level set up the body before its mass and gravity are read.
  s->RunSeconds(0.5f);
  EXPECT_FLOAT_EQ(BodyRb(*s).mass(), 45);
  EXPECT_FLOAT_EQ(BodyRb(*s).gravityScale(), 3);
  EXPECT_NEAR(PlayerBody(s->engine())->position().x, 20, 1.0f);
}

TEST(Driving, TheFollowCameraKeepsTheCarAtItsFraming) {
  auto s = StartLevel(0, 1);
  s->HoldPedals(Pedal::Gas);
  s->RunSeconds(3);
  SceneObject* cam = s->engine().Find("Main Camera");
  CameraView view;
  // Only the position is copied from the camera object; the rest of the view keeps its defaults.
  // The result is a fraction of the screen, so 0.3 is three tenths of the width from the left
  // edge.
  view.position = cam->position();
  Vec2 at = WorldToViewport(view, 16.0f / 9.0f, PlayerBody(s->engine())->position());
  EXPECT_NEAR(at.x, 0.3f, 0.02f);
  EXPECT_NEAR(at.y, 0.5f, 0.02f);
}

}  // namespace
}  // namespace yokus
