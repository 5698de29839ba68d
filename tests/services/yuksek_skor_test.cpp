/*
 * Runs the YuksekSkor component inside a real engine against a fake game service and reads the
 * results from the fake's counters and lists. Loading a registered scene calls AddLeaderBoard, and
 * the tests then reach the component through the _LeaderBoard object. They cover sign-in by scene,
 * score reports, the choice of board from the stored world, the panel buttons, a missing client,
 * and the sound while the game is paused or out of focus.
 */
#include "services/yuksek_skor.h"

#include <gtest/gtest.h>

#include "fake_services.h"
#include "frontend/log_capture.h"
#include "game/store_keys.h"
#include "platform/audio/audio_system.h"
#include "platform/core/engine.h"
#include "platform/store/store.h"
#include "platform/ui/ui.h"
#include "scenes/online_services.h"
#include "services/gpgs_ids.h"

namespace yokus {
namespace {

class YuksekSkorTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine.set_service<GameService>(&service);
    // The scenes hold nothing but what AddLeaderBoard creates, so a count on the fake can only
    // come from that code.
    for (const char* scene : {"ilkmenu", "DunyaSec", "Level0"})
      engine.RegisterScene(scene, [](Engine& e) { AddLeaderBoard(e); });
  }
  // Looks the object up on each call, so no pointer is kept across a scene load. There is no null
  // check: a scene with the leaderboard must be loaded first.
  YuksekSkor& Board() { return *engine.Find("_LeaderBoard")->GetComponent<YuksekSkor>(); }
  void Frame() { engine.RunFrames(1, 1 / 60.f); }

  // Declared before the engine, which holds a pointer to it. Members are destroyed in reverse
  // order, so the service outlives the engine.
  testing::FakeGameService service;
  Engine engine;
};

TEST_F(YuksekSkorTest, TheMainMenuActivatesTheClientAndSignsIn) {
  engine.LoadScene("ilkmenu");
  EXPECT_EQ(service.activations, 1);
  EXPECT_EQ(service.authentications, 1);
  EXPECT_TRUE(service.signedIn);
}

TEST_F(YuksekSkorTest, OpeningTheMainMenuAgainWhenSignedInStartsNoNewSignIn) {
  engine.LoadScene("ilkmenu");
  engine.LoadScene("DunyaSec");
  engine.LoadScene("ilkmenu");
  // Activation is repeated on each visit to the main menu, here two, while the sign-in is skipped
  // because the first one succeeded.
  EXPECT_EQ(service.activations, 2);
  EXPECT_EQ(service.authentications, 1);
}

TEST_F(YuksekSkorTest, AFailedSignInIsOneLogLineAndIsTriedAgainInTheNextMainMenu) {
  LogCapture log;
  service.signInWorks = false;
  engine.LoadScene("ilkmenu");
  EXPECT_EQ(log.lines, std::vector<std::string>{"Login failed for some reason"});
  // A gameplay scene in between must not retry: the count stays at 1 until the main menu opens
  // again and makes it 2.
  engine.LoadScene("Level0");
  EXPECT_EQ(service.authentications, 1);
  engine.LoadScene("ilkmenu");
  EXPECT_EQ(service.authentications, 2);
}

TEST_F(YuksekSkorTest, OtherScenesSetUpNothing) {
  engine.LoadScene("Level0");
  engine.LoadScene("DunyaSec");
  EXPECT_EQ(service.activations, 0);
  EXPECT_EQ(service.authentications, 0);
}

TEST_F(YuksekSkorTest, ScoresGoToTheNamedBoard) {
  engine.LoadScene("Level0");
  // Five billion does not fit in 32 bits, so a narrowing anywhere on the way to the service would
  // change the reported score.
  Board().skoryolla(5'000'000'000LL, GPGSIds::leaderboard_falling);
  ASSERT_EQ(service.reports.size(), 1u);
  EXPECT_EQ(service.reports[0].score, 5'000'000'000LL);
  EXPECT_EQ(service.reports[0].board, GPGSIds::leaderboard_falling);
}

TEST_F(YuksekSkorTest, TheWorldsBoardOnlyForTheScoredWorlds) {
  engine.LoadScene("Level0");
  const std::pair<int, std::string_view> cases[] = {
      {0, ""},
      {1, ""},
      {2, ""},
      {3, ""},
      {4, GPGSIds::leaderboard_save_your_head},
      {5, GPGSIds::leaderboard_wheel_rain},
      {6, GPGSIds::leaderboard_falling},
      {-1, ""},
  };
  for (auto [world, board] : cases) {
    // Cleared for each world, because the comparison is with the whole list: without this, world 5
    // would still see world 4's board.
    service.boardsShown.clear();
    // The world changes without a scene load, so the component has to read the store at the moment
    // of the call.
    engine.store()->SetInt(keys::hangidunya, world);
    Board().skortablosugosteralt();
    if (board.empty()) EXPECT_TRUE(service.boardsShown.empty()) << "world " << world;
    else EXPECT_EQ(service.boardsShown, std::vector<std::string>{std::string(board)}) << "world " << world;
  }
  // None of the eight calls above may have fallen back to the list of all boards, not even for the
  // worlds without one of their own.
  EXPECT_EQ(service.allBoardsShown, 0);
  Board().skortablosugoster();
  EXPECT_EQ(service.allBoardsShown, 1);
}

TEST_F(YuksekSkorTest, TheScorePanelButtonsOpenTheBoards) {
  // Takes the place of the plain Level0 from SetUp. The panel and its buttons are built before
  // AddGameplayServices runs, so they are there for it to bind.
  engine.RegisterScene("Level0", [](Engine& e) {
    SceneObject* panel = e.CreateObject("LevelSonsuz");
    for (const char* name : {"SButton", "TButton"}) {
      SceneObject* b = e.CreateObject(name, panel);
      b->AddComponent<UiRect>();
      // Clicking must not reach this listener, since ADD_FAILURE fails the test. The clicks below
      // therefore pass only if the board actions have taken its place.
      b->AddComponent<UiButton>()->AddListener([] { ADD_FAILURE() << "the panel's own action stays unbound"; });
    }
    AddGameplayServices(e);
  });
  engine.LoadScene("Level0");
  engine.store()->SetInt(keys::hangidunya, 5);
  ASSERT_TRUE(ClickButton(engine, "SButton"));
  EXPECT_EQ(service.boardsShown, std::vector<std::string>{std::string(GPGSIds::leaderboard_wheel_rain)});
  ASSERT_TRUE(ClickButton(engine, "TButton"));
  EXPECT_EQ(service.allBoardsShown, 1);
}

TEST_F(YuksekSkorTest, WithoutAClientEverythingIsQuiet) {
  LogCapture log;
  engine.set_service<GameService>(nullptr);
  engine.LoadScene("ilkmenu");
  Board().skoryolla(3, GPGSIds::leaderboard_falling);
  Board().skortablosugoster();
  // World 4 has a board of its own, so the call below gets past the choice of board and really
  // meets the missing client.
  engine.store()->SetInt(keys::hangidunya, 4);
  Board().skortablosugosteralt();
  EXPECT_TRUE(log.lines.empty());
}

// The sound comes back every frame the game is in front, and is left alone while it is not.
TEST_F(YuksekSkorTest, SoundIsKeptOnOnlyWhileTheGameIsInFront) {
  auto audio = AudioSystem::Create(true);
  engine.set_service<AudioSystem>(audio.get());
  engine.LoadScene("Level0");
  // Changes both volume and pause to values that differ from the restored ones, so either check
  // afterwards shows what the frame did to each of them.
  auto silence = [&] {
    audio->SetMasterVolume(0.2f);
    audio->SetPaused(true);
  };
  auto restored = [&] { return audio->MasterVolume() == 1.0f && !audio->Paused(); };
  auto untouched = [&] { return audio->MasterVolume() == 0.2f && audio->Paused(); };

  silence();
  Frame();
  EXPECT_TRUE(restored());

  engine.SetApplicationPaused(true);
  EXPECT_TRUE(Board().isPaused);
  // Silenced after the pause has begun, so that the next frame alone decides whether the sound is
  // touched.
  silence();
  Frame();
  EXPECT_TRUE(untouched());
  engine.SetApplicationPaused(false);
  EXPECT_FALSE(Board().isPaused);
  Frame();
  EXPECT_TRUE(restored());

  // Losing focus sets the same isPaused flag as an application pause, so both ways of leaving the
  // front are checked alike.
  engine.SetApplicationFocus(false);
  EXPECT_TRUE(Board().isPaused);
  silence();
  Frame();
  EXPECT_TRUE(untouched());
  engine.SetApplicationFocus(true);
  Frame();
  EXPECT_TRUE(restored());
}

}  // namespace
}  // namespace yokus
