// The loading screen and its picture cycle.
#include <gtest/gtest.h>

#include "frontend/menu_fixture.h"
#include "frontend/oynat.h"
#include "game/store_keys.h"

namespace yokus {
namespace {

using LoadingTest = MenuTest;

// The store is filled before the scene loads because the text is checked with no frame run in
// between. The stored English wins over the fixture's Turkish device.
TEST_F(LoadingTest, ShowsTheLoadingTextForOneFrameThenBuildsTheChosenLevel) {
  store().SetString(keys::Ayarlar_Dil, "English");
  store().SetInt(keys::hangidunya, 1);
  store().SetInt("hangilevel1", 3);
  store().SetString(keys::Anasayfami, "hayir");
  engine.LoadScene("Yukleniyor");
  EXPECT_EQ(TextOf("YukleniyorText"), "Loading...");
  Frames(1);
  EXPECT_EQ(engine.activeSceneName(), "Level0");
  EXPECT_EQ(store().GetInt("hangilevel1", 0), 3);
}

// Builds the picture object by hand instead of loading a scene. Shown gives "<first>" while no
// override sprite is set.
class OynatTest : public MenuTest {
 protected:
  void SetUp() override {
    MenuTest::SetUp();
    SceneObject* holder = engine.CreateObject("ResimObjesi");
    holder->AddComponent<UiRect>();
    image = holder->AddComponent<UiImage>(engine.resources().LoadSprite("0"));
    cycle = holder->AddComponent<oynat>();
  }
  std::string Shown() const { return image->overrideSprite ? image->overrideSprite->path : "<first>"; }
  UiImage* image = nullptr;
  oynat* cycle = nullptr;
};

// Steps of 0.2 s: 0.2 is still short of 0.3, and 0.4 is past it.
TEST_F(OynatTest, TheFirstChangeComesAfterThreeTenthsOfASecondAndShowsPictureOne) {
  engine.RunFrames(1, 0.2f);
  EXPECT_EQ(Shown(), "<first>");
  engine.RunFrames(1, 0.2f);
  EXPECT_EQ(Shown(), "1");
}

// Each change takes two steps, 0.4 s, since the time beyond 0.3 s is not carried over. From
// picture 1 the six steps give 1, 2, 2, 0, 0, 1.
TEST_F(OynatTest, AtASteadyRateThePictureChangesEverySecondFrameAndWrapsAfterTwo) {
  engine.RunFrames(2, 0.2f);
  ASSERT_EQ(Shown(), "1");
  std::vector<std::string> seen;
  for (int i = 0; i < 6; ++i) {
    engine.RunFrames(1, 0.2f);
    seen.push_back(Shown());
  }
  EXPECT_EQ(seen, (std::vector<std::string>{"1", "2", "2", "0", "0", "1"}));
}

}  // namespace
}  // namespace yokus
