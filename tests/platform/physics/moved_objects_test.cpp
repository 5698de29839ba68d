// Physics compares bodies with their objects only after an object it follows moved, and
// leaves sleeping bodies alone: a move by a script must still reach the body, asleep or not,
// and a ray must see a collider where its object now stands.
#include <box2d/box2d.h>
#include <gtest/gtest.h>

#include "platform/core/engine.h"
#include "platform/physics/colliders.h"
#include "platform/physics/physics_world.h"
#include "platform/physics/rigidbody.h"

namespace yokus {
namespace {

constexpr float kFrame = 1.0f / 60.0f;

TEST(MovedObjects, ARaySeesAStaticColliderWhereItsObjectNowStands) {
  Engine engine;
  auto* wall = engine.CreateObject("Wall");
  wall->AddComponent<BoxCollider2D>(Vec2{1, 1});
  engine.Frame(kFrame);
  EXPECT_TRUE(PhysicsOf(engine).Raycast({-5, 0}, {1, 0}, 10));
  wall->set_position({0, 20, 0});
  EXPECT_FALSE(PhysicsOf(engine).Raycast({-5, 0}, {1, 0}, 10));
  EXPECT_TRUE(PhysicsOf(engine).Raycast({-5, 20}, {1, 0}, 10));
}

// The parameter: whether the script moves the body's parent rather than the body itself.
class SleepingBody : public ::testing::TestWithParam<bool> {};

TEST_P(SleepingBody, FollowsAMoveByAScript) {
  Engine engine;
  auto* ground = engine.CreateObject("Ground");
  ground->AddComponent<EdgeCollider2D>()->set_points({{-40, 0}, {40, 0}});
  auto* holder = engine.CreateObject("Holder");
  auto* box = engine.CreateObject("Box", holder);
  box->set_position({0, 0.5f, 0});
  auto* rb = box->AddComponent<Rigidbody2D>();
  box->AddComponent<BoxCollider2D>(Vec2{1, 1});
  engine.RunFrames(240, kFrame);
  ASSERT_FALSE(rb->body()->IsAwake()) << "the box should have gone to sleep";
  Vec3 rest = box->position();

  if (GetParam()) holder->set_position({10, 0, 0});
  else box->set_position({rest.x + 10, rest.y, rest.z});
  engine.Frame(kFrame);
  EXPECT_NEAR(rb->position().x, rest.x + 10, 1e-3f);
  EXPECT_NEAR(box->position().x, rest.x + 10, 1e-3f);
}

INSTANTIATE_TEST_SUITE_P(Moves, SleepingBody, ::testing::Values(false, true),
                         [](const auto& i) { return i.param ? "Parent" : "Body"; });

}  // namespace
}  // namespace yokus
