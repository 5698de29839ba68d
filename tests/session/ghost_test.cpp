// The ghost car in the real game: the autopilot's winning run is kept and raced the next time,
// frame for frame; the ghost never changes the live run; watching a run again keeps nothing;
// a bad ghost file is dropped with one line and the level starts all the same.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>

#include "bot/autopilot.h"
#include "frontend/log_capture.h"
#include "game/store_keys.h"
#include "platform/core/scene_object.h"
#include "platform/store/store.h"
#include "platform/store/temp_folder.h"
#include "play/ghost_car.h"
#include "play/yol_ciz.h"
#include "support/session_fixture.h"

namespace yokus {
namespace {

namespace fs = std::filesystem;
using testing::TempFolder;

struct Point {
  float x = 0, y = 0;
};

struct DrivenRun {
  std::string state;
  std::vector<Point> car;                   // where the car stood after each frame
  std::vector<std::optional<Point>> ghost;  // where the ghost was drawn, when it was
  Replay replay;
};

std::unique_ptr<GameSession> Session(const fs::path& dataDir) {
  SessionConfig c = testing::HeadlessConfig();
  c.storeFile = dataDir / "yokus.db";
  return std::make_unique<GameSession>(c);
}

// The autopilot drives world 0 level 1 to its end, as a player would.
DrivenRun DriveLevelOne(GameSession& s) {
  s.OpenLevel(0, 1);
  Autopilot bot(s);
  DrivenRun run;
  for (int frame = 0; frame < 60 * 60; ++frame) {
    YolCiz* y = FindYolCiz(s.engine());
    if (y && y->outcome() != YolCiz::Outcome::Running) break;
    bot.Step();
    s.RunFrames(1);
    CarState car = s.Car();
    run.car.push_back({car.x, car.y});
    SceneObject* look = s.engine().Find("HayaletGovde");
    run.ghost.push_back(look ? std::optional(Point{look->position().x, look->position().y}) : std::nullopt);
  }
  s.HoldPedals(Pedal::None);
  run.state = s.Car().state;
  run.replay = *s.LastRun();
  return run;
}

fs::path GhostFile(const TempFolder& dir) { return dir / "ghosts/ghost-w0-l1.txt"; }

bool SameBits(float a, float b) { return std::memcmp(&a, &b, sizeof a) == 0; }

TEST(GhostTest, TheSecondRunRacesTheFirstFrameForFrame) {
  TempFolder dir;
  auto s = Session(dir.Path());
  DrivenRun first = DriveLevelOne(*s);
  ASSERT_EQ(first.state, "won");
  ASSERT_TRUE(fs::exists(GhostFile(dir)));
  EXPECT_TRUE(std::none_of(first.ghost.begin(), first.ghost.end(), [](auto& g) { return g.has_value(); }))
      << "the first run has no ghost to race";

  DrivenRun second = DriveLevelOne(*s);
  ASSERT_EQ(second.state, "won");
  // The runs start from seeds of their own, so they need not be alike: the ghost is the first
  // one, wherever the second goes.
  int shown = 0, firstShown = -1;
  const size_t both = std::min(second.ghost.size(), first.car.size());
  for (size_t n = 0; n < both; ++n) {
    if (!second.ghost[n]) continue;
    ++shown;
    if (firstShown < 0) firstShown = static_cast<int>(n);
    EXPECT_TRUE(SameBits(second.ghost[n]->x, first.car[n].x) && SameBits(second.ghost[n]->y, first.car[n].y))
        << "frame " << n << ": ghost at " << second.ghost[n]->x << ", first run at " << first.car[n].x;
  }
  // From the moment the pedals answer (0.3 s in) on, every frame.
  EXPECT_GE(firstShown, 17);
  EXPECT_LE(firstShown, 20);
  EXPECT_EQ(shown, static_cast<int>(both) - firstShown);
  EXPECT_NE(s->engine().FindIncludingInactive("HayaletText"), nullptr);
}

// The same run, raced with the ghost on and with it switched off, ends bit for bit the same.
TEST(GhostTest, TheGhostNeverChangesTheLiveRun) {
  TempFolder dir;
  ASSERT_EQ(DriveLevelOne(*Session(dir.Path())).state, "won");
  std::optional<ReplayResult> ends[2];
  for (bool on : {true, false}) {
    TempFolder copy;
    fs::copy(dir.Path(), copy.Path(), fs::copy_options::recursive | fs::copy_options::overwrite_existing);
    auto s = Session(copy.Path());
    s->store().SetString(keys::hayalet, on ? keys::acik : keys::kapali);
    DrivenRun run = DriveLevelOne(*s);
    EXPECT_EQ(std::count_if(run.ghost.begin(), run.ghost.end(), [](auto& g) { return g.has_value(); }) > 0, on);
    ends[on] = run.replay.result;
  }
  ASSERT_TRUE(ends[0] && ends[1]);
  EXPECT_TRUE(SameBits(ends[0]->x, ends[1]->x) && SameBits(ends[0]->y, ends[1]->y));
  EXPECT_EQ(ends[0]->state, ends[1]->state);
}

TEST(GhostTest, WatchingARunAgainKeepsNoGhost) {
  TempFolder dir;
  auto s = Session(dir.Path());
  ASSERT_EQ(DriveLevelOne(*s).state, "won");
  fs::remove(GhostFile(dir));
  s->WatchLastRun();
  for (int i = 0; i < 60 * 60 && s->Watching(); ++i) s->RunFrames(1);
  ASSERT_FALSE(s->Watching());
  EXPECT_EQ(s->watchError(), "");
  EXPECT_FALSE(fs::exists(GhostFile(dir)));
}

TEST(GhostTest, ABadGhostFileIsDroppedWithOneLineAndTheLevelPlays) {
  struct Case {
    std::string name, text, says;
  } cases[] = {{"damaged", "\x01\x02garbage", "not a ghost track"},
               {"from another level", "yokus ghost 1\nlevel 0 2\nbest time 3\nend\n", "driven on world 0 level 2"},
               {"of an older format", "yokus ghost 0\n", "another version"},
               {"cut off", "yokus ghost 1\nlevel 0 1\nbest time 3\nframe 0 1 2 3 4 5 6 7 8 9\n", "cut off"},
               {"a folder", "", "not a regular file"}};
  for (const Case& c : cases) {
    TempFolder dir;
    fs::create_directories(dir / "ghosts");
    if (c.name == "a folder") fs::create_directory(GhostFile(dir));
    else testing::WriteBytes(GhostFile(dir), c.text);
    LogCapture log;
    auto s = Session(dir.Path());
    DrivenRun run = DriveLevelOne(*s);
    EXPECT_EQ(run.state, "won") << c.name;
    EXPECT_EQ(log.Count("ghost dropped"), 1) << c.name;
    EXPECT_EQ(log.Count(c.says), 1) << c.name;
    if (c.name != "a folder") {
      GhostParse kept = ParseGhostTrack(testing::ReadBytes(GhostFile(dir)));
      EXPECT_EQ(kept.error, "") << c.name << ": the win replaces the bad file";
    }
  }
}

}  // namespace
}  // namespace yokus
