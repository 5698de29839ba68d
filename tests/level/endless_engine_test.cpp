// The endless roads built onto scene objects through the play controller.
#include <gtest/gtest.h>

#include "game/store_keys.h"
#include "level/endless_patterns.h"
#include "level/platform_row.h"
#include "platform/core/engine.h"
#include "platform/core/rendering.h"
#include "platform/physics/colliders.h"
#include "platform/store/store.h"
#include "play/yol_ciz.h"
#include "worlds/moving_props.h"

namespace yokus {
namespace {

// A scene with the road parent and the play controller; its start-up is never run (no frame
// is stepped), the builders are called directly.
class EndlessRoadScene : public ::testing::Test {
 protected:
  void SetUp() override {
    engine.CreateObject("_Yol");
    yol = engine.CreateObject("_YolCiz")->AddComponent<YolCiz>();
  }
  // A pattern road of two entries, its first piece built.
  void StartRoad(float length, const char* second, int bound) {
    PatternNames desen{};
    PatternBounds mesafe{};
    desen[0] = "duzyol";
    mesafe[0] = 20;
    desen[1] = second;
    mesafe[1] = bound;
    yol->StartPatternRoad(length, desen, mesafe);
  }

  Engine engine;
  YolCiz* yol = nullptr;
};

TEST_F(EndlessRoadScene, TwoPiecesMakeTwoBlocksWithTheirPiecesAndJoiningColliders) {
  StartRoad(400, "desen", 400);  // world 3, level 2, at the start: the car has not moved
  yol->NextPatternPiece(11);

  std::vector<Vec2> previousEnd;
  for (int block = 0; block < 2; ++block) {
    SCOPED_TRACE("block " + std::to_string(block));
    SceneObject* o = engine.Find("AnaParca" + std::to_string(block));
    ASSERT_NE(o, nullptr);
    EXPECT_EQ(o->parent(), nullptr);  // at the scene root, not under "_Yol"
    ASSERT_EQ(o->children().size(), 3u);
    EXPECT_EQ(o->children()[0]->name(), "MeshPieceyakup");
    EXPECT_EQ(o->children()[1]->name(), "MeshPieceZeminAlti");
    EXPECT_EQ(o->children()[2]->name(), "MeshPieceFizikyakup");
    for (int k = 0; k < 2; ++k) {
      auto* filter = o->children()[k]->GetComponent<MeshFilter>();
      ASSERT_TRUE(filter && filter->mesh);
      EXPECT_EQ(filter->mesh->vertices.size(), 104u);
      EXPECT_EQ(filter->mesh->triangles.size(), 6u * 51u);
    }
    EXPECT_EQ(o->children()[1]->position(), (Vec3{0, 1 - 50, -0.1f}));
    SceneObject* physics = o->children()[2];
    EXPECT_EQ(physics->position(), (Vec3{0, 1.25f, 0}));
    auto* edge = physics->GetComponent<EdgeCollider2D>();
    ASSERT_NE(edge, nullptr);
    const std::vector<Vec2>& points = edge->points();
    ASSERT_EQ(points.size(), 52u);
    for (std::size_t k = 0; k < points.size(); ++k) {
      EXPECT_EQ(points[k].x, 102.0f * block + 2.0f * k);
      EXPECT_EQ(points[k].y, PatternHeight("duzyol", points[k].x));
    }
    if (block > 0) {
      EXPECT_EQ(points.front(), previousEnd.back());
    }
    previousEnd = points;
  }
  EXPECT_EQ(engine.Find("AnaParca2"), nullptr);
  EXPECT_EQ(yol->endlessRoad().yolpozisyonsonx, 204.0f);
  EXPECT_EQ(yol->lastPieceX(), 232.0f);
}

TEST_F(EndlessRoadScene, CarPastAThresholdRampsTheNextPieceTowardItsPattern) {
  StartRoad(0, "desen6", 100000);
  yol->NextPatternPiece(30);  // desen6 at x = 102 is about 35.6 above the flat road
  const std::vector<Vec2>& points =
      engine.Find("AnaParca1")->FindChild("MeshPieceFizikyakup")->GetComponent<EdgeCollider2D>()->points();
  ASSERT_EQ(points.size(), 52u);
  EXPECT_NEAR(points[0].y, PatternHeight("duzyol", 102) + 0.05f, 1e-5f);
  for (std::size_t k = 1; k < points.size(); ++k) EXPECT_NEAR(points[k].y - points[k - 1].y, 0.1f, 1e-4f) << k;
  EXPECT_TRUE(yol->endlessRoad().birkezbirlestir);
}

struct FlagCase {
  int hangidunya;
  bool moves;
};

TEST_F(EndlessRoadScene, FinishFlagMovesOntoItsPointOnlyInTheCargoWorld) {
  for (const FlagCase c : {FlagCase{3, true}, FlagCase{5, false}, FlagCase{0, false}}) {
    SCOPED_TRACE("world " + std::to_string(c.hangidunya));
    Engine scene;
    scene.store()->SetInt(keys::hangidunya, c.hangidunya);
    SceneObject* flag = scene.CreateObject("Bitis1");
    auto* y = scene.CreateObject("_YolCiz")->AddComponent<YolCiz>();
    PatternNames desen{};
    PatternBounds mesafe{};
    desen[0] = "desen5";
    mesafe[0] = 1000;
    y->StartPatternRoad(100, desen, mesafe);  // flag point x = 156, in the second piece
    EXPECT_EQ(flag->position(), (Vec3{0, 0, 0}));
    y->NextPatternPiece(0);
    const Vec3 expected = c.moves ? Vec3{156, PatternHeight("desen5", 156) + 6, 0} : Vec3{0, 0, 0};
    EXPECT_EQ(flag->position(), expected);
  }
}

TEST_F(EndlessRoadScene, PlatformRowPlacesTenMarkedPlatformsNamedByTheirCount) {
  yol->StartPlatformRow({50, 60});
  for (int n = 0; n < 10; ++n) {
    // The first five are slabs; the rest are slabs or turning boxes, both "TestKutu_".
    SceneObject* platform = engine.Find("TestKutu_" + std::to_string(n));
    ASSERT_NE(platform, nullptr) << n;
    EXPECT_EQ(platform->position(), (Vec3{50.0f + 20.0f * n, 60, 0})) << n;
    EXPECT_NE(platform->GetComponent<SabitKutulariSil>(), nullptr) << n;
  }
  EXPECT_EQ(yol->platformRow().level6parcasayisi, 10);
  EXPECT_EQ(yol->platformRow().sonlevel6x, 250);
  yol->Level6SonsuzYol();
  EXPECT_NE(engine.Find("TestKutu_10"), nullptr);
  EXPECT_EQ(engine.Find("TestKutu_10")->position().x, 250.0f);
  EXPECT_EQ(yol->platformRow().level6parcasayisi, 20);
}

}  // namespace
}  // namespace yokus
