// Boxes, chains, the bridge and parked cars as the level builder places them.
#include <gtest/gtest.h>

#include "platform/core/rendering.h"
#include "platform/physics/colliders.h"
#include "platform/physics/joints.h"
#include "platform/physics/rigidbody.h"
#include "play/road_scene_fixture.h"
#include "worlds/moving_props.h"

namespace yokus {
namespace {

using testing::RoadScene;

// The marker column is only half of the answer: SabitKutulariSil is expected when the row allows
// it and the name number is not -1, so the test varies the name itself.
struct BoxCase {
  int kind;
  const char* picture;
  float scale;
  float rotation;
  bool dynamic;
  bool marker;  // with a name number other than -1
};

// Kinds 4, 5 and 6 are absent because they build several joined objects and have tests of their
// own. Rows 0, 13 and 255 show that a number without a special box still gives a betonsabit one
// with no rigidbody.
TEST(PlacedObjects, SingleBoxKinds) {
  const BoxCase cases[] = {
      {1, "beton", 3, 0, false, false},       {2, "beton", 3, 0, false, true},
      {3, "beton", 3, 0, false, false},       {7, "beton", 3, 90, true, false},
      {8, "beton", 3, 0, true, false},        {9, "betonsabit", 3, 90, false, false},
      {10, "betonsabit", 3, 0, false, true},  {11, "kutu", 6.38f, 0, true, false},
      {12, "kutu", 3, 0, true, false},        {0, "betonsabit", 3, 0, false, false},
      {13, "betonsabit", 3, 0, false, false}, {255, "betonsabit", 3, 0, false, false},
  };
  for (const BoxCase& c : cases) {
    // A new scene for each kind and name keeps Find from returning a box of an earlier pass. Kind
    // 2 needs both names: -1 must give no SabitKutulariSil, 7 must give one.
    for (int name : {-1, 7}) {
      RoadScene s;
      s.y->KutuOlustur(c.kind, {40, 62, 0}, name);
      SceneObject* box = s.engine.Find("TestKutu_" + std::to_string(name));
      ASSERT_NE(box, nullptr) << c.kind;
      EXPECT_EQ(box->tag(), "EditorOnly");
      EXPECT_EQ(box->position(), (Vec3{40, 62, 0}));
      EXPECT_FLOAT_EQ(box->localScale().x, c.scale) << c.kind;
      EXPECT_FLOAT_EQ(box->rotation(), c.rotation) << c.kind;
      auto* sr = box->GetComponent<SpriteRenderer>();
      ASSERT_TRUE(sr && sr->sprite) << c.kind;
      EXPECT_EQ(sr->sprite->path, c.picture);
      EXPECT_EQ(sr->sortingOrder, 10);
      auto* collider = box->GetComponent<BoxCollider2D>();
      ASSERT_NE(collider, nullptr);
      // The collider is held to the sprite's own size, so the object's scale, such as 6.38 for
      // kind 11, must not be multiplied in.
      EXPECT_EQ(collider->size(), sr->sprite->size());
      auto* rb = box->GetComponent<Rigidbody2D>();
      EXPECT_EQ(rb != nullptr, c.dynamic) << c.kind;
      if (rb) {
        EXPECT_FLOAT_EQ(rb->mass(), 50);
      }
      EXPECT_EQ(box->GetComponent<SabitKutulariSil>() != nullptr, c.marker && name != -1) << c.kind;
      EXPECT_EQ(box->GetComponent<YukariAsagiHareket>() != nullptr, c.kind == 1);
      EXPECT_EQ(box->GetComponent<Dondur>() != nullptr, c.kind == 2);
      EXPECT_EQ(box->GetComponent<SagSolHareket>() != nullptr, c.kind == 3);
    }
  }
}

TEST(PlacedObjects, HangingChainIsEightObjectsJoinedInOrder) {
  RoadScene s;
  s.y->KutuOlustur(4, {100, 60, 0}, 3);
  SceneObject* anchor = s.engine.Find("SabitParca_3");
  ASSERT_NE(anchor, nullptr);
  // The anchor goes 26 above the given height, 60 + 26 = 86, and is kinematic so that the weight
  // below cannot pull it down.
  EXPECT_EQ(anchor->position().y, 86);
  EXPECT_EQ(anchor->GetComponent<Rigidbody2D>()->bodyType(), BodyType::Kinematic);
  EXPECT_EQ(anchor->GetComponent<SpriteRenderer>()->sortingOrder, 0);
  auto links = s.engine.FindAllNamed("zincir_3");
  ASSERT_EQ(links.size(), 5u);
  // Walks down the chain: the first link must hang on the anchor, each later one on the link
  // before it. FindAllNamed has to return them from top to bottom, which the heights 84, 82, 80,
  // 78 and 76 check as well.
  Rigidbody2D* previous = anchor->GetComponent<Rigidbody2D>();
  for (int k = 0; k < 5; ++k) {
    EXPECT_EQ(links[k]->parent(), anchor);
    EXPECT_FLOAT_EQ(links[k]->position().y, 84.0f - 2 * k);
    EXPECT_EQ(links[k]->tag(), "Untagged");
    auto* h = links[k]->GetComponent<HingeJoint2D>();
    EXPECT_EQ(h->connectedBody(), previous);
    EXPECT_EQ(h->anchor(), (Vec2{0, 0.5f}));
    EXPECT_EQ(h->connectedAnchor(), (Vec2{0, -0.44f}));
    EXPECT_NE(links[k]->GetComponent<SabitKutulariSil>(), nullptr);
    previous = links[k]->GetComponent<Rigidbody2D>();
  }
  SceneObject* block = s.engine.Find("AltSabit_3");
  EXPECT_FLOAT_EQ(block->position().y, 66);
  EXPECT_FLOAT_EQ(block->GetComponent<Rigidbody2D>()->mass(), 300);
  EXPECT_EQ(block->GetComponent<BoxCollider2D>()->offset(), (Vec2{0, -2.009048f}));
  EXPECT_EQ(block->GetComponent<HingeJoint2D>()->connectedBody(), previous);
  EXPECT_EQ(block->GetComponent<HingeJoint2D>()->anchor(), (Vec2{0, 2.19f}));
}

TEST(PlacedObjects, SwingingChainHoldsItsBlockAsideUntilHit) {
  RoadScene s;
  s.y->KutuOlustur(5, {100, 60, 0}, 3);
  SceneObject* block = s.engine.Find("AltSabit_3");
  // A chain of kind 4 settles with its block near x 100. Here the block starts 14 to the left, and
  // its static body holds it there against gravity and the pull of the links.
  EXPECT_EQ(block->position(), (Vec3{86, 66, 0}));
  EXPECT_EQ(block->GetComponent<Rigidbody2D>()->bodyType(), BodyType::Static);
  EXPECT_NE(block->GetComponent<DinamikYap>(), nullptr);
  // Name 3 brings SabitKutulariSil on a chain of kind 4; for kind 5 neither the links nor the
  // block may have it.
  for (auto* o : s.engine.FindAllNamed("zincir_3")) EXPECT_EQ(o->GetComponent<SabitKutulariSil>(), nullptr);
  EXPECT_EQ(block->GetComponent<SabitKutulariSil>(), nullptr);
}

TEST(PlacedObjects, BridgeIsThirteenObjectsWithTheRightEndAcrossTheGap) {
  RoadScene s;
  s.y->KutuOlustur(6, {100, 60, 0}, -1);
  EXPECT_EQ(s.engine.FindAllNamed("SabitParca_-1").size(), 1u);
  EXPECT_EQ(s.engine.FindAllNamed("zincir_-1").size(), 11u);
  SceneObject* right = s.engine.Find("AltSabit_-1");
  EXPECT_FLOAT_EQ(right->position().x, 121.3f);
  EXPECT_EQ(right->GetComponent<BoxCollider2D>(), nullptr);
  EXPECT_EQ(right->GetComponent<HingeJoint2D>()->connectedBody(),
            s.engine.FindAllNamed("zincir_-1").back()->GetComponent<Rigidbody2D>());
  // The planks pull into a span between the ends and neither fly apart nor fall.
  s.engine.RunFrames(180, 1.0f / 60);
  // After three seconds the bounds leave slack around the ends at 100 and 121.3, and allow up to
  // 10 of sag below the placing height of 60.
  for (auto* plank : s.engine.FindAllNamed("zincir_-1")) {
    EXPECT_GT(plank->position().x, 99);
    EXPECT_LT(plank->position().x, 122.5f);
    EXPECT_GT(plank->position().y, 50);
  }
}

TEST(PlacedObjects, ParkedCarsGoUnderTheirHolder) {
  for (int kind : {0, 1, 2, 3}) {
    RoadScene s;
    s.engine.RegisterTemplate("SabitArabalar/Car1", [](Engine& e) { return e.CreateObject("Car1"); });
    s.engine.RegisterTemplate("SabitArabalar/Car1Sabit", [](Engine& e) { return e.CreateObject("Car1Sabit"); });
    s.y->ArabaOlustur(kind, {175, 120, 0});
    auto& parked = s.engine.Find("_Dunya3Gecici")->children();
    // The comparisons bind before the ?:, so kinds 1 and 2 expect one car, while 0 and 3 expect an
    // empty holder.
    EXPECT_EQ(parked.size(), kind == 1 || kind == 2 ? 1u : 0u) << kind;
    if (!parked.empty()) {
      EXPECT_EQ(parked[0]->name(), kind == 1 ? "Car1(Clone)" : "Car1Sabit(Clone)");
      EXPECT_EQ(parked[0]->position(), (Vec3{175, 120, 0}));
    }
  }
}

TEST(PlacedObjects, CargoFlagMovesOnlyToTheExactRoadPoint) {
  RoadScene s;
  SceneObject* flag = s.engine.CreateObject("Bitis1");
  s.y->StartPatternRoad(200, {}, {});  // world 0: the first piece sets no flag
  s.y->CheckPointOlustur({{250, 10, 0}, {254, 11, 0}});
  EXPECT_EQ(flag->position(), (Vec3{0, 0, 0}));
  s.y->CheckPointOlustur({{254, 11, 0}, {256, 12, 0}, {258, 13, 0}});
  // The middle point at x 256 is taken, not its neighbours at 254 and 258, and the flag stands 6
  // above it: 12 + 6 = 18.
  EXPECT_EQ(flag->position(), (Vec3{256, 18, 0}));
}

}  // namespace
}  // namespace yokus

namespace yokus {
namespace {

TEST(PlacedObjects, AHangingChainSettlesAndStaysTogether) {
  RoadScene s;
  s.y->KutuOlustur(4, {100, 60, 0}, -1);
  s.engine.RunFrames(60 * 10, 1.0f / 60);
  SceneObject* block = s.engine.Find("AltSabit_-1");
  SceneObject* anchor = s.engine.Find("SabitParca_-1");
  EXPECT_NEAR(block->position().x, 100, 0.5f);
  // Hanging straight: anchor, five links and the block's hook one below the other.
  float hang = anchor->position().y - block->position().y;
  // As placed, the drop is 86 - 66 = 20. The range allows 4 either way for the hinges to settle; a
  // chain that came apart would let the block fall out of it.
  EXPECT_GT(hang, 16);
  EXPECT_LT(hang, 24);
  for (auto* link : s.engine.FindAllNamed("zincir_-1")) EXPECT_NEAR(link->position().x, 100, 0.5f);
}

}  // namespace
}  // namespace yokus
