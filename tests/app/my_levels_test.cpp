// Levels the player made, end to end: saved under names through the editor's buttons, listed
// on "My levels", one played to a win by the autopilot and one deleted; the editor's
// verdict reached while the editor goes on running; "level verify" and "--level-file" on the
// command line.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <sstream>

#include "bot/bot_level_judge.h"
#include "bot/bot_run.h"
#include "bot/level_verify_command.h"
#include "editor/benim_levellerim.h"
#include "editor/level_dosyalari.h"
#include "editor/level_judge.h"
#include "game/store_keys.h"
#include "level/player_levels.h"
#include "platform/core/engine.h"
#include "platform/core/scene_object.h"
#include "platform/store/store.h"
#include "platform/store/temp_folder.h"
#include "platform/ui/ui.h"
#include "support/child_game.h"
#include "support/session_fixture.h"

namespace yokus {
namespace {

namespace fs = std::filesystem;
using testing::TempFolder;

// World 0 level 1 as the editor keeps it: the work, then the finish it shows in its fields.
const std::string kFlatWork =
    "Baslangic30,61.17,0BaslangicYol-12|-11|0.100000002980232|sabityukseklik|-24,-11|0|0.2|asagicukur|"
    "bitisyuksekliksabitdegil|-500,0|290|0.2|yukseklikbos,290|302|0.2|yukariartanyukseklik|"
    "bitisyuksekliksabitdegil|-500";
// The whole level text is the work followed directly by its finish, here x 279 and y 73. The save
// test types those two numbers into the finish fields and expects the saved file to equal this
// string byte for byte.
const std::string kFlatLevel = kFlatWork + "YolBitis279,73,0Bitis";
// The same road with a wall no car climbs at x 100.
const std::string kWallLevel =
    "Baslangic30,61.17,0BaslangicYol-12|-11|0.100000002980232|sabityukseklik|-24,-11|0|0.2|asagicukur|"
    "bitisyuksekliksabitdegil|-500,0|100|0.2|yukseklikbos,100|101|0.2|sabityukseklik|100,101|290|0.2|yukseklikbos,"
    "290|302|0.2|yukariartanyukseklik|bitisyuksekliksabitdegil|-500YolBitis279,103,0Bitis";

// The texts are checked in Turkish, whatever the machine's language.
std::unique_ptr<GameSession> Session(const std::optional<fs::path>& dataDir) {
  SessionConfig c = testing::HeadlessConfig();
  // Without a folder the store setting stays as the headless configuration has it. With one, the
  // store goes into yokus.db there, and the tests find the saved levels under levels/ in the same
  // folder.
  if (dataDir) c.storeFile = *dataDir / "yokus.db";
  auto s = std::make_unique<GameSession>(c);
  AttachLevelJudge(*s, c.assetDir);
  s->store().SetString(keys::Ayarlar_Dil, "Turkish");
  return s;
}

// A missing object or one without text gives a marker holding its name, so a failed comparison
// says what was absent and no null pointer is followed.
std::string Text(Engine& e, const std::string& name) {
  SceneObject* o = e.FindIncludingInactive(name);
  auto* t = o ? o->GetComponent<UiText>() : nullptr;
  return t ? t->text : std::string("<no " + name + ">");
}

void TypeInto(Engine& e, const std::string& field, const std::string& text) {
  // The lookup includes inactive objects, so a field on a hidden panel can be filled too. ASSERT
  // leaves only this helper: the calling test records the failure and goes on.
  SceneObject* o = e.FindIncludingInactive(field);
  ASSERT_NE(o, nullptr) << field;
  o->GetComponent<UiInputField>()->SetText(text);
}

void Click(GameSession& s, const std::string& button) {
  ASSERT_TRUE(ClickButton(s.engine(), button)) << button;
  // One frame runs after the click so that the callers can look at its effect straight away.
  s.RunFrames(1);
}

// The button `name` of row `row` on "My levels".
void ClickRow(GameSession& s, int row, const std::string& name) {
  // Rows count from 0, so row 1 is the object "LevelSatir1". The button is then looked up below
  // that row, because the same button name is used for different rows and a search of the whole
  // scene could not tell them apart.
  SceneObject* line = s.engine().FindIncludingInactive("LevelSatir" + std::to_string(row));
  ASSERT_NE(line, nullptr);
  SceneObject* button = line->FindChild(name);
  ASSERT_NE(button, nullptr);
  button->GetComponent<UiButton>()->Click();
  s.RunFrames(1);
}

TEST(MyLevelsTest, SavedInTheEditorListedPlayedToAWinAndDeleted) {
  TempFolder dir;
  auto s = Session(dir.Path());
  s->LoadScene("LevelOlusturucu");
  s->RunFrames(2);
  // The finish is typed once and has to hold for all three saves below; the loop fills in only the
  // road and the name.
  TypeInto(s->engine(), "InputFieldBitisX", "279");
  TypeInto(s->engine(), "InputFieldBitisY", "73");
  for (const char* name : {"Düz yol", "Tepe", "Üçüncü"}) {
    TypeInto(s->engine(), "InputFieldYolVeriGecici", kFlatWork);
    Click(*s, "YolVeriKaydetButon");
    TypeInto(s->engine(), "InputFieldLevelAdi", name);
    Click(*s, "IsimleKaydetButon");
  }
  // File names are the level names in UTF-8 with the bytes outside plain ASCII, and the space,
  // percent-encoded: "ü" is the bytes C3 BC and the space is 20, so "Düz yol" becomes
  // D%C3%BCz%20yol.
  EXPECT_TRUE(fs::exists(dir / "levels/D%C3%BCz%20yol.txt"));
  EXPECT_EQ(testing::ReadBytes(dir / "levels/Tepe.txt"), kFlatLevel);

  s->LoadScene("DunyaSec");
  s->RunFrames(2);
  Click(*s, "LevellerimButton");
  auto* mine = s->engine().FindComponent<BenimLevellerim>();
  ASSERT_NE(mine, nullptr);
  ASSERT_EQ(mine->kayitlar().size(), 3u);
  // The row numbers used further down rest on this order: row 0 is "Düz yol", row 1 "Tepe" and row
  // 2 "Üçüncü".
  EXPECT_EQ(Text(s->engine(), "LevelAdiText"), "Düz yol");  // sorted by name
  EXPECT_EQ(Text(s->engine(), "LevelDurumText"), "Henüz bitmedi");

  ClickRow(*s, 1, "OynaButon");  // "Tepe"
  // The level does not have to be open right after the click, so up to 120 frames are allowed for
  // the scene to change; the assertion after the loop catches a change that never came.
  for (int i = 0; i < 120 && s->engine().activeSceneName() != "Level0"; ++i) s->RunFrames(1);
  ASSERT_EQ(s->engine().activeSceneName(), "Level0");
  EXPECT_EQ(Text(s->engine(), "LevelTXT"), "Tepe");
  BotResult run = RunBot(*s, {});
  EXPECT_EQ(run.state, "won");
  s->RunSeconds(1);
  EXPECT_EQ(s->store().GetInt(keys::HangiLeveldeyizDunya1, 1), 1) << "a level of one's own unlocks nothing";

  s->LoadScene("DunyaSec");
  s->RunFrames(2);
  Click(*s, "LevellerimButton");
  mine = s->engine().FindComponent<BenimLevellerim>();  // the scene's new one
  SceneObject* tepe = s->engine().FindIncludingInactive("LevelSatir1");
  // Searching backwards from position 0 can match only at the start, so this is a "starts with"
  // test. What follows the prefix is left unchecked.
  EXPECT_EQ(tepe->FindChild("LevelDurumText")->GetComponent<UiText>()->text.rfind("Bitti · ", 0), 0u);
  ClickRow(*s, 2, "SilButon");  // "Üçüncü": asks first
  EXPECT_EQ(Text(s->engine(), "SilSoruText"), "“Üçüncü” silinsin mi?");
  // Answering no has to leave all three entries; only the second round, answered with yes, may
  // shorten the list and remove the file.
  Click(*s, "SilHayirButon");
  EXPECT_EQ(mine->kayitlar().size(), 3u);
  ClickRow(*s, 2, "SilButon");
  Click(*s, "SilEvetButon");
  EXPECT_EQ(mine->kayitlar().size(), 2u);
  EXPECT_FALSE(fs::exists(dir / "levels/%C3%9C%C3%A7%C3%BCnc%C3%BC.txt"));
}

TEST(MyLevelsTest, EditingOpensTheLevelInTheEditorWithItsRoadDrawn) {
  TempFolder dir;
  auto s = Session(dir.Path());
  std::string error;
  // The level is put on the shelf directly, without the editor, so the list holds this one entry
  // and row 0 is "Tepe".
  ASSERT_TRUE(SaveLevel(*s->engine().service<LevelShelf>(), "Tepe", kWallLevel, &error)) << error;
  s->LoadScene("DunyaSec");
  s->RunFrames(2);
  Click(*s, "LevellerimButton");
  ClickRow(*s, 0, "DuzenleButon");
  s->RunFrames(2);
  ASSERT_EQ(s->engine().activeSceneName(), "LevelOlusturucu");
  // The finish is taken apart again on the way into the editor: "YolBitis279,103,0Bitis" leaves
  // 103 as the stored y.
  EXPECT_EQ(s->store().GetString(keys::YolBitisY, ""), "103");
  EXPECT_EQ(s->engine().FindIncludingInactive("InputFieldLevelAdi")->GetComponent<UiInputField>()->text, "Tepe");
  EXPECT_NE(s->engine().Find("AnaParca0"), nullptr) << "the road is drawn";
}

// The editor keeps running while the autopilot drives: the verdict comes after many frames.
TEST(MyLevelsTest, TheEditorsVerdictComesWhileTheEditorRuns) {
  // The times depend on the car's tuning; what is said, and where, does not.
  struct Case {
    // The verdict is compared by its beginning and its end, leaving out the figures between them.
    // The work carries no finish, since that is typed into the fields; for the wall level
    // SplitFinish cuts it off.
    std::string work, finishY, starts, ends;
  } cases[] = {{kFlatWork, "73", "Bitirilebilir: otomatik pilot ", " sn'de bitirdi."},
               {SplitFinish(kWallLevel).working, "103", "Bitirilemedi, x 9", " civarında: Araç daha ileri gidemedi."}};
  for (const Case& c : cases) {
    auto s = Session(std::nullopt);
    s->LoadScene("LevelOlusturucu");
    s->RunFrames(2);
    s->store().SetString(keys::YolVeriGecici, c.work);
    TypeInto(s->engine(), "InputFieldBitisX", "279");
    TypeInto(s->engine(), "InputFieldBitisY", c.finishY);
    Click(*s, "BitirilebilirMiButon");
    EXPECT_NE(Text(s->engine(), "KararText").find("Otomatik pilot deniyor"), std::string::npos);
    // Counting starts at 1 because Click has already run a frame. The bound of 600 ends the wait
    // if judging never finishes, and the checks on the text then fail.
    int frames = 1;
    for (; frames < 600 && s->engine().service<LevelJudge>()->Judging(); ++frames) s->RunFrames(1);
    EXPECT_GT(frames, 3) << "judged in pieces, a few hundred frames a frame";
    s->RunFrames(1);  // the panel shows the verdict the frame after it came
    std::string said = Text(s->engine(), "KararText");
    // The panel's text may hold line breaks; turning them into spaces lets the expected phrases
    // match wherever a line ends.
    std::replace(said.begin(), said.end(), '\n', ' ');
    EXPECT_EQ(said.rfind(c.starts, 0), 0u) << said;
    // The smaller of the two lengths keeps the start position from wrapping below zero: a text of
    // 5 characters is compared whole, from position 0, and fails with a readable message instead
    // of an exception.
    EXPECT_EQ(said.substr(said.size() - std::min(said.size(), c.ends.size())), c.ends) << said;
    EXPECT_TRUE(s->engine().FindIncludingInactive("KararIzleButon")->activeSelf());
    Click(*s, "KararIzleButon");
    s->RunFrames(2);
    EXPECT_EQ(s->engine().activeSceneName(), "Level0") << "the try plays as a replay";
    EXPECT_TRUE(s->Watching());
  }
}

TEST(MyLevelsTest, LevelVerifyOnTheCommandLine) {
  struct Case {
    std::string text;
    int status;
    std::string starts;
  } cases[] = {{kFlatLevel, 0, "finished in "},
               {kWallLevel, 1, "not finished: the car got no further, at x 9"},
               {"garbage", 1, ""}};
  for (const Case& c : cases) {
    std::ostringstream out, err;
    EXPECT_EQ(RunLevelVerifyCommand({c.text}, testing::HeadlessConfig().assetDir, out, err), c.status) << err.str();
    EXPECT_EQ(out.str().rfind(c.starts, 0), 0u) << out.str();
    // An empty prefix matches any output, so the garbage case needs its own check that nothing was
    // printed. Its status, 1, is the same as for a level that was read but not finished.
    if (c.starts.empty()) {
      EXPECT_EQ(out.str(), "");
    }
  }
}

TEST(MyLevelsTest, ALevelFileIsPlayedAndWonByTheAutopilot) {
  TempFolder dir;
  // The added newline checks that a file ending in a line break is still accepted.
  testing::WriteBytes(dir / "flat.txt", kFlatLevel + "\n");
  // The only segment is "0|290|0|yukseklikbos". The refusal expected below counts from one, so
  // block 1, segment 1, field 3 is the second "0".
  testing::WriteBytes(dir / "broken.txt", "Baslangic30,61.17,0BaslangicYol0|290|0|yukseklikbosYolBitis1,2,0Bitis");
  testing::ChildResult won = testing::RunGame(
      {"--headless", "--data-dir", (dir / "data").string(), "--level-file", (dir / "flat.txt").string(), "--bot"});
  EXPECT_EQ(won.status, 0) << won.err;
  EXPECT_NE(won.out.find(": won,"), std::string::npos) << won.out;
  testing::ChildResult refused = testing::RunGame(
      {"--headless", "--data-dir", (dir / "data").string(), "--level-file", (dir / "broken.txt").string(), "--bot"});
  EXPECT_EQ(refused.status, 1);
  EXPECT_NE(refused.err.find("broken.txt: block 1, segment 1, field 3"), std::string::npos) << refused.err;
}

}  // namespace
}  // namespace yokus
