// The main menu: play, the settings panel with its switches and languages, the rating panel,
// the quit dialog, the editor and the share buttons.
#include <gtest/gtest.h>

#include "frontend/menu_fixture.h"
#include "frontend/share_link.h"
#include "frontend/switch_rows.h"
#include "game/game_settings.h"
#include "game/store_keys.h"
#include "platform/audio/sound_source.h"
#include "platform/input/input.h"

namespace yokus {
namespace {

// Each test starts in the loaded menu after one frame, in Turkish because of the fixture's device
// language. Settings finds the panel even while it is switched off. ColourOf looks inside that
// panel and needs the button and its image to exist, as it does not check for null.
class MainMenuTest : public MenuTest {
 protected:
  void SetUp() override {
    MenuTest::SetUp();
    Load("ilkmenu");
  }
  SceneObject* Settings() { return Object("Ayarlar"); }
  Color ColourOf(const char* button) { return Settings()->FindDescendant(button)->GetComponent<UiImage>()->color; }
  SoundSource* Music() { return Object("_SesYoneticisi")->GetComponent<SoundSource>(); }
};

TEST_F(MainMenuTest, PlayLeadsToTheWorldSelect) {
  EXPECT_EQ(TextOf("PlayText"), "Oyna");
  // The default is 0, so reading -1 proves that the value was really written to the store.
  EXPECT_EQ(store().GetInt(keys::hangidunya, 0), -1);
  ASSERT_TRUE(Click("PlayButton"));
  EXPECT_EQ(engine.activeSceneName(), "DunyaSec");
}

TEST_F(MainMenuTest, TheEditorButtonOpensTheEditor) {
  // Stops time first, so that the final check shows the button setting the scale back to 1.
  engine.time().timeScale = 0;
  ASSERT_TRUE(Click("EditorButton"));
  EXPECT_EQ(engine.activeSceneName(), "LevelOlusturucu");
  EXPECT_EQ(engine.time().timeScale, 1);
}

// The value is stored after the menu has loaded, so the panel must read the store when it opens.
// Nothing is stored for the music, which counts as on. The button's text names what a click will
// do, while the label names the present state: "Müziği Kapat" goes with "Müzik: Açık".
TEST_F(MainMenuTest, SettingsOpenWithTheStoredSwitchesInTheirOpeningColours) {
  store().SetString(keys::uyeses, "kapali");
  ASSERT_TRUE(Click("AyarlarButton"));
  SceneObject* panel = Settings();
  ASSERT_TRUE(panel->activeSelf());
  EXPECT_EQ(panel->GetComponent<Animator>()->state(), "Oyver");
  EXPECT_EQ(TextOf("AyarlarBaslik", panel), "Ayarlar");
  EXPECT_EQ(TextOf("DilText", panel), "Dil");
  EXPECT_EQ(TextOf("KapatText", panel), "Kapat");
  // A switch that is on opens in this red, but gets Rgb8(199, 10, 12) once it has been clicked
  // back on, as the switch tests below expect. The green for off is the same in both cases.
  EXPECT_EQ(ColourOf("MuzikButon"), Rgb8(255, 0, 0));
  EXPECT_EQ(TextOf("MuzikText", panel), "Müziği Kapat");
  EXPECT_EQ(TextOf("MuzikLabel", panel), "Müzik: Açık");
  EXPECT_EQ(ColourOf("SesButon"), Rgb8(123, 179, 70));
  EXPECT_EQ(TextOf("SesText", panel), "Sesi Aç");
  EXPECT_EQ(TextOf("SesLabel", panel), "Ses: Kapalı");
}

TEST_F(MainMenuTest, TheMusicSwitchStopsAndRestartsTheTrack) {
  Frames(1);
  ASSERT_TRUE(Music()->isPlaying());
  ASSERT_TRUE(Click("AyarlarButton"));
  ASSERT_TRUE(Click("MuzikButon"));
  EXPECT_EQ(store().GetString(keys::uyemuzik, ""), "kapali");
  EXPECT_EQ(ColourOf("MuzikButon"), Rgb8(123, 179, 70));
  EXPECT_EQ(TextOf("MuzikText", Settings()), "Müziği Aç");
  EXPECT_EQ(TextOf("MuzikLabel", Settings()), "Müzik: Kapalı");
  EXPECT_FALSE(Music()->isPlaying());
  // Runs further frames because a manager that restarts a stopped track would do so in a later
  // update, not in the click itself.
  Frames(5);
  EXPECT_FALSE(Music()->isPlaying()) << "the manager must not restart music that is switched off";

  ASSERT_TRUE(Click("MuzikButon"));
  EXPECT_EQ(store().GetString(keys::uyemuzik, ""), "acik");
  EXPECT_EQ(ColourOf("MuzikButon"), Rgb8(199, 10, 12));
  EXPECT_EQ(TextOf("MuzikText", Settings()), "Müziği Kapat");
  EXPECT_TRUE(Music()->isPlaying());
}

TEST_F(MainMenuTest, TheSoundSwitchSilencesTheButtonClicks) {
  ASSERT_TRUE(Click("AyarlarButton"));
  Frames(1);  // the panel's buttons set up their click sound
  SoundSource* click = Settings()->FindDescendant("SesButon")->GetComponent<SoundSource>();
  ASSERT_NE(click, nullptr);

  ASSERT_TRUE(Click("SesButon"));  // sounds, then switches off
  // The count goes to 1 here and is still 1 after the second click, so the sound follows the
  // setting as it was before the click: the click that switches sound off is heard, and the one
  // that switches it on is not.
  EXPECT_EQ(click->PlayCount("Muzik/tiklama"), 1);
  EXPECT_EQ(store().GetString(keys::uyeses, ""), "kapali");
  EXPECT_EQ(ColourOf("SesButon"), Rgb8(123, 179, 70));
  EXPECT_EQ(TextOf("SesLabel", Settings()), "Ses: Kapalı");

  ASSERT_TRUE(Click("SesButon"));  // silent, then switches on
  EXPECT_EQ(click->PlayCount("Muzik/tiklama"), 1);
  EXPECT_EQ(store().GetString(keys::uyeses, ""), "acik");
  EXPECT_EQ(ColourOf("SesButon"), Rgb8(199, 10, 12));
  EXPECT_EQ(TextOf("SesText", Settings()), "Sesi Kapat");
}

// With two languages each arrow wraps round: right goes to English and back to Turkish, and so
// does left. The texts are read without running a frame, so the refresh must happen within the
// click, and it must reach PlayText outside the panel as well.
TEST_F(MainMenuTest, BothLanguageArrowsSwitchLanguageAndRefreshTheTexts) {
  ASSERT_TRUE(Click("AyarlarButton"));
  ASSERT_TRUE(Click("DilSagButon"));
  EXPECT_EQ(store().GetString(keys::Ayarlar_Dil, ""), "English");
  EXPECT_EQ(TextOf("AyarlarBaslik", Settings()), "Settings");
  EXPECT_EQ(TextOf("DilDegerText", Settings()), "English");
  EXPECT_EQ(TextOf("MuzikLabel", Settings()), "Music: On");
  EXPECT_EQ(TextOf("PlayText"), "Play");
  ASSERT_TRUE(Click("DilSagButon"));
  EXPECT_EQ(store().GetString(keys::Ayarlar_Dil, ""), "Turkish");
  ASSERT_TRUE(Click("DilSolButon"));
  EXPECT_EQ(store().GetString(keys::Ayarlar_Dil, ""), "English");
  ASSERT_TRUE(Click("DilSolButon"));
  EXPECT_EQ(TextOf("AyarlarBaslik", Settings()), "Ayarlar");
  EXPECT_EQ(TextOf("PlayText"), "Oyna");
}

// Steps of 0.1 s: the panel is still on after 0.2 s and off after 0.4 s, so the switch-off has to
// fall between the two.
TEST_F(MainMenuTest, ClosingAPanelPlaysTheCloseAnimationThenSwitchesItOff) {
  ASSERT_TRUE(Click("AyarlarButton"));
  ASSERT_TRUE(Click("KapatButton"));
  EXPECT_EQ(Settings()->GetComponent<Animator>()->state(), "OyverKapat");
  engine.RunFrames(2, 0.1f);
  EXPECT_TRUE(Settings()->activeSelf());
  engine.RunFrames(2, 0.1f);
  EXPECT_FALSE(Settings()->activeSelf());
}

TEST_F(MainMenuTest, TheRatingPanelOpensTheStorePageAndStaysOpen) {
  // Any value the click would not write by itself will do; finding 7 again later shows that
  // opening the store page leaves this counter alone.
  store().SetInt(keys::OylamaIcinSay, 7);
  ASSERT_TRUE(Click("OyverButton"));
  SceneObject* panel = Object("OyVer");
  // The panels share object names such as AyarlarBaslik and KapatText, so the lookup has to be
  // limited to this panel.
  EXPECT_EQ(TextOf("AyarlarBaslik", panel), "Oyunu Beğendin mi?");
  EXPECT_EQ(TextOf("SatinAlText", panel), "Puan Ver");
  EXPECT_EQ(TextOf("KapatText", panel), "Kapat");
  ASSERT_TRUE(Click("SatinAlButton"));
  EXPECT_EQ(links.opened, std::vector<std::string>{std::string(settings::kStorePageLink)});
  Frames(30);
  EXPECT_TRUE(panel->activeSelf());
  EXPECT_EQ(store().GetInt(keys::OylamaIcinSay, 0), 7);
  ASSERT_TRUE(Click("KapatButton"));
  engine.RunFrames(4, 0.1f);
  EXPECT_FALSE(panel->activeSelf());
}

TEST_F(MainMenuTest, LongPanelTextsAreBrokenIntoLines) {
  ASSERT_TRUE(Click("OyverButton"));
  std::string text = TextOf("PanelText", Object("OyVer"));
  // Asks for a line break anywhere, so the text can be reworded as long as it stays long enough to
  // be broken.
  EXPECT_NE(text.find('\n'), std::string::npos);
}

// Zeroes the event and fills in just the type and the scancode; Escape stands for the back key.
SDL_Event BackKey(bool down) {
  SDL_Event e{};
  e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
  e.key.keysym.scancode = SDL_SCANCODE_ESCAPE;
  return e;
}

TEST_F(MainMenuTest, TheBackKeyAsksBeforeQuitting) {
  Input input;
  // The engine gets a plain pointer to a local object, so input has to outlive the frames run in
  // this test.
  engine.set_service<Input>(&input);
  // As the window does it: a new frame of input, its events, then the frame.
  input.BeginFrame();
  input.HandleEvent(BackKey(true));
  // The key stays down for three frames before its release, as a real press lasts longer than one
  // frame.
  Frames(3);
  input.BeginFrame();
  input.HandleEvent(BackKey(false));
  Frames(1);
  SceneObject* dialog = Object("UyariEkrani");
  ASSERT_TRUE(dialog->activeSelf());
  EXPECT_EQ(TextOf("AyarlarBaslik", dialog), "Çıkış");
  EXPECT_EQ(TextOf("SatinAlText", dialog), "Evet");
  EXPECT_EQ(TextOf("KapatText", dialog), "Hayır");
  EXPECT_NE(TextOf("PanelText", dialog).find("emin misin"), std::string::npos);

  ASSERT_TRUE(Click("KapatButton"));  // no
  // Answering no closes the dialog at once, with no frame run, unlike the settings panel, which
  // first plays its closing animation.
  EXPECT_FALSE(dialog->activeSelf());
  EXPECT_FALSE(engine.quitRequested());

  // No release is sent this time: the press and a single frame are enough for the yes button to
  // work.
  input.BeginFrame();
  input.HandleEvent(BackKey(true));
  Frames(1);
  ASSERT_TRUE(Click("SatinAlButton"));  // yes
  EXPECT_TRUE(engine.quitRequested());
}

TEST_F(MainMenuTest, AnOpenPanelKeepsClicksFromTheMenuBelow) {
  ASSERT_TRUE(Click("AyarlarButton"));
  Frames(30);  // the opening animation has ended
  // Sends a pointer to screen coordinates instead of clicking a button by name, so what lies on
  // top at that point decides who gets it.
  UiInput ui(engine);
  // The play button sits in the middle of the screen, under the open panel.
  PixelBox play = Object("PlayButton")->GetComponent<UiRect>()->ScreenBox();
  // Five pixels in from the box's corner is a point on the play button. Down and up use the same
  // pointer number, so they form one click.
  ui.PointerDown(1, play.x + 5, play.y + 5);
  ui.PointerUp(1, play.x + 5, play.y + 5);
  Frames(1);
  EXPECT_EQ(engine.activeSceneName(), "ilkmenu");
}

TEST_F(MainMenuTest, ShareButtonsOpenEachServiceWithTheStorePage) {
  struct Case {
    const char* button;
    ShareService service;
  };
  for (const Case& c : {Case{"FacebookButton", ShareService::Facebook}, Case{"TwitterButton", ShareService::Twitter},
                        Case{"GoogleButton", ShareService::Google}}) {
    // The recorder keeps earlier links, so it is emptied to compare each button's link alone.
    links.opened.clear();
    ASSERT_TRUE(Click(c.button));
    // The expected address comes from ShareAddress itself, so this checks which service a button
    // opens and with which page, not how the address is written.
    EXPECT_EQ(links.opened, std::vector<std::string>{ShareAddress(c.service, settings::kStorePageLink)}) << c.button;
  }
}

}  // namespace
}  // namespace yokus
