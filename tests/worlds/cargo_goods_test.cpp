// Goods of the cargo world: lost when they land on the road, gone when left far behind.
#include <gtest/gtest.h>

#include "level/world_tables.h"
#include "platform/core/rendering.h"
#include "worlds/esya_sil.h"
#include "worlds/item_scene.h"
#include "worlds/malzeme_point.h"

namespace yokus {
namespace {

using testing::ItemScene;

// `target` is how many goods must still be on board: the run goes on at exactly that number and
// fails one below it.
void CargoLevel(ItemScene& s, int goods, int target) { s.y->LoadCargo(goods, 0, target); }

TEST(CargoGoods, TheThirdOfFiveLostGoodsFailsATargetOfThree) {
  ItemScene s(3);
  CargoLevel(s, 5, 3);
  for (int lost = 1; lost <= 3; ++lost) {
    // Lands at x = 5, 10 and 15, on fresh road each time. Two losses leave 3 of 5, which still
    // meets the target; the third leaves 2 and fails the run.
    s.engine.Instantiate(kMalzemeSablonlari[0], {lost * 5.0f, 3, 0});
    s.Run(1.5f);
    EXPECT_EQ(s.Count("kutu(Clone)"), 0u) << "a good on the road is removed";
    EXPECT_EQ(s.y->goodsOnBoard(), 5 - lost);
    EXPECT_EQ(s.y->outcome(), lost < 3 ? YolCiz::Outcome::Running : YolCiz::Outcome::Failed) << lost;
  }
}

TEST(CargoGoods, GoodsOnAnythingButTheRoadStayCounted) {
  ItemScene s(3);
  // With a target of all five, a single loss would end the run, so Running also shows that nothing
  // was lost.
  CargoLevel(s, 5, 5);
  SceneObject* floor = s.engine.CreateObject("Trailer");
  floor->set_position({10, 5, 0});
  floor->AddComponent<BoxCollider2D>(Vec2{3, 0.2f});
  s.engine.Instantiate(kMalzemeSablonlari[3], {10, 7, 0});
  s.Run(2);
  EXPECT_EQ(s.Count("karpuz(Clone)"), 1u);
  EXPECT_EQ(s.y->goodsOnBoard(), 5);
  EXPECT_EQ(s.y->outcome(), YolCiz::Outcome::Running);
}

// In this world a head hit costs neither the good nor a life's worth of cargo; in world 5 the same
// hit removes the object and takes a life.
TEST(CargoGoods, AGoodOnTheDriversHeadOnlyMakesHimDizzy) {
  ItemScene s(3);
  CargoLevel(s, 5, 5);
  s.CarPart("Kafa", {10, 5});
  s.engine.Instantiate(kMalzemeSablonlari[2], {10, 7, 0});
  s.Run(1);
  EXPECT_TRUE(s.DizzyStars());
  EXPECT_EQ(s.Count("kabak(Clone)"), 1u);
  EXPECT_EQ(s.y->goodsOnBoard(), 5);
}

TEST(CargoGoods, AGoodFallingIntoTheVoidIsNotLostButVanishesFarBehindTheCar) {
  ItemScene s(3);
  CargoLevel(s, 5, 5);
  // The road ends at x = 200, so the good at 250 has nothing to land on and starts 50 units from
  // the car.
  s.body->set_position({200, 30, 0});
  s.engine.Instantiate(kMalzemeSablonlari[7], {250, 3, 0});  // past the end of the road
  s.Run(3);
  ASSERT_EQ(s.Count("kivi(Clone)"), 1u) << "about 50 units from the car it stays";
  Vec3 good = s.engine.FindAllNamed("kivi(Clone)")[0]->position();
  EXPECT_LT(good.y, -20);
  // It left the loading point with a small sideways toss; measure from where it is.
  s.body->set_position({good.x - 99, 30, 0});
  // The body is at height 30 and the good below -20, so in a straight line they are already more
  // than 110 apart. That it stays shows that the 100-unit limit is taken along x.
  s.Run(0.1f);
  EXPECT_EQ(s.Count("kivi(Clone)"), 1u) << "99 units away";
  s.body->set_position({good.x - 101, 30, 0});
  s.Run(0.1f);
  EXPECT_EQ(s.Count("kivi(Clone)"), 0u) << "101 units away";
  EXPECT_EQ(s.y->goodsOnBoard(), 5);
  EXPECT_EQ(s.y->outcome(), YolCiz::Outcome::Running);
}

TEST(CargoGoods, EveryGoodsTypeHasATemplateLikeItsIcon) {
  ItemScene s(3);
  // One index serves both the template list and the icon lookup, so a new goods type must take the
  // same place in both.
  for (int type = 0; type < static_cast<int>(kMalzemeSablonlari.size()); ++type) {
    SceneObject* good = s.engine.Instantiate(kMalzemeSablonlari[type], {0, 10, 0});
    ASSERT_NE(good, nullptr) << type;
    auto* sr = good->GetComponent<SpriteRenderer>();
    ASSERT_TRUE(sr && sr->sprite) << type;
    auto icon = CargoIconPath(type);
    ASSERT_TRUE(icon) << type;
    EXPECT_EQ(sr->sprite->path, *icon) << type;
    auto* rb = good->GetComponent<Rigidbody2D>();
    ASSERT_NE(rb, nullptr) << type;
    EXPECT_EQ(rb->bodyType(), BodyType::Dynamic) << type;
    EXPECT_NE(good->GetComponent<Collider>(), nullptr) << type;
    EXPECT_NE(good->GetComponent<EsyaSil>(), nullptr) << type;
  }
}

}  // namespace
}  // namespace yokus
