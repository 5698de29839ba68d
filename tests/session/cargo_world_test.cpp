// The cargo world and the falling-goods world, played headless on their real levels.
#include <gtest/gtest.h>

#include <string>

#include "platform/core/component.h"
#include "platform/physics/collision.h"
#include "platform/ui/ui.h"
#include "play/yol_ciz.h"
#include "support/session_fixture.h"
#include "vehicle/car_controller.h"
#include "worlds/esya_sil.h"

namespace yokus {
namespace {

using testing::StartLevel;

YolCiz& Play(GameSession& s) { return *FindYolCiz(s.engine()); }

std::string Text(GameSession& s, const char* name) {
  SceneObject* o = s.engine().FindIncludingInactive(name);
  auto* t = o ? o->GetComponent<UiText>() : nullptr;
  return t ? t->text : "";
}

// Presses the fill button and waits until every good has been dropped and has settled.
void FillTheTrailer(GameSession& s) {
  s.RunSeconds(1);
  ASSERT_TRUE(ClickButton(s.engine(), "FillTrailer"));
  s.RunSeconds(Play(s).GoodsToLoad() * 0.5f + 1.5f);
}

// A careful driver: gas below `limit`, brake when a slope runs the car well above it.
void DriveAtMost(GameSession& s, float limit, float seconds) {
  for (int frame = 0; frame < seconds * 60 && s.Car().state == "running"; ++frame) {
    float v = s.Car().speed;
    s.HoldPedals(v < limit ? Pedal::Gas : v > limit + 2 ? Pedal::Brake : Pedal::None);
    s.RunFrames(1);
  }
  s.HoldPedals(Pedal::None);
}

void FullGas(GameSession& s, float seconds) {
  s.HoldPedals(Pedal::Gas);
  for (int frame = 0; frame < seconds * 60 && s.Car().state == "running"; ++frame) s.RunFrames(1);
}

TEST(CargoWorld, TheFillButtonIsShownOnlyInTheCargoWorld) {
  for (int world : {0, 1, 3, 5}) {
    auto s = StartLevel(world, 1);
    s->RunFrames(2);
    EXPECT_EQ(s->engine().Find("FillTrailer") != nullptr, world == 3) << world;
  }
}

TEST(CargoWorld, TheButtonLoadsTheLevelsGoodsIntoTheTrailer) {
  auto s = StartLevel(3, 1);
  FillTheTrailer(*s);
  EXPECT_EQ(s->engine().Find("FillTrailer"), nullptr) << "the button hides itself";
  EXPECT_EQ(Play(*s).goodsLoaded(), 5);
  EXPECT_EQ(Text(*s, "MalzemeTXT"), "5 / 5");
  SceneObject* trailer = s->engine().Find("Trailer");
  auto goods = s->engine().FindAllNamed("kutu(Clone)");
  ASSERT_EQ(goods.size(), 5u);
  for (SceneObject* good : goods) {
    Vec2 inside = trailer->InverseTransformPoint(good->position().xy());
    EXPECT_LT(std::abs(inside.x), 1.1f);
    EXPECT_GT(inside.y, -0.4f);
  }
}

TEST(CargoWorld, ACarefulDriveDeliversTheLoadToTheFlag) {
  for (int level : {1, 2}) {
    auto s = StartLevel(3, level);
    FillTheTrailer(*s);
    DriveAtMost(*s, 3, 300);
    EXPECT_EQ(s->Car().state, "won") << level;
    EXPECT_EQ(Play(*s).goodsOnBoard(), 5) << level;
  }
}

// Counts the goods that touch the object it sits on.
class GoodsTouches : public Component {
 public:
  int count = 0;

 protected:
  void OnCollisionEnter(const Collision& c) override {
    if (c.gameObject && ItemKind(c.gameObject->name()) == "armut") ++count;
  }
};

TEST(CargoWorld, NoGoodTouchesTheTrailersTyre) {
  // The tyre rises above the trailer's floor: a good on it is flung out by the spinning
  // tyre, and goods resting on it brake the trailer (steep climbs stall). A heaped load of 25
  // pears, driven off carefully, keeps clear of it.
  auto s = StartLevel(3, 18);
  s->RunFrames(2);
  SceneObject* tyre = s->engine().Find("TrailerWheel");
  ASSERT_NE(tyre, nullptr);
  auto* touches = tyre->AddComponent<GoodsTouches>();
  FillTheTrailer(*s);
  DriveAtMost(*s, 3, 20);
  EXPECT_GT(s->Car().x, 90);
  EXPECT_EQ(touches->count, 0);
}

TEST(CargoWorld, FullGasOverThePatternRoadShakesTheLoadOut) {
  for (int level : {2, 4, 6}) {
    auto s = StartLevel(3, level);
    FillTheTrailer(*s);
    int loaded = Play(*s).goodsLoaded();
    FullGas(*s, 60);
    EXPECT_LT(Play(*s).goodsOnBoard(), loaded) << level;
  }
}

TEST(CargoWorld, DrivingOffWhileTheTrailerFillsLeavesGoodsOnTheRoad) {
  auto s = StartLevel(3, 1);
  s->RunSeconds(1);
  ASSERT_TRUE(ClickButton(s->engine(), "FillTrailer"));
  FullGas(*s, 20);
  EXPECT_EQ(s->Car().state, "won") << "one crate is all level 1 asks for";
  EXPECT_EQ(Play(*s).goodsLoaded(), 5);
  EXPECT_LT(Play(*s).goodsOnBoard(), 5);
}

TEST(CargoWorld, LeavingWithoutFillingFailsOnceAfterFortyMetres) {
  auto s = StartLevel(3, 1);
  s->RunSeconds(1);
  s->HoldPedals(Pedal::Gas);
  float failedAt = -1;
  for (int frame = 0; frame < 60 * 20 && failedAt < 0; ++frame) {
    s->RunFrames(1);
    if (s->Car().state == "failed") failedAt = s->Car().x;
  }
  EXPECT_GT(failedAt, 56 + 40);
  EXPECT_LT(failedAt, 56 + 43);
  EXPECT_NE(s->engine().FindIncludingInactive("FillTrailer"), nullptr);
}

// Drops a falling object onto the driver's head as the world-5 dropper makes it.
void DropOnTheHead(GameSession& s, const char* path) {
  SceneObject* head = PlayerBody(s.engine())->FindChild("Kafa");
  Vec3 p = head->position();
  SceneObject* o = s.engine().Instantiate(path, {p.x, p.y + 2.5f, 0});
  o->AddComponent<EsyaSil>()->sound = "Muzik/tekerartibir";
}

TEST(FallingGoodsWorld, AHeartGivesALifeAndAHitTakesOne) {
  auto s = StartLevel(5, 1);
  s->RunSeconds(1.5f);
  DropOnTheHead(*s, "Dusenler/can5level");
  s->RunSeconds(1);
  EXPECT_EQ(Play(*s).lives(), 2);
  EXPECT_EQ(Text(*s, "CanTXT"), "2");
  for (SceneObject* heart : s->engine().FindAllNamed("can5level(Clone)")) s->engine().Destroy(heart);
  DropOnTheHead(*s, "Dusenler/kutu");
  s->RunSeconds(1);
  EXPECT_EQ(Play(*s).lives(), 1);
  EXPECT_EQ(Text(*s, "CanTXT"), "1");
  EXPECT_EQ(s->Car().state, "running");
}

TEST(FallingGoodsWorld, TheLastLifeLostShowsTheScorePanel) {
  auto s = StartLevel(5, 1);
  s->RunSeconds(1.5f);
  DropOnTheHead(*s, "Dusenler/teker");
  s->RunSeconds(1);
  EXPECT_EQ(Play(*s).lives(), 0);
  EXPECT_EQ(s->Car().state, "failed");
  ASSERT_NE(Play(*s).sceneObjects().LevelSonsuz, nullptr);
  EXPECT_TRUE(Play(*s).sceneObjects().LevelSonsuz->activeSelf());
}

TEST(FallingGoodsWorld, NothingDropsForACarStandingAtTheStart) {
  auto s = StartLevel(5, 1);
  s->RunSeconds(3);
  EXPECT_EQ(Play(*s).DropsCounted(), 0);
}

TEST(FallingGoodsWorld, AtSpeedTheDropsLandFarAheadSlowlyJustAhead) {
  auto s = StartLevel(5, 1);
  s->RunSeconds(1);
  s->HoldPedals(Pedal::Gas);
  while (s->Car().speed <= 12 && s->Car().state == "running") s->RunFrames(1);
  s->RunFrames(1);
  SceneObject* dropper = s->engine().Find("_Level5ParcaDus");
  ASSERT_NE(dropper, nullptr);
  Vec3 car = PlayerBody(s->engine())->position();
  // The dropper was placed before the physics step moved the car on a little.
  EXPECT_GE(dropper->position().x - car.x, 30 - 1);
  EXPECT_LE(dropper->position().x - car.x, 149);
  EXPECT_GE(Play(*s).DropsCounted(), 1);
  // Past x = 100 a car at a standstill gets its drops 5 units ahead and 20 to 29 above.
  while (s->Car().x < 110 && s->Car().state == "running") s->RunFrames(1);
  s->HoldPedals(Pedal::Brake);
  while (s->Car().speed > 1 && s->Car().state == "running") s->RunFrames(1);
  s->HoldPedals(Pedal::None);
  s->RunFrames(2);
  car = PlayerBody(s->engine())->position();
  EXPECT_NEAR(dropper->position().x - car.x, 5, 0.2f);
  EXPECT_GE(dropper->position().y - car.y, 20 - 0.2f);
  EXPECT_LE(dropper->position().y - car.y, 29 + 0.2f);
}

}  // namespace
}  // namespace yokus
