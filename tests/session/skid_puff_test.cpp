// Skid puffs in a real level: they start where the slipping wheel touches the road, turned
// along the car, not at the wheel's hub.
#include <gtest/gtest.h>

#include "platform/core/engine.h"
#include "support/session_fixture.h"
#include "vehicle/car_controller.h"

namespace yokus {
namespace {

TEST(SkidPuffs, StartOnTheRoadUnderTheSpinningWheel) {
  auto s = testing::StartLevel(0, 1);
  s->RunSeconds(1);
  s->HoldPedals(Pedal::Gas);
  int seen = 0;
  for (int frame = 0; frame < 90; ++frame) {
    s->RunFrames(1);
    SceneObject* wheel = s->engine().Find("Drive_Wheel");
    SceneObject* body = PlayerBody(s->engine());
    ASSERT_TRUE(wheel && body);
    for (SceneObject* puff : s->engine().FindAllNamed("ParticleToz(Clone)")) {
      ++seen;
      Vec3 p = puff->position();
      // Below the hub by about the wheel's radius, in the wheel's own plane.
      EXPECT_LT(p.y, wheel->position().y - 0.25f);
      EXPECT_GT(p.y, wheel->position().y - 1.0f);
      EXPECT_NEAR(p.z, wheel->position().z, 0.01f);
      EXPECT_NEAR(puff->rotation(), body->rotation(), 5);
    }
  }
  EXPECT_GT(seen, 0) << "gas from rest spins the wheel and throws dust";
}

}  // namespace
}  // namespace yokus
