// A level from its start to its end, on the real gameplay scene.
#include <gtest/gtest.h>

#include "platform/physics/physics_world.h"
#include "platform/physics/rigidbody.h"
#include "platform/store/store.h"
#include "platform/ui/ui.h"
#include "play/pause.h"
#include "play/yol_ciz.h"
#include "support/session_fixture.h"
#include "vehicle/car_controller.h"

namespace yokus {
// Gives the live controller component, while GameSession::Car() gives a CarState. It has external
// linkage, so any other definition of yokus::Car with this signature in the same program must be
// identical.
inline CarController& Car(GameSession& s) { return *PlayerBody(s.engine())->GetComponent<CarController>(); }
}  // namespace yokus

namespace yokus {
namespace {

using testing::HeadlessConfig;
using testing::StartLevel;

std::string Text(GameSession& s, const char* name) {
  SceneObject* o = s.engine().Find(name);
  return o && o->GetComponent<UiText>() ? o->GetComponent<UiText>()->text : "<none>";
}

// Puts the whole car down at x, just above the road, and lets it settle.
void PlaceCar(GameSession& s, float x) {
  SceneObject* body = PlayerBody(s.engine());
  SceneObject* root = body->parent();
  // Taken once before the loop, because the loop moves the body too. With the body at 55.5 and x =
  // 100, every part shifts by 44.5, so the wheels keep their places relative to the body and the
  // joints are not stretched.
  float dx = x - body->position().x;
  for (SceneObject* part : root->children()) {
    Vec3 p = part->position();
    part->set_position({p.x + dx, p.y + 1, p.z});
    // Speed left over from before the move would carry the car away from x while it settles.
    if (auto* rb = part->GetComponent<Rigidbody2D>()) rb->set_velocity({0, 0});
  }
}

TEST(LevelStart, AnEmptyStoreGetsItsTuningKeys) {
  auto s = StartLevel(0, 1);
  s->RunFrames(2);
  Store& st = s->store();
  // The fallbacks differ from the expected values throughout, so a key that was never written
  // fails the check; that is why SelectedCar, expected to be 0, falls back to -1.
  EXPECT_EQ(st.GetInt("Engine1", 0), 8011);
  EXPECT_EQ(st.GetInt("Engine2", 0), 1001);
  EXPECT_EQ(st.GetInt("Speed1", 0), 300);
  EXPECT_EQ(st.GetString("bitisdurum", ""), "aracdisarda");
  EXPECT_EQ(Car(*s).maxSpeed, 300);  // the car read them when it was created
  EXPECT_EQ(st.GetInt("SelectedCar", -1), 0);
}

TEST(LevelStart, WithoutALevelChoiceTheBackgroundRoadIsBuilt) {
  GameSession s(HeadlessConfig());
  // Must be stored before the scene loads, since the road is built as the level starts.
  s.store().SetString("Anasayfami", "evet");
  s.LoadScene("Level0");
  s.RunFrames(1);
  EXPECT_NE(s.engine().Find("AnaParca0"), nullptr);
  EXPECT_NE(s.engine().Find("AnaParca1"), nullptr);
  EXPECT_EQ(s.engine().Find("AnaParca2"), nullptr);
  EXPECT_EQ(Text(s, "LevelTXT"), "");
}

TEST(LevelStart, WorldsSwitchTheirHudAndPlaceTheStart) {
  // Each world gets a session of its own, so icons hidden or a car selected by one cannot carry
  // over to the next.
  auto cargo = StartLevel(3, 1);
  cargo->RunFrames(1);
  EXPECT_NE(cargo->engine().Find("_MalzemeIcon"), nullptr);
  EXPECT_EQ(cargo->engine().Find("_CanIcon"), nullptr);
  EXPECT_EQ(cargo->engine().FindIncludingInactive("StartPoint")->position(), (Vec3{55.5f, 12, 0}));
  EXPECT_EQ(cargo->store().GetInt("SelectedCar", -1), 1);

  auto arena = StartLevel(4, 1);
  arena->RunFrames(1);
  EXPECT_EQ(arena->engine().Find("_LevelIcon"), nullptr);
  EXPECT_NE(arena->engine().Find("_CanIcon"), nullptr);

  auto plain = StartLevel(0, 3);
  plain->RunFrames(1);
  EXPECT_NE(plain->engine().Find("_LevelIcon"), nullptr);
  EXPECT_EQ(plain->engine().Find("_MesafeIcon"), nullptr);
  // Only the number and its separator are compared; the rest of the label is left open.
  EXPECT_EQ(Text(*plain, "LevelTXT").substr(0, 3), "3. ");
}

TEST(LevelEnd, StandingInTheParkingAreaForFourSecondsWinsAndUnlocks) {
  auto s = StartLevel(0, 1);
  s->RunSeconds(1);
  float parkX = s->engine().FindIncludingInactive("ParkingArea")->position().x;
  PlaceCar(*s, parkX);
  // Half a second to drop onto the area. The checks then bracket the four seconds: still running
  // 2.5 s after the drop, won by 5 s.
  s->RunSeconds(0.5f);
  EXPECT_EQ(s->store().GetString("bitisdurum", ""), "aracicerde");
  s->RunSeconds(2);
  EXPECT_EQ(s->Car().state, "running");
  s->RunSeconds(2.5f);
  EXPECT_EQ(s->Car().state, "won");
  s->RunSeconds(1);
  // World 0 keeps its progress under the key ending in Dunya1, and winning level 1 stores 2, the
  // next level to play. The fallback of 1 would fail.
  EXPECT_EQ(s->store().GetInt("HangiLeveldeyizDunya1", 1), 2);
  EXPECT_NE(s->engine().Find("LevelBitti"), nullptr);
  // A static body no longer moves under forces, so the car stays where it won.
  EXPECT_EQ(PlayerBody(s->engine())->GetComponent<Rigidbody2D>()->bodyType(), BodyType::Static);
  EXPECT_EQ(s->store().GetInt("OylamaIcinSay", 0), 1);
}

TEST(LevelEnd, WinningTheLastLevelHidesNextAndStoresTwentyFive) {
  auto s = StartLevel(0, 24);
  s->RunSeconds(0.5f);
  FindYolCiz(s->engine())->levelbittigetir();
  s->RunSeconds(1);
  // The stored number goes one past level 24 even though there is no next level to offer, hence
  // the missing button.
  EXPECT_EQ(s->store().GetInt("HangiLeveldeyizDunya1", 1), 25);
  EXPECT_EQ(s->engine().Find("SButton"), nullptr);
}

TEST(LevelEnd, TheThirtyFirstWinOpensTheRatingPrompt) {
  auto s = StartLevel(0, 2);
  // The count is set after the level has started and is read at the win. With 30 already counted,
  // this win opens the prompt and leaves the count at 30; closing the prompt sets it back to 15.
  s->store().SetInt("OylamaIcinSay", 30);
  s->RunSeconds(0.5f);
  FindYolCiz(s->engine())->levelbittigetir();
  s->RunSeconds(1);
  EXPECT_NE(s->engine().Find("Oyver"), nullptr);
  EXPECT_EQ(s->store().GetInt("OylamaIcinSay", 0), 30);
  ASSERT_TRUE(ClickButton(s->engine(), "OyverKapat"));
  s->RunSeconds(0.5f);
  EXPECT_EQ(s->engine().Find("Oyver"), nullptr);
  EXPECT_EQ(s->store().GetInt("OylamaIcinSay", 0), 15);
}

TEST(LevelEnd, SkipAndUnlockAllFromTheFailurePanel) {
  auto s = StartLevel(1, 5);
  s->RunSeconds(0.5f);
  FindYolCiz(s->engine())->levelfailedgetir();
  s->RunFrames(2);
  ASSERT_NE(s->engine().Find("LevelFailed"), nullptr);
  ASSERT_TRUE(ClickButton(s->engine(), "TButton"));
  // World 1 stores its progress under the key ending in Dunya4, so the number in the key is not
  // simply the world plus one.
  EXPECT_EQ(s->store().GetInt("HangiLeveldeyizDunya4", 0), 24);
  // The panel is still up after unlocking, so the skip works from the same failure: level 5
  // becomes 6, in the store and on the label.
  ASSERT_TRUE(ClickButton(s->engine(), "SButton"));
  s->RunFrames(2);
  EXPECT_EQ(s->store().GetInt("hangilevel1", 0), 6);
  EXPECT_EQ(Text(*s, "LevelTXT").substr(0, 3), "6. ");
}

TEST(LevelEnd, AFailureInTheScoredWorldsShowsTheScorePanel) {
  auto s = StartLevel(6, 1);
  s->RunSeconds(0.5f);
  // Set once the level is running, so the start of the level cannot overwrite it before the
  // failure.
  s->store().SetInt("Level6Skor", 1234);
  FindYolCiz(s->engine())->levelfailedgetir();
  s->RunFrames(1);
  EXPECT_NE(s->engine().Find("LevelSonsuz"), nullptr);
  EXPECT_EQ(s->engine().Find("LevelFailed"), nullptr);
}

TEST(PauseMenu, StopsTimeAfterItOpensAndResumeAlwaysRestarts) {
  auto s = StartLevel(0, 1);
  s->RunSeconds(1);
  ASSERT_TRUE(ClickButton(s->engine(), "PauseButton"));
  s->RunSeconds(0.2f);
  // Resuming 0.2 s in must also cancel the stop that is still pending; otherwise time would freeze
  // at 0.4 s with the menu already closed, which the check a second later would catch.
  ASSERT_TRUE(ClickButton(s->engine(), "ResumeButton"));  // during the 0.4 s wait
  s->RunSeconds(1);
  EXPECT_EQ(s->engine().time().timeScale, 1);
  ASSERT_TRUE(ClickButton(s->engine(), "PauseButton"));
  s->RunSeconds(1);
  EXPECT_EQ(s->engine().time().timeScale, 0);
  float x = s->Car().x;
  s->RunSeconds(1);
  // Exact equality is right here: with timeScale at 0 the car must not move at all.
  EXPECT_EQ(s->Car().x, x);
  ASSERT_TRUE(ClickButton(s->engine(), "KapatButton"));
  s->RunFrames(2);
  EXPECT_EQ(s->engine().activeSceneName(), "DunyaSec");
  // The time scale belongs to the engine, not the scene, so leaving from the pause menu has to put
  // it back to 1 or the next scene would stand still.
  EXPECT_EQ(s->engine().time().timeScale, 1);
}

TEST(PauseMenu, RetryInAScoredWorldRestartsItsFirstLevel) {
  auto s = StartLevel(5, 3);
  s->RunSeconds(0.5f);
  // Called on the component directly, without opening the menu first. Level 3 was being played, so
  // a stored 1 shows that retry goes back to the first level rather than the current one.
  s->engine().FindIncludingInactive("Canvas")->GetComponent<Pause>()->Retry();
  s->RunFrames(2);
  EXPECT_EQ(s->store().GetInt("hangilevel5", 0), 1);
  EXPECT_EQ(s->store().GetString("Anasayfami", ""), "hayir");
}

}  // namespace
}  // namespace yokus

namespace yokus {
namespace {

// Where a level's end wall rises at its finish point, the parking area moves onto the road
// before the wall; elsewhere it ends near the finish point.
TEST(LevelStart, TheParkingAreaStandsOnRoadACarCanReach) {
  for (int level : {1, 5, 6, 15}) {
    auto s = testing::StartLevel(0, level);
    s->RunFrames(1);
    SceneObject* finish = s->engine().FindIncludingInactive("FinishCollider");
    SceneObject* area = finish->FindChild("ParkingArea");
    ASSERT_NE(area, nullptr);
    EXPECT_LE(area->position().x, finish->position().x) << level;
    // Together with the check above, this keeps the area within the 40 units before the finish
    // point.
    EXPECT_GT(area->position().x, finish->position().x - 40) << level;
    // The ray starts one unit above the area and runs three down, so it finds road as far as two
    // units below the area's position.
    RaycastHit below = PhysicsOf(s->engine()).Raycast({area->position().x, area->position().y + 1}, {0, -1}, 3);
    EXPECT_TRUE(below) << "no road under the parking area of level " << level;
  }
}

}  // namespace
}  // namespace yokus
