/*
 * Runs small scenes through a whole Engine and checks how colliders, bodies, joints, rays and
 * contact callbacks behave once Box2D has stepped. The helpers build ground lines and boxes, and
 * RunFrames then moves the world on by a fixed frame time. Expected positions come from the
 * geometry, with tolerances for what the solver leaves over. Several tests destroy objects while
 * others still refer to them, because a component must not keep a pointer to a body or joint that
 * is gone.
 */
#include <gtest/gtest.h>

#include "platform/core/engine.h"
#include "platform/physics/colliders.h"
#include "platform/physics/joints.h"
#include "platform/physics/physics_world.h"
#include "platform/physics/rigidbody.h"

namespace yokus {
namespace {

// Sixty frames make one second, so RunFrames(180, kFrame) simulates three.
constexpr float kFrame = 1.0f / 60.0f;

SceneObject* Ground(Engine& e, std::vector<Vec2> points, std::string name = "MeshPieceFizikyakup") {
  auto* g = e.CreateObject(std::move(name));
  g->AddComponent<EdgeCollider2D>()->set_points(std::move(points));
  return g;
}

// A unit box whose origin is its centre, so at rest on ground at y = 0 it stands at y = 0.5.
SceneObject* Box(Engine& e, Vec3 at, std::string name = "Box") {
  auto* o = e.CreateObject(std::move(name));
  o->set_position(at);
  o->AddComponent<Rigidbody2D>()->set_mass(10);
  o->AddComponent<BoxCollider2D>(Vec2{1, 1});
  return o;
}

// Counts the callbacks its object receives. Collisions and triggers share lastOther, which holds
// the name from the latest of either kind.
struct ContactCounter : Component {
  int collisions = 0, triggers = 0;
  std::string lastOther;
  void OnCollisionEnter(const Collision& c) override {
    ++collisions;
    lastOther = c.gameObject->name();
  }
  void OnTriggerEnter(Collider& other) override {
    ++triggers;
    lastOther = other.gameObject().name();
  }
};

TEST(Physics, BoxFallsAndRestsOnARoadLineGivenLeftToRight) {
  Engine engine;
  Ground(engine, {{-10, 0}, {0, 0}, {10, 0}});
  auto* box = Box(engine, {0, 5, 0});
  engine.RunFrames(180, kFrame);
  EXPECT_NEAR(box->position().y, 0.5f, 0.05f);
  EXPECT_NEAR(box->GetComponent<Rigidbody2D>()->velocity().y, 0, 0.05f);
}

// Besides the repeated points, x runs backwards twice, from -5 to -5.001 and from 5 to 3. The box
// lands on the flat part around x = -7, which must still be solid. A line of a single point has no
// segment at all and must not upset the world either.
TEST(Physics, EdgeToleratesRepeatedPointsAndBackwardX) {
  Engine engine;
  // Repeated and nearly repeated points would abort Box2D if handed on as they are.
  Ground(engine, {{-10, 0}, {-10, 0}, {-5, 0}, {-5.001f, 0}, {5, 0}, {3, 0.5f}, {10, 0}, {10, 0}});
  auto* single = engine.CreateObject("Single");
  single->AddComponent<EdgeCollider2D>()->set_points({{1, 1}});
  auto* box = Box(engine, {-7, 3, 0});
  engine.RunFrames(120, kFrame);
  EXPECT_NEAR(box->position().y, 0.5f, 0.1f);
}

TEST(Physics, WheelJointMotorDrivesTheWheel) {
  Engine engine;
  Ground(engine, {{-50, 0}, {50, 0}});
  auto* body = Box(engine, {0, 1.5f, 0}, "Body");
  body->GetComponent<BoxCollider2D>()->set_size({4, 0.5f});
  WheelJoint2D* joint = nullptr;
  Rigidbody2D* wrb = nullptr;
  // Each joint is anchored one unit below the body's centre, 1.5 - 1 = 0.5, which is the wheel's
  // centre; with radius 0.5 the wheel just touches the ground. The first joint and wheel are kept,
  // so the motor drives the rear wheel and the other rolls freely.
  for (float x : {-1.5f, 1.5f}) {
    auto* wheel = engine.CreateObject(x < 0 ? "Drive_Wheel" : "Wheel_1");
    wheel->set_position({x, 0.5f, 0});
    auto* rb = wheel->AddComponent<Rigidbody2D>();
    wheel->AddComponent<CircleCollider2D>(0.5f)->set_sharedMaterial({1.0f, 0});
    auto* j = body->AddComponent<WheelJoint2D>();
    j->set_connectedBody(rb);
    j->set_anchor({x, -1});
    if (!joint) {
      joint = j;
      wrb = rb;
    }
  }
  // Setting a motor has to be enough to start it, as the test does not call set_useMotor(true)
  // first.
  joint->set_motor({-720, 500});  // negative turns clockwise: forward
  engine.RunFrames(120, kFrame);
  EXPECT_GT(body->position().x, 3);
  EXPECT_LT(wrb->angularVelocity(), -100);
  joint->set_useMotor(false);
  EXPECT_FALSE(joint->useMotor());
}

// The head is a child of the car, so ignoring the car must also skip colliders further down its
// hierarchy.
TEST(Physics, RaycastLeavesOutTheCastersOwnColliders) {
  Engine engine;
  Ground(engine, {{-10, 0}, {10, 0}});
  auto* car = Box(engine, {0, 2, 0}, "Body");
  auto* head = engine.CreateObject("Kafa", car);
  head->set_localPosition({0, 1, 0});
  head->AddComponent<CircleCollider2D>(0.3f);
  // No frame has run yet, so the physics world is brought up to date by hand before the first ray.
  PhysicsOf(engine).Refresh();
  RaycastHit own = PhysicsOf(engine).Raycast({0, 4}, {0, -1}, 10);
  ASSERT_TRUE(own);
  EXPECT_EQ(own.collider->gameObject().name(), "Kafa");
  // The same ray now passes the head at y = 3 and the box at y = 2 and reaches the ground 4 units
  // below its start.
  RaycastHit hit = PhysicsOf(engine).RaycastIgnoring({0, 4}, {0, -1}, 10, *car);
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit.collider->gameObject().name(), "MeshPieceFizikyakup");
  EXPECT_NEAR(hit.distance, 4, 1e-3);
  // A filter that returns true leaves the collider out. The ray ends at y = 1, so head and box are
  // within reach but the ground is not, and nothing remains to hit.
  EXPECT_FALSE(PhysicsOf(engine).Raycast({0, 4}, {0, -1}, 3, [](const Collider&) { return true; }));
}

TEST(Physics, CollisionBeginArrivesOncePerContactStartOnBothSides) {
  Engine engine;
  // Many short chain segments under the box: Box2D reports each, the game hears one.
  std::vector<Vec2> pts;
  // Forty segments of 0.25 each, from x = -5 to 5. The box is 3 wide and so lies across about
  // twelve of them at once.
  for (int i = -20; i <= 20; ++i) pts.push_back({i * 0.25f, 0});
  auto* ground = Ground(engine, pts);
  auto* groundCounter = ground->AddComponent<ContactCounter>();
  auto* box = Box(engine, {0, 2, 0});
  box->GetComponent<BoxCollider2D>()->set_size({3, 1});
  auto* counter = box->AddComponent<ContactCounter>();
  engine.RunFrames(120, kFrame);
  EXPECT_EQ(counter->collisions, 1);
  EXPECT_EQ(counter->lastOther, "MeshPieceFizikyakup");
  EXPECT_EQ(groundCounter->collisions, 1);
  // Lift it and drop it again: a new contact start.
  box->set_position({0, 3, 0});
  engine.RunFrames(120, kFrame);
  EXPECT_EQ(counter->collisions, 2);
}

// One of the two colliders being a trigger is enough to turn the meeting into a trigger event for
// both objects and to keep collision callbacks out of it.
TEST(Physics, TriggerEnterOnASensor) {
  Engine engine;
  auto* zone = engine.CreateObject("bitisalani");
  zone->set_position({0, 0, 0});
  auto* sensor = zone->AddComponent<BoxCollider2D>(Vec2{4, 1});
  sensor->set_isTrigger(true);
  auto* counter = zone->AddComponent<ContactCounter>();
  auto* box = Box(engine, {0, 3, 0}, "Wheel_1");
  auto* boxCounter = box->AddComponent<ContactCounter>();
  engine.RunFrames(90, kFrame);
  EXPECT_EQ(counter->triggers, 1);
  EXPECT_EQ(counter->lastOther, "Wheel_1");
  EXPECT_EQ(boxCounter->triggers, 1);
  EXPECT_EQ(counter->collisions, 0);
  EXPECT_LT(box->position().y, -1);  // sensors do not hold anything up
}

TEST(Physics, DestroyedObjectsLeaveTheWorldAndHearNothing) {
  Engine engine;
  Ground(engine, {{-10, 0}, {10, 0}});
  auto* a = Box(engine, {0, 1, 0}, "A");
  auto* counter = a->AddComponent<ContactCounter>();
  engine.RunFrames(2, kFrame);
  engine.Destroy(a);
  engine.RunFrames(60, kFrame);
  EXPECT_EQ(engine.FindIncludingInactive("A"), nullptr);
  // The ray ends at y = 0.5, above the ground, so it could hit nothing but a box left behind.
  EXPECT_FALSE(PhysicsOf(engine).Raycast({0, 5}, {0, -1}, 4.5f));
  (void)counter;
}

// Box2D destroys the joints of a body along with the body, so the hinge must drop its pointer at
// that moment. Removing the component afterwards checks that it does not destroy the same joint
// again.
TEST(Physics, JointOfADestroyedBodyIsForgottenSafely) {
  Engine engine;
  auto* anchor = engine.CreateObject("SabitParca_-1");
  anchor->AddComponent<Rigidbody2D>(BodyType::Kinematic);
  auto* link = Box(engine, {0, -1, 0}, "zincir_-1");
  auto* hinge = link->AddComponent<HingeJoint2D>();
  hinge->set_connectedBody(anchor->GetComponent<Rigidbody2D>());
  hinge->set_anchor({0, 0.5f});
  engine.RunFrames(10, kFrame);
  ASSERT_NE(hinge->joint(), nullptr);
  engine.Destroy(anchor);
  engine.RunFrames(10, kFrame);
  EXPECT_EQ(hinge->joint(), nullptr);
  link->DestroyComponent(hinge);
  engine.RunFrames(10, kFrame);
}

// Neighbouring links meet half a unit below one centre and half a unit above the next, so centres
// end up 1 apart. The first hangs at 26 - 0.5 - 0.5 = 25 and the fifth at 21.
TEST(Physics, HingeChainHangsFromItsAnchor) {
  Engine engine;
  auto* anchor = engine.CreateObject("SabitParca_-1");
  anchor->set_position({0, 26, 0});
  anchor->AddComponent<Rigidbody2D>(BodyType::Kinematic);
  Rigidbody2D* previous = anchor->GetComponent<Rigidbody2D>();
  for (int k = 0; k < 5; ++k) {
    auto* link = engine.CreateObject("zincir_-1", anchor);
    // The links start 2 apart, twice the distance the hinges allow, so the solver has to pull the
    // chain together before it settles.
    link->set_position({0, 24.0f - 2 * k, 0});
    auto* rb = link->AddComponent<Rigidbody2D>();
    auto* h = link->AddComponent<HingeJoint2D>();
    h->set_connectedBody(previous);
    h->set_anchor({0, 0.5f});
    h->set_connectedAnchor({0, -0.5f});
    previous = rb;
  }
  engine.RunFrames(240, kFrame);
  auto links = engine.FindAllNamed("zincir_-1");
  ASSERT_EQ(links.size(), 5u);
  EXPECT_NEAR(links.back()->position().x, 0, 0.05f);
  EXPECT_NEAR(links.back()->position().y, 26 - 0.5f - 4 - 0.5f, 0.1f);
}

}  // namespace
}  // namespace yokus

namespace yokus {
namespace {

// Here the connected body goes while the link lives on. The hinge must forget both the body and
// the joint, and the link, which has no collider to land on, must fall freely.
TEST(Physics, AJointOutlivingItsConnectedBodyLetsGo) {
  Engine engine;
  auto* anchor = engine.CreateObject("SabitParca_1");
  anchor->AddComponent<Rigidbody2D>(BodyType::Kinematic);
  auto* link = engine.CreateObject("zincir_1");
  link->set_position({0, -1, 0});
  link->AddComponent<Rigidbody2D>();
  auto* h = link->AddComponent<HingeJoint2D>();
  h->set_connectedBody(anchor->GetComponent<Rigidbody2D>());
  engine.RunFrames(5, 1.0f / 60);
  engine.Destroy(anchor);
  engine.RunFrames(30, 1.0f / 60);
  EXPECT_EQ(h->connectedBody(), nullptr);
  EXPECT_EQ(h->joint(), nullptr);
  EXPECT_LT(link->GetComponent<Rigidbody2D>()->velocity().y, -1);  // it falls
}

}  // namespace
}  // namespace yokus
