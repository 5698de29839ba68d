// The loading point: the fill button's press drops the level's goods one every half second.
#include "worlds/malzeme_point.h"

#include <gtest/gtest.h>

#include "platform/audio/sound_source.h"
#include "worlds/item_scene.h"

namespace yokus {
namespace {

using testing::ItemScene;

// Button, cargo and shelf are in place before the MalzemePoint component is added, so it meets a
// complete scene from the start. Goods are released at height 22, two units above the shelf.
struct Loading {
  ItemScene s{3};
  SceneObject* button;
  MalzemePoint* point;
  explicit Loading(int goods, int type = 7) {
    button = s.engine.CreateObject("FillTrailer");
    s.y->LoadCargo(goods, type, 0);
    // A shelf for the goods to land on, clear of the road.
    SceneObject* shelf = s.engine.CreateObject("Trailer");
    shelf->set_position({10, 20, 0});
    shelf->AddComponent<BoxCollider2D>(Vec2{6, 0.2f});
    SceneObject* at = s.engine.CreateObject("MalzemePoint");
    at->set_position({10, 22, 0});
    point = at->AddComponent<MalzemePoint>();
  }
};

TEST(MalzemePoint, ThePressHidesTheButtonAndDropsOneGoodEveryHalfSecond) {
  Loading l(3);
  EXPECT_EQ(l.point->_yolciz, l.s.y);
  l.point->Basla();
  EXPECT_FALSE(l.button->activeSelf());
  // No frame has run yet, so this first good comes from the press itself and the half-second waits
  // follow it.
  EXPECT_EQ(l.s.Count("kivi(Clone)"), 1u);
  EXPECT_EQ(l.s.y->goodsLoaded(), 1);
  SceneObject* first = l.s.engine.FindAllNamed("kivi(Clone)")[0];
  EXPECT_NEAR(first->position().y, 22, 0.01f);
  // With drops at 0, 0.5 and 1 second, the readings near 0.25 and 0.5 see 1, those near 0.75 and 1
  // see 2, and later ones 3.
  const int loadedBy[] = {1, 1, 2, 2, 3, 3, 3, 3};  // every quarter second
  for (int quarter = 0; quarter < 8; ++quarter) {
    // Reading one frame before the quarter ends keeps a drop due on the half second out of the
    // count; the second Run completes the quarter.
    l.s.Run(0.25f - 1.0f / 60);
    EXPECT_EQ(l.s.y->goodsLoaded(), loadedBy[quarter]) << quarter;
    l.s.Run(1.0f / 60);
  }
  EXPECT_EQ(l.s.Count("kivi(Clone)"), 3u);
  EXPECT_EQ(l.s.y->goodsOnBoard(), 3) << "goods on board are not counted again";
}

TEST(MalzemePoint, LoadingGoesOnAfterTheLevelFailed) {
  Loading l(4);
  l.point->Basla();
  l.s.y->levelfailedgetir();
  l.s.Run(2.5f);
  EXPECT_EQ(l.s.y->goodsLoaded(), 4);
  EXPECT_EQ(l.s.Count("kivi(Clone)"), 4u);
}

TEST(MalzemePoint, TheLoadingSoundFollowsTheSoundSwitch) {
  // One play for each of the three goods with the sound on, none with it off.
  for (auto [setting, plays] : {std::pair{keys::acik, 3}, std::pair{keys::kapali, 0}}) {
    Loading l(3);
    l.s.engine.store()->SetString(keys::uyeses, setting);
    l.point->Basla();
    l.s.Run(2);
    auto* sound = l.point->gameObject().GetComponent<SoundSource>();
    ASSERT_NE(sound, nullptr);
    EXPECT_EQ(sound->PlayCount("Muzik/alma"), plays) << setting;
  }
}

TEST(MalzemePoint, EachGoodsTypeDropsItsOwnTemplate) {
  // The index is the goods type; 7, the default in Loading, gives the kivi counted in the other
  // tests.
  const char* names[] = {"kutu", "kutu1", "kabak", "karpuz", "kabak1", "kabak2", "armut", "kivi", "portakal"};
  for (int type = 0; type < 9; ++type) {
    Loading l(1, type);
    l.point->Basla();
    EXPECT_EQ(l.s.Count(std::string(names[type]) + "(Clone)"), 1u) << type;
  }
}

}  // namespace
}  // namespace yokus
