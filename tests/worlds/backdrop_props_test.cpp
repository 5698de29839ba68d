// The scenery props: banner flights, drifting clouds, the sign's clatter and timed removal.
#include "worlds/backdrop_props.h"

#include <gtest/gtest.h>

#include "game/store_keys.h"
#include "platform/audio/sound_source.h"
#include "platform/core/engine.h"
#include "platform/physics/colliders.h"
#include "platform/physics/rigidbody.h"
#include "platform/store/store.h"
#include "platform/ui/ui.h"
#include "scenes/wheel_templates.h"

namespace yokus {
namespace {

constexpr float kFrame = 1.0f / 60;

// Looks the pointer up among the engine's objects and reads it only once found, so it may be
// called with an object that has already been freed. One still listed but marked destroyed counts
// as gone.
bool Alive(Engine& e, const SceneObject* o) {
  for (auto& p : e.objects())
    if (p.get() == o) return !o->destroyed();
  return false;
}

// The rect starts at x = -2000, so reading 1380 at take-off shows that the flight itself sets x,
// while the height of 648 is kept.
TEST(BackdropPropsTest, TheBannerWaitsFifteenThenThirtySixtyAndAHundredTwentySeconds) {
  Engine e;
  SceneObject* banner = e.CreateObject("Ucak");
  auto* rect = banner->AddComponent<UiRect>();
  rect->offset = {-2000, 648};
  auto* ucak = banner->AddComponent<Ucak>();
  // Frames spent on the ground before each flight, and the place every flight starts from.
  std::vector<int> waits;
  int grounded = 0;
  bool flying = false;
  // The 400 s limit leaves room for four waits (15 + 30 + 60 + 120 = 225 s) and the three flights
  // between them, about 21.3 s each: some 289 s. A banner that never takes off ends the loop
  // instead of hanging the test.
  for (int f = 0; f < 60 * 400 && waits.size() < 4; ++f) {
    e.RunFrames(1, kFrame);
    if (ucak->ucakbasla && !flying) {
      waits.push_back(grounded);
      EXPECT_EQ(rect->offset.x, 1380);
      EXPECT_EQ(rect->offset.y, 648);
      grounded = 0;
    }
    // Updated after the check above, so a flight adds one wait, on its first frame, however long
    // it lasts.
    flying = ucak->ucakbasla;
    if (!flying) ++grounded;
  }
  ASSERT_EQ(waits.size(), 4u);
  const int seconds[] = {15, 30, 60, 120};
  for (int i = 0; i < 4; ++i) EXPECT_NEAR(waits[i], seconds[i] * 60, 2) << i;
  EXPECT_EQ(ucak->ucusbaslamazamani, 120);
}

TEST(BackdropPropsTest, AFlightCrossesRightToLeftAtAHundredPixelsASecond) {
  Engine e;
  SceneObject* banner = e.CreateObject("Ucak");
  auto* rect = banner->AddComponent<UiRect>();
  auto* ucak = banner->AddComponent<Ucak>();
  // One frame more than the 15 s wait, so that the banner is already in the air.
  e.RunFrames(15 * 60 + 1, kFrame);
  ASSERT_TRUE(ucak->ucakbasla);
  float x0 = rect->offset.x;
  e.RunFrames(60, kFrame);
  EXPECT_NEAR(x0 - rect->offset.x, 100, 0.1f);
  // (1380 + 750) / 100 = 21.3 s in all; it lands once past -750.
  e.RunFrames(60 * 20, kFrame);
  // After 21 s of flight it is near 1380 - 2100 = -720, just short of the edge. The next 30 frames
  // are worth 50 pixels and carry it over.
  EXPECT_TRUE(ucak->ucakbasla);
  e.RunFrames(30, kFrame);
  EXPECT_FALSE(ucak->ucakbasla);
  EXPECT_LT(rect->offset.x, -750);
  EXPECT_EQ(ucak->ucusbaslamazamani, 30);
}

// The start place is set as the component is added, before a frame runs. It is checked by range
// and for whole numbers, so forty clouds sample the band. The camera stands away from the origin
// because the band is measured in its local space.
TEST(BackdropPropsTest, CloudsStartInTheSkyBandAndReEnterAtTheOtherSide) {
  Engine e;
  SceneObject* camera = e.CreateObject("Main Camera");
  camera->set_position({60, 70, -20});
  for (int i = 0; i < 40; ++i) {
    SceneObject* cloud = e.CreateObject("Bulut", camera);
    cloud->AddComponent<Bulutlar>();
    Vec3 p = cloud->localPosition();
    EXPECT_GE(p.x, -80);
    EXPECT_LE(p.x, 79);
    EXPECT_EQ(p.x, std::round(p.x));
    EXPECT_GE(p.y, 10);
    EXPECT_LE(p.y, 22);
    EXPECT_EQ(p.y, std::round(p.y));
    EXPECT_FLOAT_EQ(p.z, 47.2f);
  }
  SceneObject* cloud = e.CreateObject("Bulut", camera);
  auto* b = cloud->AddComponent<Bulutlar>();
  b->hareketyon = false;
  // Just past the right bound of 80 while moving right. One frame puts the cloud at exactly -80
  // and changes its depth from 47.2 to 46.52, but must not turn it round.
  cloud->set_localPosition({80.1f, 12, 47.2f});
  e.RunFrames(1, kFrame);
  EXPECT_EQ(cloud->localPosition().x, -80);
  EXPECT_FLOAT_EQ(cloud->localPosition().z, 46.52f);
  EXPECT_FALSE(b->hareketyon);
  e.RunFrames(60, kFrame);
  EXPECT_GT(cloud->localPosition().x, -80);  // still moving right
}

TEST(BackdropPropsTest, FarDriftersKeepTheirHeightAndStartMovingRight) {
  Engine e;
  SceneObject* camera = e.CreateObject("Main Camera");
  SceneObject* balloon = e.CreateObject("Balon", camera);
  auto* drifter = balloon->AddComponent<SagSol>();
  EXPECT_FALSE(drifter->hareketyon);
  EXPECT_FLOAT_EQ(balloon->localPosition().y, 4.1f);
  EXPECT_FLOAT_EQ(balloon->localPosition().z, 46.55f);
  // A hair before the bound, so that the balloon crosses it within the second and has drifted less
  // than one unit from -80 by the end. Unlike the clouds, it comes back at the same depth.
  balloon->set_localPosition({79.99f, 4.1f, 46.55f});
  e.RunFrames(60, kFrame);
  EXPECT_LT(balloon->localPosition().x, -79);
  EXPECT_FLOAT_EQ(balloon->localPosition().y, 4.1f);
  EXPECT_FLOAT_EQ(balloon->localPosition().z, 46.55f);
}

// 21 frames are 0.35 s and 27 are 0.45 s: one check on each side of the limit, with frames to
// spare for rounding.
TEST(BackdropPropsTest, EffectsGoAfterFourTenthsOfASecond) {
  Engine e;
  SceneObject* fx = e.CreateObject("TekerPatlama");
  fx->AddComponent<ParticleSil>();
  e.RunFrames(21, kFrame);
  EXPECT_TRUE(Alive(e, fx));
  e.RunFrames(6, kFrame);
  EXPECT_FALSE(Alive(e, fx));
}

TEST(BackdropPropsTest, AHitSignThrowsItsBurstWhereTheHitterIsAndClattersOnlyWithSoundOn) {
  for (const char* sound : {"acik", "kapali"}) {
    Engine e;
    e.store()->SetString(keys::uyeses, sound);
    RegisterWheelGameTemplates(e);
    SceneObject* sign = e.CreateObject("Tabela");
    sign->AddComponent<BoxCollider2D>(Vec2{2, 2});
    auto* tabela = sign->AddComponent<TabelaSes>();
    SceneObject* crate = e.CreateObject("kutu");
    // The crate's underside is at 1.5 and the sign's top at 1, so it falls half a unit before the
    // hit. Its offset of 0.5 tells a burst at the hitter from one at the sign's centre.
    crate->set_position({0.5f, 2, 0});
    crate->AddComponent<Rigidbody2D>();
    crate->AddComponent<BoxCollider2D>(Vec2{1, 1});
    SceneObject* burst = nullptr;
    Vec3 crateAtHit{};
    // Steps one frame at a time and stops when the burst appears, because the crate moves on
    // afterwards and its place must be read in that same frame.
    for (int f = 0; f < 60 && !burst; ++f) {
      e.RunFrames(1, kFrame);
      burst = e.Find("TekerPatlama(Clone)");
      crateAtHit = crate->position();
    }
    ASSERT_TRUE(burst) << sound;
    EXPECT_NEAR(burst->position().x, crateAtHit.x, 0.05f) << sound;
    EXPECT_NEAR(burst->position().y, crateAtHit.y, 0.05f) << sound;
    // The setting silences the clatter alone: the burst is required above in both runs.
    EXPECT_EQ(tabela->source->PlayCount("Muzik/tabelacarpma"), std::string(sound) == "acik" ? 1 : 0) << sound;
  }
}

}  // namespace
}  // namespace yokus
