// The world and level select, driven through its buttons as a player would.
#include <gtest/gtest.h>

#include "frontend/ayarlar.h"
#include "frontend/menu_fixture.h"
#include "game/store_keys.h"
#include "platform/input/input.h"

namespace yokus {
namespace {

class WorldSelectTest : public MenuTest {
 protected:
  // Index i is the button of level i + 1. Locked buttons all share the name kilitli, so only the
  // position can single one out.
  SceneObject* Slot(int i) const { return Object("Leveller")->children()[i]; }
  static std::string SpriteOf(SceneObject* o) {
    auto* image = o->GetComponent<UiImage>();
    return image && image->overrideSprite ? image->overrideSprite->path : "<none>";
  }
};

TEST_F(WorldSelectTest, AnEmptyStoreShowsOneLevelPerWorldAndBestsOfOne) {
  // World 3 is stored beforehand so that the -1 below must have been written by opening the scene;
  // a missing key would read as the default 0.
  store().SetInt(keys::hangidunya, 3);
  Load("DunyaSec");
  EXPECT_EQ(store().GetInt(keys::hangidunya, 0), -1);
  EXPECT_EQ(TextOf("WorldText"), "Dünya Seç");
  for (const char* progress : {"Dunya1LevelText", "Dunya2LevelText", "Dunya4LevelText"})
    EXPECT_EQ(TextOf(progress), "1 / 24") << progress;
  for (const char* best : {"Dunya3BestLevelText", "Dunya5BestLevelText", "Dunya6BestLevelText"})
    EXPECT_EQ(TextOf(best), "1") << best;
  for (const char* label : {"Dunya3BestLevelSkorText", "Dunya5BestLevelSkorText", "Dunya6BestLevelSkorText"})
    EXPECT_EQ(TextOf(label), "En İyi Skor") << label;
}

// A stored 0 is shown as "0", unlike a missing value, which shows as 1. Dunya3 reads Level4Best
// and Dunya4 reads HangiLeveldeyizDunya4, so the two are easily swapped by mistake.
TEST_F(WorldSelectTest, EachWorldShowsItsOwnNameKeyAndStoredValue) {
  store().SetInt(keys::HangiLeveldeyizDunya1, 25);
  store().SetInt(keys::HangiLeveldeyizDunya2, 7);
  store().SetInt(keys::HangiLeveldeyizDunya4, 3);
  store().SetInt("Level4Best", 40);
  store().SetInt("Level5Best", 0);
  store().SetInt("Level6Best", 1234);
  Load("DunyaSec");
  struct Case {
    const char* name;
    const char* expectedName;
    const char* value;
    const char* expectedValue;
  };
  // The names follow the language keys of the table, not the button order.
  for (const Case& c : {Case{"Dunya1Adi", "Kırsal", "Dunya1LevelText", "25 / 24"},
                        Case{"Dunya2Adi", "Engeller", "Dunya2LevelText", "7 / 24"},
                        Case{"Dunya3Adi", "Kafanı Koru", "Dunya3BestLevelText", "40"},
                        Case{"Dunya4Adi", "Kargo", "Dunya4LevelText", "3 / 24"},
                        Case{"Dunya5Adi", "Teker Yağmuru", "Dunya5BestLevelText", "0"},
                        Case{"Dunya6Adi", "Düşüş", "Dunya6BestLevelText", "1234"}}) {
    EXPECT_EQ(TextOf(c.name), c.expectedName);
    EXPECT_EQ(TextOf(c.value), c.expectedValue);
  }
}

TEST_F(WorldSelectTest, AWorldWithLevelsShowsUnlockedAndLockedButtons) {
  // Progress 3 opens levels 1 to 3, which are slots 0 to 2. Their names begin with 1 because
  // Dunya2 is world 1.
  store().SetInt(keys::HangiLeveldeyizDunya2, 3);
  Load("DunyaSec");
  ASSERT_TRUE(Click("Dunya2"));
  EXPECT_FALSE(Shown("Dunyalar"));
  EXPECT_TRUE(Shown("Leveller"));
  EXPECT_EQ(TextOf("WorldText"), "Bölüm Seç");
  for (int i = 0; i < 24; ++i) {
    SceneObject* slot = Slot(i);
    EXPECT_TRUE(slot->activeSelf()) << i;
    if (i < 3) {
      EXPECT_EQ(slot->name(), "1|" + std::to_string(i + 1));
      EXPECT_EQ(TextOf("Text", slot), std::to_string(i + 1));
      EXPECT_EQ(SpriteOf(slot), "Ui/level");
    } else {
      // A locked slot stays visible but loses its number as well as its world and level name, so a
      // click on it cannot be read as a choice.
      EXPECT_EQ(slot->name(), "kilitli") << i;
      EXPECT_EQ(TextOf("Text", slot), "");
      EXPECT_EQ(SpriteOf(slot), "Ui/levelkilitli");
    }
  }
}

TEST_F(WorldSelectTest, ButtonsAreRenamedForTheProgressOfEachWorldOpened) {
  store().SetInt(keys::HangiLeveldeyizDunya1, 25);  // level 24 won
  Load("DunyaSec");
  ASSERT_TRUE(Click("Dunya1"));
  // Progress 25 is more than the 24 slots, so all of them are open, "0|1" to "0|24".
  for (int i = 0; i < 24; ++i) EXPECT_EQ(Slot(i)->name(), "0|" + std::to_string(i + 1));
  ASSERT_TRUE(Click("GeriButton"));
  // The same 24 buttons serve every world, so opening one must rewrite each name and sprite. A
  // name left over in slot 23 would still be "0|24" and would start a level of the wrong world.
  ASSERT_TRUE(Click("Dunya4"));  // cargo world, nothing won yet
  EXPECT_EQ(Slot(0)->name(), "3|1");
  EXPECT_EQ(Slot(1)->name(), "kilitli");
  EXPECT_EQ(SpriteOf(Slot(23)), "Ui/levelkilitli");
}

TEST_F(WorldSelectTest, TheLevelCountHidesButtonsBeyondItInEveryWorld) {
  store().SetInt(keys::HangiLeveldeyizDunya1, 25);
  Load("DunyaSec");
  // The count is changed after the scene has loaded, so it has to be read when a world is opened.
  // Despite its name it limits Dunya2 as well, where slots 1 to 9 are locked yet still shown.
  Object("_Ayarlar")->GetComponent<Ayarlar>()->Dunya1LevelSayisi = 10;
  for (const char* world : {"Dunya1", "Dunya2"}) {
    ASSERT_TRUE(Click(world));
    for (int i = 0; i < 24; ++i) EXPECT_EQ(Slot(i)->activeSelf(), i < 10) << world << " " << i;
    ASSERT_TRUE(Click("GeriButton"));
  }
}

// Progress 8 opens levels 1 to 8, so a button named "3|7" exists. The level goes under a key that
// ends in the world number, hangilevel3, and hangidunya tells which of those keys counts.
TEST_F(WorldSelectTest, ALevelButtonWritesTheChoiceAndGoesThroughTheLoadingScene) {
  store().SetInt(keys::HangiLeveldeyizDunya4, 8);
  Load("DunyaSec");
  ASSERT_TRUE(Click("Dunya4"));
  ASSERT_TRUE(Click("3|7"));
  EXPECT_EQ(store().GetInt(keys::hangidunya, 0), 3);
  EXPECT_EQ(store().GetInt("hangilevel3", 0), 7);
  EXPECT_EQ(store().GetString(keys::Anasayfami, ""), "hayir");
  EXPECT_EQ(engine.activeSceneName(), "Yukleniyor");
  EXPECT_EQ(TextOf("YukleniyorText"), "Yükleniyor...");
  // The loading scene lasts one frame here and then hands over to Level0.
  Frames(1);
  EXPECT_EQ(engine.activeSceneName(), "Level0");
}

TEST_F(WorldSelectTest, ALockedLevelDoesNothing) {
  // The 5 is a marker: finding it unchanged at the end shows that the click wrote no level.
  store().SetInt("hangilevel0", 5);
  Load("DunyaSec");
  ASSERT_TRUE(Click("Dunya1"));
  // Without progress 23 buttons bear this name, and any of them will do. The click itself
  // succeeds, since a locked button still takes it; it just leads nowhere.
  ASSERT_TRUE(Click("kilitli"));
  Frames(2);
  EXPECT_EQ(engine.activeSceneName(), "DunyaSec");
  EXPECT_EQ(store().GetInt(keys::hangidunya, 0), -1);
  EXPECT_EQ(store().GetInt("hangilevel0", 0), 5);
  EXPECT_TRUE(Shown("Leveller"));
}

// Pairs a button with its world number, as the two differ for Dunya3.
struct ScoredWorld {
  const char* button;
  int world;
};

class ScoredWorldTest : public WorldSelectTest, public ::testing::WithParamInterface<ScoredWorld> {};

TEST_P(ScoredWorldTest, StartsItsOnlyLevelAtOnce) {
  const ScoredWorld c = GetParam();
  // An old level 9 is stored first, so the 1 read below must have been written by the click. These
  // worlds have one level each, which is why the level panel stays closed.
  store().SetInt("hangilevel" + std::to_string(c.world), 9);
  Load("DunyaSec");
  ASSERT_TRUE(Click(c.button));
  EXPECT_FALSE(Shown("Leveller"));
  EXPECT_EQ(store().GetInt(keys::hangidunya, 0), c.world);
  EXPECT_EQ(store().GetInt("hangilevel" + std::to_string(c.world), 0), 1);
  EXPECT_EQ(store().GetString(keys::Anasayfami, ""), "hayir");
  EXPECT_EQ(engine.activeSceneName(), "Yukleniyor");
}

// The button name becomes part of the test name, so it must be unique and hold only letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(Worlds, ScoredWorldTest,
                         ::testing::Values(ScoredWorld{"Dunya3", 4}, ScoredWorld{"Dunya5", 5},
                                           ScoredWorld{"Dunya6", 6}),
                         [](const auto& i) { return std::string(i.param.button); });

TEST_F(WorldSelectTest, TheSeventhWorldIsPlainlyLockedAndDoesNothing) {
  Load("DunyaSec");
  EXPECT_TRUE(Shown("Dunya7Kilit"));
  EXPECT_EQ(TextOf("Dunya7Yakinda"), "Yakında");
  // The button takes the click, but its world is -1, so the world panel stays as it was.
  ASSERT_TRUE(Click("Dunya7"));
  EXPECT_TRUE(Shown("Dunyalar"));
  EXPECT_FALSE(Shown("Leveller"));
  EXPECT_EQ(TextOf("WorldText"), "Dünya Seç");
}

TEST_F(WorldSelectTest, BackReturnsToTheWorldsThenToTheMainMenu) {
  Load("DunyaSec");
  ASSERT_TRUE(Click("Dunya1"));
  // The first step back only swaps the panels; the scene remains DunyaSec.
  ASSERT_TRUE(Click("GeriButton"));
  EXPECT_TRUE(Shown("Dunyalar"));
  EXPECT_FALSE(Shown("Leveller"));
  EXPECT_EQ(TextOf("WorldText"), "Dünya Seç");
  EXPECT_EQ(engine.activeSceneName(), "DunyaSec");
  // The flag is set to hayir by hand so that the evet below must come from the second step back.
  store().SetString(keys::Anasayfami, "hayir");
  ASSERT_TRUE(Click("GeriButton"));
  EXPECT_EQ(engine.activeSceneName(), "ilkmenu");
  EXPECT_EQ(store().GetString(keys::Anasayfami, ""), "evet");
}

// Escape is the back key of a desktop, as the Android back key is of a phone.
SDL_Event BackKey(bool down) {
  // Zeroing the event leaves key.repeat at 0, which marks a first press; the caller sets it to 1
  // for repeats.
  SDL_Event e{};
  e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
  e.key.keysym.scancode = SDL_SCANCODE_ESCAPE;
  return e;
}

TEST_F(WorldSelectTest, EachPressOfTheBackKeyGoesBackOneStep) {
  Input input;
  engine.set_service<Input>(&input);
  Load("DunyaSec");
  ASSERT_TRUE(Click("Dunya1"));
  // Held for several frames, the system repeating it meanwhile: one press.
  // As the window does it: each frame a new frame of input, its events, then the frame.
  auto pressBack = [&] {
    input.BeginFrame();
    input.HandleEvent(BackKey(true));
    // The first of these frames sees the real press and the next seven see only repeats. If a
    // repeat counted as a press, the first call would close the levels and then leave DunyaSec as
    // well, and the scene check after it would fail.
    for (int i = 0; i < 8; ++i) {
      Frames(1);
      input.BeginFrame();
      SDL_Event repeat = BackKey(true);
      repeat.key.repeat = 1;
      input.HandleEvent(repeat);
    }
    input.HandleEvent(BackKey(false));
    Frames(1);
  };
  pressBack();
  EXPECT_EQ(engine.activeSceneName(), "DunyaSec");
  EXPECT_TRUE(Shown("Dunyalar"));
  EXPECT_FALSE(Shown("Leveller"));
  // The key is still held when ilkmenu starts running, so the repeats must not count as a new
  // press there either.
  pressBack();
  EXPECT_EQ(engine.activeSceneName(), "ilkmenu");
  // The press that left the world select does not go on to ask about quitting.
  EXPECT_FALSE(Object("UyariEkrani")->activeSelf());
}

TEST_F(WorldSelectTest, TheRatingPanelAsksForSupportOfTheWorldsToCome) {
  Load("DunyaSec");
  ASSERT_TRUE(Click("OyverButton"));
  SceneObject* panel = Object("OyVer");
  EXPECT_TRUE(panel->activeSelf());
  // Passing the panel limits the search to the texts inside it.
  EXPECT_EQ(TextOf("AyarlarBaslik", panel), "Daha Fazlası Yolda");
  EXPECT_EQ(TextOf("SatinAlText", panel), "Puan Ver");
  EXPECT_EQ(TextOf("KapatText", panel), "Kapat");
  // Only these two words are looked for, so the rest of the sentence can change without failing
  // the test.
  EXPECT_NE(TextOf("PanelText", panel).find("Yeni dünyalar"), std::string::npos);
}

}  // namespace
}  // namespace yokus
