// The boxes' movers, spinner, fall-when-hit and removal behind the car, in a bare engine.
#include "worlds/moving_props.h"

#include <gtest/gtest.h>

#include "platform/core/engine.h"
#include "platform/physics/colliders.h"
#include "platform/physics/rigidbody.h"

namespace yokus {
namespace {

constexpr float kFrame = 1.0f / 60;

// Starts inside out, so the first value added becomes both ends.
struct Range {
  float lo = 1e9f, hi = -1e9f;
  void Add(float v) {
    lo = std::min(lo, v);
    hi = std::max(hi, v);
  }
};

TEST(MovingPropsTest, MoversSwingTenEitherWayOfWhereTheyStarted) {
  // Half of speed 5 over one frame: about 0.042 units, or 2.5 units a second.
  const float step = 0.5f * 5 * kFrame;
  for (bool upDown : {true, false}) {
    Engine e;
    SceneObject* box = e.CreateObject("TestKutu_-1");
    box->set_position({20, 50, 0});
    if (upDown) box->AddComponent<YukariAsagiHareket>();
    else box->AddComponent<SagSolHareket>();
    Range moving, still;
    // In 40 seconds a mover covers about 100 units, and a full swing is about 40, so both ends are
    // reached more than once.
    for (int f = 0; f < 60 * 40; ++f) {
      e.RunFrames(1, kFrame);
      Vec3 p = box->position();
      moving.Add(upDown ? p.y : p.x);
      still.Add(upDown ? p.x : p.y);
    }
    float start = upDown ? 50 : 20;
    // A mover turns after it has passed the limit, so it must go beyond 10, but by no more than
    // two steps.
    EXPECT_GT(moving.hi, start + 10) << upDown;
    EXPECT_LE(moving.hi, start + 10 + 2 * step) << upDown;
    EXPECT_LT(moving.lo, start - 10) << upDown;
    EXPECT_GE(moving.lo, start - 10 - 2 * step) << upDown;
    // Exact equality: the other coordinate must not change in any frame.
    EXPECT_EQ(still.lo, still.hi) << upDown;
  }
}

TEST(MovingPropsTest, AMoverFirstGoesUpOrRight) {
  Engine e;
  SceneObject* up = e.CreateObject("up");
  up->set_position({0, 50, 0});
  up->AddComponent<YukariAsagiHareket>();
  SceneObject* right = e.CreateObject("right");
  right->AddComponent<SagSolHareket>();
  e.RunFrames(60, kFrame);
  EXPECT_NEAR(up->position().y, 52.5f, 1e-3f);
  EXPECT_NEAR(right->position().x, 2.5f, 1e-3f);
}

TEST(MovingPropsTest, ATurnedMoverMovesAlongItsOwnAxis) {
  Engine e;
  SceneObject* box = e.CreateObject("TestKutu_-1");
  box->set_position({0, 50, 0});
  box->set_rotation(90);
  box->AddComponent<YukariAsagiHareket>();
  e.RunFrames(60, kFrame);
  // Its own "up" points to the world's left.
  EXPECT_NEAR(box->position().x, -2.5f, 1e-3f);
  EXPECT_NEAR(box->position().y, 50, 1e-3f);
}

TEST(MovingPropsTest, TheSpinnerTurnsAboutADegreeAFrameAfterAHundredSeconds) {
  Engine e;
  SceneObject* box = e.CreateObject("TestKutu_-1");
  box->AddComponent<Dondur>();
  e.RunFrames(1, kFrame);
  EXPECT_LT(std::abs(box->rotation()), 0.001f);
  // Together with the first frame this makes 6000 frames, or 100 seconds.
  e.RunFrames(100 * 60 - 1, kFrame);
  float before = box->localRotation();
  e.RunFrames(1, kFrame);
  // The angle gained in a single frame is what grows with time, so two neighbouring frames are
  // compared.
  EXPECT_NEAR(box->localRotation() - before, 1.0f, 0.01f);
}

TEST(MovingPropsTest, AFixedBlockFallsOnceSomethingHitsIt) {
  Engine e;
  SceneObject* block = e.CreateObject("AltSabit_-1");
  auto* rb = block->AddComponent<Rigidbody2D>(BodyType::Static);
  block->AddComponent<BoxCollider2D>(Vec2{6, 1});
  block->AddComponent<DinamikYap>();
  // Half a second without contact shows that time alone does not release the block.
  e.RunFrames(30, kFrame);
  EXPECT_EQ(rb->bodyType(), BodyType::Static);
  SceneObject* crate = e.CreateObject("kutu");
  crate->set_position({0, 2, 0});
  crate->AddComponent<Rigidbody2D>();
  crate->AddComponent<BoxCollider2D>(Vec2{1, 1});
  e.RunFrames(60, kFrame);
  EXPECT_EQ(rb->bodyType(), BodyType::Dynamic);
}

TEST(MovingPropsTest, BlocksGoOnceThePlayersCarIsMoreThanThirtyPast) {
  Engine e;
  // A parked car's body comes first; only the player's counts.
  e.CreateObject("Body")->set_position({0, 0, 0});
  SceneObject* car = e.CreateObject("Body");
  car->set_tag("Player");
  car->set_position({100, 0, 0});
  // The car stands at 100, so 69.9 is just over 30 behind and goes, while 70 is kept, as are
  // blocks level with or ahead of it. The block at -20 is just 20 behind the parked body and would
  // stay if that one were measured.
  const struct {
    float x;
    bool kept;
  } cases[] = {{69.9f, false}, {70, true}, {100, true}, {130, true}, {-20, false}};
  std::vector<SceneObject*> blocks;
  for (const auto& c : cases) {
    SceneObject* b = e.CreateObject("TestKutu_1");
    b->set_position({c.x, 0, 0});
    b->AddComponent<SabitKutulariSil>();
    blocks.push_back(b);
  }
  e.RunFrames(1, kFrame);
  for (size_t i = 0; i < blocks.size(); ++i) {
    bool present = false;
    // Addresses are compared and never dereferenced, because a removed block leaves its pointer
    // dangling.
    for (auto& o : e.objects()) present = present || o.get() == blocks[i];
    EXPECT_EQ(present, cases[i].kept) << cases[i].x;
  }
}

}  // namespace
}  // namespace yokus
