// The protect-your-head arena (world 4), played headless: hits cost lives, dodged wheels
// score, the last life opens the score panel.
#include <gtest/gtest.h>

#include "game/store_keys.h"
#include "platform/physics/rigidbody.h"
#include "platform/store/store.h"
#include "platform/ui/ui.h"
#include "play/yol_ciz.h"
#include "support/session_fixture.h"
#include "vehicle/car_controller.h"
#include "worlds/wheel_rules.h"

namespace yokus {
namespace {

using testing::StartLevel;

// The arena after the car has landed, with both spawners off and the sky cleared, so each
// test drops its own wheels.
struct Arena {
  std::unique_ptr<GameSession> s = StartLevel(4, 1);
  YolCiz* y = nullptr;

  Arena() {
    s->RunSeconds(1);
    y = FindYolCiz(s->engine());
    y->sceneObjects()._TekerOlustur->SetActive(false);
    y->sceneObjects()._TekerOlusturSabit->SetActive(false);
    // Outside a frame a destroy takes effect at once, so collect first.
    std::vector<SceneObject*> sky;
    for (auto& o : s->engine().objects())
      if (IsFallingWheelName(o->name()) || IsLifePickupName(o->name())) sky.push_back(o.get());
    for (SceneObject* o : sky) s->engine().Destroy(o);
    s->RunFrames(1);
  }
  Engine& e() { return s->engine(); }
  SceneObject* Drop(const std::string& path, Vec3 at) { return e().Instantiate(path, at); }
  SceneObject* Body() {
    SceneObject* body = PlayerBody(e());
    EXPECT_TRUE(body) << "no car";
    return body;
  }
  Vec3 Head() {
    SceneObject* head = Body() ? Body()->FindChild("Kafa") : nullptr;
    EXPECT_TRUE(head) << "no head";
    return head ? head->position() : Vec3{};
  }
  std::string Text(const char* name) {
    SceneObject* o = e().FindIncludingInactive(name);
    return o && o->GetComponent<UiText>() ? o->GetComponent<UiText>()->text : "<none>";
  }
  // Runs until `done` or `seconds` have passed; false on the time-out.
  template <class F>
  bool RunUntil(F done, float seconds = 3) {
    for (int f = 0; f < static_cast<int>(seconds * 60); ++f) {
      if (done()) return true;
      s->RunFrames(1);
    }
    return done();
  }
  bool Alive(const SceneObject* o) {
    for (auto& p : e().objects())
      if (p.get() == o) return !o->destroyed();
    return false;
  }
};

TEST(ArenaTest, TheArenaRoadIsBuiltAndTheSpawnersRun) {
  auto s = StartLevel(4, 1);
  s->RunSeconds(6);
  YolCiz* y = FindYolCiz(s->engine());
  // The spawners mark the scene as a menu once they start; the level was chosen before that.
  EXPECT_EQ(s->store().GetString(keys::Anasayfami, ""), keys::evet);
  EXPECT_TRUE(y->lastLevelError().empty());
  EXPECT_TRUE(s->engine().Find("AnaParca1"));
  EXPECT_TRUE(y->sceneObjects()._TekerOlustur->activeSelf());
  EXPECT_TRUE(y->sceneObjects()._TekerOlusturSabit->activeSelf());
  int falling = 0;
  for (auto& o : s->engine().objects()) falling += IsFallingWheelName(o->name()) || IsLifePickupName(o->name());
  EXPECT_GE(falling, 3);
  // The car stands on the arena's left block, framed by the fixed camera.
  EXPECT_NEAR(s->Car().y, 64, 2);
  Vec3 camera = s->engine().Find("Main Camera")->position();
  EXPECT_NEAR(camera.x, 42.7f, 0.01f);
  EXPECT_NEAR(camera.y, 70.4f, 0.01f);
  EXPECT_NEAR(camera.z, -48.8f, 0.01f);
}

TEST(ArenaTest, AWheelOnTheHeadCostsALifeAndVanishes) {
  Arena a;
  a.y->GainLife();
  a.y->GainLife();
  SceneObject* wheel = a.Drop("Prefabs/teker4", a.Head() + Vec3{0, 3, 0});
  ASSERT_TRUE(wheel);
  ASSERT_TRUE(a.RunUntil([&] { return a.y->lives() != 3; }));
  EXPECT_EQ(a.y->lives(), 2);
  EXPECT_EQ(a.Text("CanTXT"), "2");
  a.s->RunFrames(1);
  EXPECT_FALSE(a.Alive(wheel));
  EXPECT_EQ(a.s->Car().state, "running");
  ASSERT_TRUE(a.Body());
  SceneObject* stars = a.Body()->FindChild("DonenYildizlar");
  ASSERT_TRUE(stars);
  EXPECT_TRUE(stars->activeSelf());
  EXPECT_EQ(a.y->score(), 0);
}

TEST(ArenaTest, DodgedWheelsScoreOnceWithTheMarkerBackInside) {
  const struct {
    Vec3 at;
    Vec3 marker;
  } cases[] = {{{-8, 60, 0}, {-5, 60, 0}}, {{70, 42, 0}, {70, 45, 0}}};
  for (const auto& c : cases) {
    Arena a;
    SceneObject* wheel = a.Drop("Prefabs/teker2", c.at);
    ASSERT_TRUE(wheel);
    a.s->RunFrames(1);
    EXPECT_EQ(a.y->score(), 1) << c.at.x;
    EXPECT_EQ(a.Text("SkorTXT"), "1");
    SceneObject* marker = a.e().Find("artibir(Clone)");
    ASSERT_TRUE(marker) << c.at.x;
    // It rises 16.1 units a second from where it appeared.
    EXPECT_NEAR(marker->position().x, c.marker.x, 0.5f) << c.at.x;
    EXPECT_NEAR(marker->position().y, c.marker.y, 1.0f) << c.at.x;
    // The wheel falls on, below the floor and past the edge, without scoring again.
    a.s->RunSeconds(1.9f);
    EXPECT_TRUE(a.Alive(wheel));
    a.s->RunSeconds(0.2f);
    EXPECT_FALSE(a.Alive(wheel));
    EXPECT_EQ(a.y->score(), 1);
    EXPECT_FALSE(a.e().Find("artibir(Clone)"));  // faded and gone
    EXPECT_EQ(a.s->store().GetInt(keys::TekerBestSkor, 0), 1);
    EXPECT_EQ(a.s->store().GetInt("Level4Best", 0), 1);
  }
}

TEST(ArenaTest, ABestEqualledIsNotANewWheelBest) {
  Arena a;
  a.s->store().SetInt("Level4Best", 2);
  a.s->store().SetInt(keys::TekerBestSkor, 0);
  a.Drop("Prefabs/teker1", {-8, 60, 0});
  a.s->RunFrames(1);
  a.Drop("Prefabs/teker1", {-8, 60, 0});
  a.s->RunFrames(1);
  EXPECT_EQ(a.y->score(), 2);
  EXPECT_EQ(a.s->store().GetInt(keys::TekerBestSkor, 0), 0);
  a.Drop("Prefabs/teker1", {-8, 60, 0});
  a.s->RunFrames(1);
  EXPECT_EQ(a.s->store().GetInt(keys::TekerBestSkor, 0), 3);
}

TEST(ArenaTest, TheLastLifeEndsTheGameOnTheScorePanel) {
  Arena a;
  for (int i = 0; i < 2; ++i) {
    a.Drop("Prefabs/teker3", {-8, 60, 0});
    a.s->RunFrames(1);
  }
  ASSERT_EQ(a.y->score(), 2);
  ASSERT_EQ(a.y->lives(), 1);
  SceneObject* wheel = a.Drop("Prefabs/teker5", a.Head() + Vec3{0, 3, 0});
  ASSERT_TRUE(a.RunUntil([&] { return a.y->lives() != 1; }));
  a.s->RunFrames(2);
  EXPECT_EQ(a.y->lives(), 0);
  EXPECT_EQ(a.s->Car().state, "won");  // world 4 ends through the completed path
  EXPECT_TRUE(a.y->sceneObjects().LevelSonsuz->activeInHierarchy());
  EXPECT_EQ(a.Text("ESkor"), "2");
  EXPECT_EQ(a.Text("EBest"), "2");
  EXPECT_EQ(a.s->store().GetInt("Level4Best", 0), 2);
  EXPECT_EQ(a.s->store().GetInt("Level4Skor", 0), 2);
  EXPECT_FALSE(a.y->sceneObjects()._TekerOlustur->activeSelf());
  EXPECT_FALSE(a.y->sceneObjects()._TekerOlusturSabit->activeSelf());
  EXPECT_TRUE(a.Alive(wheel));  // the wheel that ended it stays
}

TEST(ArenaTest, TheHeartGivesALifeToTheCarNotToAWheel) {
  Arena a;
  // A wheel lands on a heart in the low right of the arena: the wheel goes, the heart stays.
  SceneObject* heart = a.Drop("Prefabs/Can", {100, 62, 0});
  ASSERT_TRUE(heart);
  a.s->RunSeconds(0.5f);
  SceneObject* wheel = a.Drop("Prefabs/teker1", heart->position() + Vec3{0, 2, 0});
  ASSERT_TRUE(a.RunUntil([&] { return !a.Alive(wheel); }, 2));
  EXPECT_EQ(a.y->lives(), 1);
  // The car catches one: a life, and the heart rises away.
  SceneObject* caught = a.Drop("Prefabs/Can", a.Head() + Vec3{0, 2.5f, 0});
  ASSERT_TRUE(a.RunUntil([&] { return a.y->lives() == 2; }));
  EXPECT_EQ(a.Text("CanTXT"), "2");
  EXPECT_EQ(caught->GetComponent<Rigidbody2D>()->bodyType(), BodyType::Static);
  float y0 = caught->position().y;
  a.s->RunFrames(6);
  EXPECT_NEAR(caught->position().y - y0, 16.1f * 6 / 60, 0.05f);
  ASSERT_TRUE(a.RunUntil([&] { return !a.Alive(caught); }, 1));
  EXPECT_EQ(a.y->lives(), 2);
}

TEST(ArenaTest, AHeartThatFallsIntoTheGapIsRemovedWithoutALife) {
  Arena a;
  // Over the gap between the two blocks: nothing stops its fall.
  SceneObject* heart = a.Drop("Prefabs/Can", {82, 70, 0});
  ASSERT_TRUE(heart);
  ASSERT_TRUE(a.RunUntil([&] { return !a.Alive(heart); }, 5));
  EXPECT_EQ(a.y->lives(), 1);
  EXPECT_EQ(a.y->score(), 0) << "only a wheel scores";
}

}  // namespace
}  // namespace yokus
