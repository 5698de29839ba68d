/*
 * Calls the car's rule functions directly, with no engine or frames to set up. The drive case
 * chosen from the input, speed and ground contact is passed on to the gravity rule, so a wrong
 * case can fail a row twice. Skids and object names are checked on their own. Rows sit close to
 * both sides of a bound, so a changed limit or comparison shows up here.
 */
#include <gtest/gtest.h>

#include "vehicle/car_controller.h"
#include "vehicle/ground_contact.h"

namespace yokus {
namespace {

TEST(CarRules, InputCasesAtTheSpeedBounds) {
  struct Case {
    float axis, hori, speed;
    bool grounded;
    DriveCase expected;
    float gravity;
  } cases[] = {
      {0, 1, -3.0f, true, DriveCase::Gas, 0.98f},      // exactly -3: normal gravity
      {0, 1, -3.01f, true, DriveCase::Gas, 2.0f},      // rolling back while giving gas
      {0, -1, 3.0f, true, DriveCase::Reverse, 0.98f},  // exactly 3 drives backwards
      {0, -1, 3.01f, true, DriveCase::Braking, 2.0f},
      {0, -1, 10, false, DriveCase::Reverse, 0.98f},  // in the air brake is reverse drive
      {1, -1, 10, true, DriveCase::Gas, 0.98f},       // gas is tested first
      {-1, 0, 0, true, DriveCase::Reverse, 0.98f},
      {0, 0, 5, true, DriveCase::None, 0.98f},
  };
  for (const Case& c : cases) {
    DriveCase got = ChooseDriveCase(c.axis, c.hori, c.speed, c.grounded);
    EXPECT_EQ(got, c.expected) << c.axis << " " << c.hori << " " << c.speed;
    EXPECT_FLOAT_EQ(GravityFor(got, c.speed), c.gravity);
  }
}

// The spin needed depends on speed: with gas at -3, 999 gives no spray and 1001 does, while at
// -3.5 a spin of 2 is enough. An empty result means no spray, and its hiz and aci columns are not
// read.
TEST(CarRules, SkidTableRows) {
  struct Case {
    bool gas, brake;
    float speed, spin;
    bool sprays;
    float hiz, aci;
  } cases[] = {
      {true, false, -3, 1001, true, 12, -135},   {true, false, -3, 999, false, 0, 0},
      {true, false, -3.5f, 2, true, 0.5f, -185}, {true, false, 25, 5000, false, 0, 0},
      {false, true, 10, 2, true, 0.5f, -15},     {false, true, 3, 1001, true, 14, -45},
      {false, true, 31, 50, false, 0, 0},        {true, true, 10, 2, false, 0, 0},  // gas held wins: no brake row
      {false, false, 10, 5000, false, 0, 0},
  };
  for (const Case& c : cases) {
    auto got = SkidFor(c.gas, c.brake, c.speed, c.spin);
    ASSERT_EQ(got.has_value(), c.sprays) << c.speed << " " << c.spin;
    if (got) {
      EXPECT_FLOAT_EQ(got->hiz, c.hiz);
      EXPECT_FLOAT_EQ(got->aci, c.aci);
    }
  }
}

// Drivable is asked with the full name, hazard with its NamePrefix, so "TestKutu_-1" must match
// like "TestKutu". The bitisalani rows are ground that is no hazard.
TEST(CarRules, GroundAndHazardNames) {
  struct Case {
    const char* name;
    bool drivable, hazard;
  } cases[] = {
      {"MeshPieceFizikyakup", true, true},
      {"TestKutu_-1", true, true},
      {"TestKutu", true, true},
      {"AltSabit_3", true, true},
      {"zincir_-1", true, true},
      {"bitisalani", true, false},
      {"bitisalani1", true, false},
      {"Car1(Clone)", false, false},
      {"teker(Clone)", false, false},
      {"SabitParca_-1", false, false},
      {"UstFizikTekerPatlama", false, false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(IsDrivable(c.name), c.drivable) << c.name;
    EXPECT_EQ(IsHeadHazard(NamePrefix(c.name)), c.hazard) << c.name;
  }
}

}  // namespace
}  // namespace yokus
