/*
 * Checks how the game picks, stores and switches its language, and how texts on screen follow it.
 * Each fixture test writes a small language file into its own folder, pins the device language and
 * then adds a DilAyarla, which picks the language and reads its table as soon as it is added.
 * File, stored choice and device language must therefore be in place before that. The later tests
 * go through the object's name to reach the language front, then check that LocalizedText
 * components refill their texts when the front arrives or changes language.
 */
#include "frontend/dil_ayarla.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "frontend/language_tables.h"
#include "frontend/localize.h"
#include "frontend/localized_text.h"
#include "frontend/log_capture.h"
#include "frontend/system_language.h"
#include "game/object_names.h"
#include "game/store_keys.h"
#include "platform/core/engine.h"
#include "platform/core/rendering.h"
#include "platform/core/resources.h"
#include "platform/store/store.h"
#include "platform/ui/ui.h"

namespace yokus {
namespace {

// The value of ayarlar_dilvalue is the language's own name, so a lookup shows which table
// answered. yalniz_turkce exists only in Turkish, for the missing-key test.
constexpr std::string_view kFixture = R"(<diller>
  <Turkish>
    <s name="ilkmenu_play">Oyna</s>
    <s name="ayarlar_dilvalue">Turkish</s>
    <s name="yalniz_turkce">Sadece</s>
  </Turkish>
  <English>
    <s name="ilkmenu_play">Play</s>
    <s name="ayarlar_dilvalue">English</s>
  </English>
</diller>)";

// An engine whose resources folder holds a language file, and a device language pinned.
class DilAyarlaTest : public ::testing::Test {
 protected:
  // The folder carries the test's name, so tests that run side by side don't overwrite each
  // other's language file. English is pinned so that results don't depend on the machine's locale.
  void SetUp() override {
    folder = std::filesystem::path(::testing::TempDir()) /
             ("yokus-dil-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    std::filesystem::create_directories(folder);
    WriteLanguageFile(kFixture);
    engine.set_resources(std::make_unique<Resources>(folder));
    SetSystemLanguageOverride("en");
  }
  // The override is set through a free function and outlives the fixture, so it would leak into
  // the next test if it were not cleared.
  void TearDown() override {
    SetSystemLanguageOverride(std::nullopt);
    std::filesystem::remove_all(folder);
  }
  // Replaces the whole file. The stream is a temporary that closes at the end of the statement, so
  // the text is on disk before the next read.
  void WriteLanguageFile(std::string_view text) {
    std::filesystem::create_directories((folder / kLanguageFilePath).parent_path());
    std::ofstream(folder / kLanguageFilePath) << text;
  }
  // The object's name matters: FindDilAyarla and Localize find the component through it.
  DilAyarla* AddDil() { return engine.CreateObject(std::string(kCokluDil))->AddComponent<DilAyarla>(); }
  // "absent" shows that no language was stored, as opposed to an empty one.
  std::string StoredLanguage() { return engine.store()->GetString(keys::Ayarlar_Dil, "absent"); }

  std::filesystem::path folder;
  Engine engine;
};

// Takes a bare language code. Anything but "tr", even a related language or an empty code, gives
// English.
TEST(FirstRunLanguage, TurkishOnlyForATurkishDevice) {
  EXPECT_EQ(FirstRunLanguage("tr"), "Turkish");
  for (const char* code : {"en", "de", "az", ""}) EXPECT_EQ(FirstRunLanguage(code), "English") << code;
}

// The first argument is the language asked for, the second the current one. An unknown name, or
// one in the wrong case, keeps the current language.
TEST(ChosenLanguage, OnlyTheTwoNamesChange) {
  EXPECT_EQ(ChosenLanguage("English", "Turkish"), "English");
  EXPECT_EQ(ChosenLanguage("Turkish", "English"), "Turkish");
  EXPECT_EQ(ChosenLanguage("Klingon", "Turkish"), "Turkish");
  EXPECT_EQ(ChosenLanguage("english", "Turkish"), "Turkish");
}

TEST_F(DilAyarlaTest, FirstRunFollowsTheDevice) {
  struct Case {
    const char* device;
    const char* language;
    const char* play;
  };
  for (const Case& c : {Case{"tr_TR.UTF-8", "Turkish", "Oyna"}, Case{"en_US", "English", "Play"},
                        Case{"de-DE", "English", "Play"}, Case{"C", "English", "Play"}}) {
    // Each case needs a new engine, because a first run stores its choice and a stored choice
    // beats the device language.
    Engine fresh;
    fresh.set_resources(std::make_unique<Resources>(folder));
    SetSystemLanguageOverride(c.device);
    auto* dil = fresh.CreateObject(std::string(kCokluDil))->AddComponent<DilAyarla>();
    EXPECT_EQ(fresh.store()->GetString(keys::Ayarlar_Dil, "absent"), c.language) << c.device;
    EXPECT_EQ(dil->currentLang, c.language) << c.device;
    EXPECT_EQ(dil->g("ilkmenu_play"), c.play) << c.device;
  }
}

TEST_F(DilAyarlaTest, AStoredChoiceWinsOverTheDevice) {
  SetSystemLanguageOverride("tr");
  engine.store()->SetString(keys::Ayarlar_Dil, "English");
  DilAyarla* dil = AddDil();
  EXPECT_EQ(dil->currentLang, "English");
  EXPECT_EQ(StoredLanguage(), "English");
  EXPECT_EQ(dil->g("ilkmenu_play"), "Play");
}

// The device is pinned to English, yet the result is Turkish: a stored value that isn't known does
// not count as a first run. The value itself is left as it was and not corrected.
TEST_F(DilAyarlaTest, AnUnknownStoredLanguageKeepsTurkish) {
  engine.store()->SetString(keys::Ayarlar_Dil, "Deutsch");
  DilAyarla* dil = AddDil();
  EXPECT_EQ(dil->currentLang, "Turkish");
  EXPECT_EQ(StoredLanguage(), "Deutsch");
  EXPECT_EQ(dil->g("ilkmenu_play"), "Oyna");
}

TEST_F(DilAyarlaTest, DilDegistirStoresAndSwitches) {
  DilAyarla* dil = AddDil();
  ASSERT_EQ(dil->g("ayarlar_dilvalue"), "English");
  dil->DilDegistir("Turkish");
  EXPECT_EQ(StoredLanguage(), "Turkish");
  EXPECT_EQ(dil->currentLang, "Turkish");
  EXPECT_EQ(dil->g("ayarlar_dilvalue"), "Turkish");
  dil->DilDegistir("English");
  EXPECT_EQ(dil->g("ilkmenu_play"), "Play");
}

TEST_F(DilAyarlaTest, TheTableIsReadAgainOnEveryEnable) {
  DilAyarla* dil = AddDil();
  WriteLanguageFile("<l><English><s name=\"ilkmenu_play\">Go</s></English></l>");
  // Without a LanguageTables service, switching the component off and on is enough to pick up the
  // rewritten file.
  dil->set_enabled(false);
  dil->set_enabled(true);
  EXPECT_EQ(dil->g("ilkmenu_play"), "Go");
}

// A session's tables: each language is read from the file once, however many scenes enable
// a language front, and what is wrong with it is said once.
TEST_F(DilAyarlaTest, WithTheSessionsTablesEachLanguageIsReadOnce) {
  LanguageTables tables;
  engine.set_service<LanguageTables>(&tables);
  LogCapture log;
  DilAyarla* dil = AddDil();
  ASSERT_EQ(dil->g("ilkmenu_play"), "Play");
  // The new file differs in both languages: an English "Go" would betray a second read, and the
  // Turkish entry lacks its name, so reading it logs a complaint.
  WriteLanguageFile("<l><English><s name=\"ilkmenu_play\">Go</s></English><Turkish><s>x</s></Turkish></l>");
  for (int enable = 0; enable < 3; ++enable) {
    dil->set_enabled(false);
    dil->set_enabled(true);
  }
  EXPECT_EQ(dil->g("ilkmenu_play"), "Play");
  EXPECT_EQ(AddDil()->g("ilkmenu_play"), "Play");
  // The other language is first read when it is chosen, from the file as it is then.
  dil->DilDegistir("Turkish");
  // The rewritten Turkish section has no usable entry for this key, so the empty text proves that
  // the old table wasn't read in advance.
  EXPECT_EQ(dil->g("ilkmenu_play"), "");
  dil->DilDegistir("English");
  dil->DilDegistir("Turkish");
  // Turkish was chosen twice but read once, so there is one complaint.
  EXPECT_EQ(log.Count("has no \"name\" attribute"), 1);
  // tables is a local and dies before the fixture's engine, so the engine must let go of the
  // pointer first.
  engine.set_service<LanguageTables>(nullptr);
}

TEST_F(DilAyarlaTest, AKeyMissingInOneLanguageIsEmptyAndLogged) {
  DilAyarla* dil = AddDil();
  // Capturing starts after the component is added, because the whole log is compared below and
  // must hold the failed lookup alone.
  LogCapture log;
  EXPECT_EQ(dil->g("yalniz_turkce"), "");
  EXPECT_EQ(log.lines, (std::vector<std::string>{"The specified string does not exist: yalniz_turkce"}));
  dil->DilDegistir("Turkish");
  EXPECT_EQ(dil->g("yalniz_turkce"), "Sadece");
}

TEST_F(DilAyarlaTest, ADamagedFileShowsEmptyTextsAndSaysWhyOnce) {
  WriteLanguageFile("<l><English><s name=\"ilkmenu_play\">Play</English></l>");
  // Capturing must start before the component is added, since that is when the file is read and
  // the problem logged. The damaged file is a single line, hence ":1:" after its path.
  LogCapture log;
  DilAyarla* dil = AddDil();
  EXPECT_EQ(dil->g("ilkmenu_play"), "");
  EXPECT_EQ(log.Count("not well-formed XML"), 1);
  EXPECT_EQ(log.Count((folder / kLanguageFilePath).string() + ":1:"), 1);
}

TEST_F(DilAyarlaTest, AMissingFileShowsEmptyTextsAndNamesTheFile) {
  std::filesystem::remove(folder / kLanguageFilePath);
  LogCapture log;
  DilAyarla* dil = AddDil();
  EXPECT_EQ(dil->g("ilkmenu_play"), "");
  EXPECT_EQ(log.Count((folder / kLanguageFilePath).string() + ": cannot read the language file"), 1);
}

// Having the component is not enough: on an object with another name it isn't found.
TEST_F(DilAyarlaTest, FoundByItsObjectName) {
  EXPECT_EQ(FindDilAyarla(engine), nullptr);
  engine.CreateObject("other")->AddComponent<DilAyarla>();
  EXPECT_EQ(FindDilAyarla(engine), nullptr);
  DilAyarla* dil = AddDil();
  EXPECT_EQ(FindDilAyarla(engine), dil);
}

TEST_F(DilAyarlaTest, LocalizeAsksTheScenesLanguageFront) {
  EXPECT_EQ(Localize(engine, "ilkmenu_play"), "");  // no "_CokluDil" in the scene
  AddDil();
  EXPECT_EQ(Localize(engine, "ilkmenu_play"), "Play");
}

TEST_F(DilAyarlaTest, LocalizedTextsFollowTheLanguage) {
  DilAyarla* dil = AddDil();
  SceneObject* button = engine.CreateObject("PlayText");
  auto* ui = button->AddComponent<UiText>("placeholder");
  button->AddComponent<LocalizedText>("ilkmenu_play");
  SceneObject* sign = engine.CreateObject("Sign");
  auto* mesh = sign->AddComponent<TextMesh>();
  sign->AddComponent<LocalizedText>("ayarlar_dilvalue");
  // One component type serves both kinds of text, UiText and TextMesh, and fills them without
  // waiting for a frame.
  EXPECT_EQ(ui->text, "Play");
  EXPECT_EQ(mesh->text, "English");

  dil->DilDegistir("Turkish");
  EXPECT_EQ(ui->text, "Oyna");
  EXPECT_EQ(mesh->text, "Turkish");

  // A switched-off text is refilled too, so it is right when it shows again.
  sign->SetActive(false);
  dil->DilDegistir("English");
  EXPECT_EQ(mesh->text, "English");
}

TEST_F(DilAyarlaTest, ATextMadeBeforeTheLanguageFrontIsFilledWhenItArrives) {
  SceneObject* button = engine.CreateObject("PlayText");
  auto* ui = button->AddComponent<UiText>("placeholder");
  auto* localized = button->AddComponent<LocalizedText>("ilkmenu_play");
  EXPECT_EQ(ui->text, "placeholder");  // no "_CokluDil" yet: the scene's own text stays
  // Adding the front also refills texts that were there first, so scene objects can be created in
  // either order.
  AddDil();
  EXPECT_EQ(ui->text, "Play");
  // A new key takes effect at once, without a language change or a frame.
  localized->SetKey("ayarlar_dilvalue");
  EXPECT_EQ(ui->text, "English");
}

TEST_F(DilAyarlaTest, ATextAddedAfterItsLocalizedTextIsFilledBeforeTheFirstFrame) {
  AddDil();
  SceneObject* button = engine.CreateObject("PlayText");
  button->AddComponent<LocalizedText>("ilkmenu_play");
  auto* ui = button->AddComponent<UiText>("placeholder");
  // When LocalizedText was added there was no text beside it to fill, so this first frame has to
  // do it.
  engine.Frame(1.0f / 60.0f);
  EXPECT_EQ(ui->text, "Play");
}

}  // namespace
}  // namespace yokus
