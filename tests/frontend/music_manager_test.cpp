// The music manager: first-run switches, one instance across scenes, the track of each scene,
// the switch, and the car's engine sound.
#include <gtest/gtest.h>

#include "frontend/menu_fixture.h"
#include "frontend/ses_yoneticisi.h"
#include "game/store_keys.h"
#include "platform/audio/sound_source.h"
#include "vehicle/car_controller.h"

namespace yokus {
namespace {

// The scene decides first, and the world counts only in Level0, where 5 and 6 share one track and
// the others tried, -1 included, share the second. So ilkmenu with world 5 still gets the intro.
TEST(MusicTrackFor, RaceTracksInTheGameplaySceneAndTheIntroElsewhere) {
  struct Case {
    const char* scene;
    int world;
    const char* track;
  };
  for (const Case& c : {Case{"Level0", 5, "Muzik/yarissonsuz1"}, Case{"Level0", 6, "Muzik/yarissonsuz1"},
                        Case{"Level0", 0, "Muzik/yarissonsuz"}, Case{"Level0", 4, "Muzik/yarissonsuz"},
                        Case{"Level0", -1, "Muzik/yarissonsuz"}, Case{"ilkmenu", 5, "Muzik/acilisintro"},
                        Case{"DunyaSec", -1, "Muzik/acilisintro"}, Case{"Yukleniyor", 6, "Muzik/acilisintro"},
                        Case{"LevelOlusturucu", -1000, "Muzik/acilisintro"}})
    EXPECT_EQ(MusicTrackFor(c.scene, c.world), c.track) << c.scene << " " << c.world;
}

// Loads a scene from inside a frame, as the game's own scene changes do.
struct LoadOnUpdate : Component {
  explicit LoadOnUpdate(std::string s) : scene(std::move(s)) {}
  std::string scene;
  void Update() override { engine().LoadScene(scene); }
};

class MusicManagerTest : public MenuTest {
 protected:
  SoundSource* Music() { return FindMusicSource(engine); }
  // The request comes from the Update of a new object, so nothing is loaded until the one frame
  // run here.
  void LoadFromFrame(const char* scene) {
    engine.CreateObject("loader")->AddComponent<LoadOnUpdate>(scene);
    Frames(1);
  }
};

// The empty default lets a key that was never written be told from one that holds acik.
TEST_F(MusicManagerTest, TheFirstRunSwitchesMusicAndSoundOn) {
  Load("ilkmenu");
  EXPECT_EQ(store().GetString(keys::uyeses, ""), "acik");
  EXPECT_EQ(store().GetString(keys::uyemuzik, ""), "acik");
}

// A stored uyeses is enough to skip the first-run setup: uyemuzik is not filled in even though it
// is missing, and a missing switch counts as off.
TEST_F(MusicManagerTest, AStoredSoundSwitchLeavesTheMusicSwitchAlone) {
  store().SetString(keys::uyeses, "kapali");
  Load("ilkmenu");
  EXPECT_EQ(store().GetString(keys::uyeses, ""), "kapali");
  EXPECT_FALSE(store().HasKey(keys::uyemuzik));
  Frames(2);
  EXPECT_FALSE(Music()->isPlaying()) << "music plays only when its switch reads acik";
}

// Going to DunyaSec and back loads ilkmenu a second time. Comparing the whole list with the first
// pointer shows both that one object is left and that it is the old one, not a newer copy.
TEST_F(MusicManagerTest, TheFirstInstanceLivesOnAndLaterCopiesGo) {
  Load("ilkmenu");
  SceneObject* first = Object("_SesYoneticisi");
  ASSERT_NE(first, nullptr);
  ASSERT_TRUE(Music()->isPlaying());
  ASSERT_TRUE(Click("PlayButton"));
  Frames(2);
  ASSERT_EQ(engine.activeSceneName(), "DunyaSec");
  ASSERT_TRUE(Click("GeriButton"));
  Frames(2);
  ASSERT_EQ(engine.activeSceneName(), "ilkmenu");
  EXPECT_EQ(engine.FindAllNamed("_SesYoneticisi", true), std::vector<SceneObject*>{first});
  EXPECT_EQ(Music()->clip, "Muzik/acilisintro");
  // isPlaying would also be true after a restart; the play count of 1 rules that out.
  EXPECT_EQ(Music()->PlayCount("Muzik/acilisintro"), 1) << "the intro plays on through the menus";
}

TEST_F(MusicManagerTest, WorldFiveSwitchesTheTrackOnItsFirstFrameAndTheMenusSwitchBack) {
  Load("DunyaSec");
  ASSERT_EQ(Music()->clip, "Muzik/acilisintro");
  ASSERT_TRUE(Click("Dunya5"));
  ASSERT_EQ(engine.activeSceneName(), "Yukleniyor");
  // This frame only takes the loading scene to Level0. The manager gets its first frame there with
  // the next call, so the track is checked after that one.
  Frames(1);
  ASSERT_EQ(engine.activeSceneName(), "Level0");
  Frames(1);
  EXPECT_EQ(Music()->clip, "Muzik/yarissonsuz1");
  EXPECT_TRUE(Music()->isPlaying());
  // The way back needs the same two steps: one frame to change the scene, one for the manager to
  // see it.
  LoadFromFrame("DunyaSec");
  Frames(1);
  EXPECT_EQ(Music()->clip, "Muzik/acilisintro");
  EXPECT_TRUE(Music()->isPlaying());
}

// The engine sound is stopped by hand, so if it plays again something restarted it. The first run
// left uyeses at acik, and one frame is enough.
TEST_F(MusicManagerTest, TheEngineSoundIsRestartedOnlyWhileTheSoundIsOn) {
  Load("DunyaSec");
  ASSERT_TRUE(Click("Dunya1"));
  ASSERT_TRUE(Click("0|1"));
  Frames(3);
  ASSERT_EQ(engine.activeSceneName(), "Level0");
  SceneObject* body = PlayerBody(engine);
  ASSERT_NE(body, nullptr);
  SoundSource* engineSound = body->GetComponent<SoundSource>();
  engineSound->Stop();
  Frames(1);
  EXPECT_TRUE(engineSound->isPlaying());
  // The switch is changed in the store while the scene runs, so its value must be looked up again
  // during play and not kept from the load. Three frames are run here so that a late restart would
  // show too.
  store().SetString(keys::uyeses, "kapali");
  engineSound->Stop();
  Frames(3);
  EXPECT_FALSE(engineSound->isPlaying());
}

}  // namespace
}  // namespace yokus
