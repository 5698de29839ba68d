// The leaderboards and usage events of a real game with its data folder.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "frontend/log_capture.h"
#include "game/store_keys.h"
#include "platform/services/leaderboard_file.h"
#include "platform/store/store.h"
#include "platform/ui/ui.h"
#include "play/yol_ciz.h"
#include "scenes/leaderboard_screens.h"
#include "services/gpgs_ids.h"
#include "support/session_fixture.h"

namespace yokus {
namespace {

// Starts real sessions on a data folder of the test's own and checks what they leave there and in
// the scene. Start puts the store in that folder; EventLines and Kept read the event and
// leaderboard files beside it, apart from the running session. EndRun brings up the score panel,
// which posts to a board only if the main menu was loaded earlier in the same session. Environment
// settings must come before Start, and TearDown takes them back.
class OnlineServicesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    folder = std::filesystem::path(::testing::TempDir()) /
             ("yokus-online-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    // A run that was killed never reached TearDown, and its old events and scores would spoil the
    // counts.
    std::filesystem::remove_all(folder);
  }
  void TearDown() override {
    // The environment belongs to the whole process, so "off" would otherwise carry over into tests
    // that run later.
    unsetenv("YOKUS_ANALYTICS");
    std::filesystem::remove_all(folder);
  }
  std::unique_ptr<GameSession> Start() {
    SessionConfig c = testing::HeadlessConfig();
    c.storeFile = folder / "yokus.db";
    return std::make_unique<GameSession>(c);
  }
  std::vector<std::string> EventLines() const {
    std::vector<std::string> lines;
    std::ifstream in(folder / "usage_events.jsonl");
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
  }
  // The scores kept on a board, best first.
  std::vector<long long> Kept(std::string_view board) {
    std::string notice, error;
    // A file that does not open also gives an empty list, so the tests that expect an empty board
    // first check that another board has scores.
    auto file = LeaderboardFile::Open(folder / "leaderboards.db", &notice);
    std::vector<long long> scores;
    if (file)
      for (const BoardEntry& e : file->Top(board, 100, &error)) scores.push_back(e.score);
    return scores;
  }
  // A missing row, text object or component gives "<missing>", which fails a comparison readably
  // instead of dereferencing null.
  std::string TextOf(GameSession& s, const std::string& row, const std::string& text) {
    SceneObject* o = s.engine().Find(row);
    SceneObject* t = o ? o->FindDescendant(text) : nullptr;
    auto* ui = t ? t->GetComponent<UiText>() : nullptr;
    return ui ? ui->text : "<missing>";
  }
  // Ends a run of a scored world with `best` as the stored best: the score panel opens.
  void EndRun(GameSession& s, int world, int best) {
    s.OpenLevel(world, 1);
    s.RunSeconds(0.5f);
    // The best goes in after the level has started and before the run fails, because the score
    // panel posts the stored best.
    s.store().SetInt(keys::LevelKey(world, keys::Best), best);
    FindYolCiz(s.engine())->levelfailedgetir();
    s.RunFrames(2);
  }

  LogCapture log;
  std::filesystem::path folder;
};

TEST_F(OnlineServicesTest, EveryScreenOfAPlayThroughSendsItsEvent) {
  auto s = Start();
  for (const char* scene : {"ilkmenu", "DunyaSec"}) {
    s->LoadScene(scene);
    s->RunFrames(3);
  }
  // What a level button of the world select writes, then the loading scene leads on.
  s->store().SetInt(keys::hangidunya, 3);
  // The key ends in the world's number, 3, and its value 7 comes back as the level in the fourth
  // event.
  s->store().SetInt("hangilevel3", 7);
  s->LoadScene("Yukleniyor");
  s->RunFrames(3);
  ASSERT_EQ(s->engine().activeSceneName(), "Level0");
  s->LoadScene("LevelOlusturucu");
  s->RunFrames(3);
  auto lines = EventLines();
  // One line for each scene entered: the two menus, the loading scene, the Level0 it led to, and
  // LevelOlusturucu.
  ASSERT_EQ(lines.size(), 5u);
  const char* expected[] = {
      R"("name":"Giriş Sayfası","values":{"hangilevel":1,"levelismi":"bos"}})",
      R"("name":"Level Seçme Ekranı","values":{"hangilevel":1,"levelismi":"bos"}})",
      R"("name":"bos","values":{"hangilevel":1,"levelismi":"bos"}})",
      R"("name":"OyunEkranı","values":{"hangilevel":7,"levelismi":"Kargo"}})",
      R"("name":"bos","values":{"hangilevel":1,"levelismi":"bos"}})",
  };
  for (size_t i = 0; i < lines.size(); ++i) {
    // substr throws if its start lies past the end; the first 35 characters are left out of the
    // comparison.
    ASSERT_GT(lines[i].size(), 35u);
    EXPECT_EQ(lines[i].substr(35), expected[i]) << lines[i];
  }
}

TEST_F(OnlineServicesTest, SwitchedOffNoEventsAreKept) {
  setenv("YOKUS_ANALYTICS", "off", 1);
  auto s = Start();
  s->LoadScene("ilkmenu");
  s->OpenLevel(0, 1);
  s->RunFrames(3);
  EXPECT_FALSE(std::filesystem::exists(folder / "usage_events.jsonl"));
}

// Signed in by the main menu, the score panel posts the best, and its two buttons open the
// world's board and the list of every board.
TEST_F(OnlineServicesTest, TheScorePanelPostsTheBestAndOpensTheBoards) {
  auto s = Start();
  s->LoadScene("ilkmenu");
  s->RunFrames(2);
  EndRun(*s, 5, 1234);
  EndRun(*s, 5, 1500);
  EXPECT_EQ(Kept(GPGSIds::leaderboard_wheel_rain), (std::vector<long long>{1500, 1234}));
  EXPECT_TRUE(Kept(GPGSIds::leaderboard_falling).empty());

  ASSERT_TRUE(ClickButton(s->engine(), "SButton"));
  s->RunFrames(2);
  EXPECT_EQ(TextOf(*s, LeaderboardScreens::kScreen, "TabloBaslik").empty(), false);
  EXPECT_EQ(TextOf(*s, "Sira1", "SiraSkor"), "1 500");
  EXPECT_EQ(TextOf(*s, "Sira2", "SiraSkor"), "1 234");
  ASSERT_TRUE(ClickButton(s->engine(), "TabloKapat"));
  s->RunFrames(2);
  EXPECT_EQ(s->engine().Find(LeaderboardScreens::kScreen), nullptr);

  ASSERT_TRUE(ClickButton(s->engine(), "TButton"));
  s->RunFrames(2);
  EXPECT_NE(s->engine().Find("Tablo2"), nullptr);
  ASSERT_TRUE(ClickButton(s->engine(), "Tablo1"));  // the wheel-rain board
  s->RunFrames(2);
  EXPECT_EQ(TextOf(*s, "Sira1", "SiraSkor"), "1 500");
}

TEST_F(OnlineServicesTest, ScoresOutliveTheRunAndAreNotPostedWithoutSignIn) {
  {
    // The inner block ends the first session before the second opens the same folder, so 77 has to
    // come from disk.
    auto s = Start();
    s->LoadScene("ilkmenu");
    EndRun(*s, 4, 77);
  }
  auto s = Start();
  EndRun(*s, 6, 300);  // straight into the level: the main menu never signed in
  EXPECT_EQ(Kept(GPGSIds::leaderboard_save_your_head), (std::vector<long long>{77}));
  EXPECT_TRUE(Kept(GPGSIds::leaderboard_falling).empty());
  // The capture spans both sessions: the signed-in post of 77 adds no such message, the refused
  // 300 adds one.
  EXPECT_EQ(log.Count("not signed in"), 1);
}

}  // namespace
}  // namespace yokus
