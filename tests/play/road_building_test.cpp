// The play controller's road building on scene objects.
#include <gtest/gtest.h>

#include "level/catalogue.h"
#include "platform/core/rendering.h"
#include "platform/physics/colliders.h"
#include "platform/store/store.h"
#include "play/road_scene_fixture.h"

namespace yokus {
namespace {

using testing::RoadScene;

const std::string& FirstLevel() { return StoredRoads(0, 1).at(0).text; }

TEST(RoadBuilding, FirstLevelMakesOneBlockWithItsThreePieces) {
  RoadScene s;
  ASSERT_TRUE(s.y->LevelOlustur(FirstLevel(), false, 0, 50, 1.34f, "MeshPieceFizikyakup"));
  SceneObject* block = s.engine.Find("AnaParca0");
  ASSERT_NE(block, nullptr);
  EXPECT_EQ(block->parent(), s.engine.Find("_Yol"));
  EXPECT_EQ(s.y->roadBlocks(), 1);
  SceneObject* surface = block->FindChild("MeshPieceyakup");
  SceneObject* under = block->FindChild("MeshPieceZeminAlti");
  SceneObject* physics = block->FindChild("MeshPieceFizikyakup");
  ASSERT_TRUE(surface && under && physics);
  // The mesh has two vertices for each of the 189 road points, and the 188 stretches between them
  // take two triangles each, so six indices a stretch. The edge collider needs just one point per
  // road point.
  EXPECT_EQ(surface->GetComponent<MeshFilter>()->mesh->vertices.size(), 2u * 189);
  EXPECT_EQ(surface->GetComponent<MeshFilter>()->mesh->triangles.size(), 6u * 188);
  EXPECT_EQ(physics->GetComponent<EdgeCollider2D>()->points().size(), 189u);
  EXPECT_EQ(physics->GetComponent<MeshRenderer>(), nullptr);
  EXPECT_EQ(surface->position(), (Vec3{0, 0, -0.1f}));
  EXPECT_EQ(under->position(), (Vec3{0, -49, -0.1f}));
  EXPECT_NEAR(physics->position().y, 1.34f, 1e-6);
  EXPECT_EQ(surface->GetComponent<MeshRenderer>()->sortingOrder, 5);
  EXPECT_EQ(s.y->sceneObjects().zeminmetaryeli->renderQueue, 2);
  EXPECT_EQ(s.y->sceneObjects().zeminaltimetaryeli->renderQueue, 1);
  EXPECT_EQ(s.engine.Find("StartCollider")->position(), (Vec3{30, 61.17f, 0}));
  EXPECT_EQ(s.engine.Find("FinishCollider")->position(), (Vec3{279, 73, 0}));
}

TEST(RoadBuilding, ASecondCallContinuesTheBlocksAndLeavesTheStart) {
  RoadScene s;
  ASSERT_TRUE(s.y->LevelOlustur(FirstLevel(), false, 0, 50, 1.34f, "MeshPieceFizikyakup"));
  ASSERT_TRUE(
      s.y->LevelOlustur("Baslangic0,21,0BaslangicYol136|22|1000*-24*35|cemberustten|bitisyuksekliksabitdegil|1000Yol",
                        false, 0, 5, 1.34f, "MeshPieceFizikyakup"));
  // The block number runs on from the first call; starting again at 0 would leave two objects
  // called AnaParca0.
  EXPECT_NE(s.engine.Find("AnaParca1"), nullptr);
  EXPECT_EQ(s.y->roadBlocks(), 2);
  // The second text begins with 0,21,0, yet the collider keeps the place the first one gave it;
  // only the running height follows the new triple.
  EXPECT_EQ(s.engine.Find("StartCollider")->position(), (Vec3{30, 61.17f, 0}));
  EXPECT_FLOAT_EQ(s.y->roadHeight(), 21);  // the start triple sets the running height
}

TEST(RoadBuilding, AnUnreadableBlockKeepsWhatCameBefore) {
  RoadScene s;
  std::string text =
      "Baslangic30,61.17,0BaslangicYol0|50|2|yukseklikbos,79.7|62|6|kutuolusturYol#Yol10|abc|2|0YolBitis1,2,0Bitis";
  // The block after the # has abc where a number belongs. The call answers false but does not take
  // back the block already built.
  EXPECT_FALSE(s.y->LevelOlustur(text, false, 0, 50, 1.34f, "MeshPieceFizikyakup"));
  EXPECT_NE(s.engine.Find("AnaParca0"), nullptr);
  // Searching the inactive objects too catches a second block that was begun and then only
  // switched off.
  EXPECT_EQ(s.engine.FindIncludingInactive("AnaParca1"), nullptr);
  EXPECT_EQ(s.y->roadBlocks(), 1);
  EXPECT_NE(s.engine.Find("SabitParca_-1"), nullptr);  // the bridge of block 1 was placed
  // The text ends with Bitis1,2,0, but a failed block keeps the finish from being moved, so it is
  // still where the fixture created it.
  EXPECT_EQ(s.engine.Find("FinishCollider")->position(), (Vec3{0, 0, 0}));
  EXPECT_NE(s.y->lastLevelError().find("block 2, segment 1, field 2"), std::string::npos) << s.y->lastLevelError();
}

TEST(RoadBuilding, UpsideDownBlocksUseTheirMaterialAndSitTheGroundAbove) {
  RoadScene s;
  // Starting from the objects already wired hands the fixture's two materials to Wire again
  // together with the new one.
  PlaySceneObjects objects = s.y->sceneObjects();
  objects.zeminmetaryeliters = s.engine.resources().LoadMaterial("Material/zeminters");
  s.y->Wire(objects);
  ASSERT_TRUE(
      s.y->LevelOlustur("Yol0|10|2|yukseklikbos,10|20|2|yukseklikbos,20|30|2|yukseklikbos,30|40|2|yukseklikbos|Yol",
                        true, 0, 5, 1.34f, "UstFizikTekerPatlama"));
  SceneObject* block = s.engine.Find("AnaParca0");
  EXPECT_EQ(block->FindChild("MeshPieceyakup")->GetComponent<MeshRenderer>()->sharedMaterial,
            s.y->sceneObjects().zeminmetaryeliters);
  // In the upright first level this piece lies at -49; turned over it lies at 1, and the physics
  // line drops by 0.59, so 1.34 becomes 0.75.
  EXPECT_EQ(block->FindChild("MeshPieceZeminAlti")->position(), (Vec3{0, 1, -0.1f}));
  EXPECT_NEAR(block->FindChild("UstFizikTekerPatlama")->position().y, 1.34f - 0.59f, 1e-6);
}

TEST(RoadBuilding, TheEditorSeesWhereTheRoadEnds) {
  RoadScene s;
  s.engine.RegisterScene("LevelOlusturucu", [](Engine& e) { e.CreateObject("TextSonXY")->AddComponent<TextMesh>(); });
  s.engine.LoadScene("LevelOlusturucu");
  // The fixture's controller and _Yol were made before the scene was loaded, so both are made
  // again in the new one before building.
  s.y = s.engine.CreateObject("_YolCiz")->AddComponent<YolCiz>();
  s.engine.CreateObject("_Yol");
  ASSERT_TRUE(s.y->LevelOlustur("Baslangic0,50,0BaslangicYol0|10|4|yukseklikbosYol", false, 0, 50, 1.34f,
                                "MeshPieceFizikyakup"));
  // From 0 to 10 in steps of 4 the last point is 8, not 10; the height of 50 comes from the start
  // triple.
  EXPECT_EQ(s.engine.Find("TextSonXY")->GetComponent<TextMesh>()->text, "Sonxy=8,50");
  EXPECT_EQ(s.engine.store()->GetInt("SonX", 0), 8);
  EXPECT_EQ(s.engine.store()->GetInt("SonY", 0), 50);
}

}  // namespace
}  // namespace yokus
