// Replays: a recorded run played again ends exactly where it ended, in a new game or from
// the win panel, and watching it leaves the save alone.
#include <gtest/gtest.h>

#include <cstring>

#include "bot/bot_run.h"
#include "game/store_keys.h"
#include "platform/store/store.h"
#include "platform/ui/ui.h"
#include "replay/replay_file.h"
#include "support/session_fixture.h"

namespace yokus {
namespace {

uint32_t Bits(float f) {
  uint32_t b;
  std::memcpy(&b, &f, sizeof b);
  return b;
}

void RunWatch(GameSession& s) {
  for (int guard = 0; s.Watching() && guard < 200000; ++guard) s.Frame(GameSession::kFrameSeconds);
  ASSERT_FALSE(s.Watching());
}

struct Drive {
  int world, level;
  bool bot;  // else gas, then both pedals, then brake
  const char* what;
};

class RecordedRun : public ::testing::TestWithParam<Drive> {};

TEST_P(RecordedRun, PlaysBackToTheSameCarBitForBit) {
  const Drive d = GetParam();
  Replay run;
  CarState end;
  {
    auto s = testing::StartLevel(d.world, d.level);
    if (d.bot) {
      RunBot(*s, BotLimits{});
    } else {
      s->HoldPedals(Pedal::Gas);
      s->RunSeconds(6);
      s->HoldPedals(Pedal::Both);
      s->RunSeconds(0.5f);
      s->HoldPedals(Pedal::Brake);
      s->RunSeconds(2);
    }
    s->HoldPedals(Pedal::None);
    s->RunSeconds(0.5f);
    end = s->Car();
    std::optional<Replay> last = s->LastRun();
    ASSERT_TRUE(last);
    run = *last;
  }
  ASSERT_TRUE(end.exists);
  ASSERT_TRUE(run.result);
  EXPECT_EQ(Bits(run.result->x), Bits(end.x));
  // Through the file, into a game that has played nothing before.
  // One file per case: ctest runs the cases side by side.
  const std::string file = ::testing::TempDir() + "/run_" + d.what + ".txt";
  ASSERT_EQ(WriteReplayFile(file, run), "");
  ReplayParse read = ReadReplayFile(file);
  ASSERT_EQ(read.error, "");
  GameSession fresh(testing::HeadlessConfig());
  fresh.Watch(read.replay);
  RunWatch(fresh);
  EXPECT_EQ(fresh.watchError(), "");
  CarState again = fresh.Car();
  EXPECT_EQ(Bits(again.x), Bits(end.x)) << again.x << " vs " << end.x;
  EXPECT_EQ(Bits(again.y), Bits(end.y)) << again.y << " vs " << end.y;
  EXPECT_EQ(again.state, end.state);
}

INSTANTIATE_TEST_SUITE_P(Runs, RecordedRun,
                         ::testing::Values(Drive{0, 1, true, "bot"}, Drive{5, 1, false, "falling_parts"},
                                           Drive{3, 1, true, "cargo"}),
                         [](const auto& i) { return std::string(i.param.what); });

TEST(Replay, TheWinPanelShowsTheRunAgainWithoutTouchingTheSave) {
  auto s = testing::StartLevel(0, 1);
  BotResult won = RunBot(*s, BotLimits{});
  ASSERT_EQ(won.state, "won");
  s->RunSeconds(1.5f);  // the panel opens
  CarState before = s->Car();
  const int wins = s->store().GetInt(keys::OylamaIcinSay, 0);
  const int unlocked = s->store().GetInt(keys::HangiLeveldeyizDunya1, 0);
  ASSERT_TRUE(s->CanWatchLastRun());
  ASSERT_TRUE(ClickButton(s->engine(), "IzleButton"));
  s->RunFrames(30);
  EXPECT_TRUE(s->Watching());
  CarState early = s->Car();
  EXPECT_LT(early.x, before.x - 100);  // back near the start
  EXPECT_EQ(early.state, "running");
  RunWatch(*s);
  CarState after = s->Car();
  EXPECT_EQ(Bits(after.x), Bits(before.x));
  EXPECT_EQ(Bits(after.y), Bits(before.y));
  EXPECT_EQ(after.state, "won");
  // The replayed win counted nothing towards the rating prompt nor unlocked again.
  EXPECT_EQ(s->store().GetInt(keys::OylamaIcinSay, 0), wins);
  EXPECT_EQ(s->store().GetInt(keys::HangiLeveldeyizDunya1, 0), unlocked);
  // The panel is back, on the player's own save: the next level opens from it.
  ASSERT_TRUE(ClickButton(s->engine(), "SButton"));
  s->RunFrames(2);
  EXPECT_EQ(s->store().GetInt(keys::Formed(keys::hangilevel, 0), 0), 2);
}

TEST(Replay, TheBackKeySkipsToTheEndOfTheWatchedRun) {
  auto s = testing::StartLevel(0, 1);
  RunBot(*s, BotLimits{});
  s->RunSeconds(1.5f);
  CarState before = s->Car();
  s->WatchLastRun();
  s->RunFrames(10);
  ASSERT_TRUE(s->Watching());
  s->SkipToEndOfWatch();
  EXPECT_FALSE(s->Watching());
  EXPECT_EQ(Bits(s->Car().x), Bits(before.x));
}

TEST(Replay, ARunThatNamesAButtonTheSceneLacksStopsWithAMessage) {
  auto s = testing::StartLevel(0, 1);
  s->RunFrames(5);
  Replay run = *s->LastRun();
  run.steps.push_back(ButtonStep(ReplayButtonAction::Click, false, 0, "NoSuchButton"));
  run.steps.push_back(FramesStep(GameSession::kFrameSeconds, 10));
  s->Watch(run);
  RunWatch(*s);
  EXPECT_EQ(s->watchError(), "frame 5: the scene has no button \"NoSuchButton\" (number 0) for the recorded input");
}

}  // namespace
}  // namespace yokus
