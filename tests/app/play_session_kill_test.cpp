// A scripted play session (wins that unlock levels, runs that set best distances) killed
// with SIGKILL at 20 random moments: every time the store opens intact, and no progress key
// goes back from a value that had reached the file. The moments are counted in simulated
// frames, not wall time, so that a loaded machine kills at the same points of play.
#include <gtest/gtest.h>
#include <sys/mman.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <random>
#include <string>
#include <thread>

#include "platform/physics/rigidbody.h"
#include "platform/store/store.h"
#include "platform/store/store_database.h"
#include "platform/store/temp_folder.h"
#include "replay/drive_script.h"
#include "session/game_session.h"
#include "support/child_game.h"
#include "support/session_fixture.h"
#include "vehicle/car_controller.h"

namespace yokus {
namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

const char* const kProgressKeys[] = {"HangiLeveldeyizDunya1", "HangiLeveldeyizDunya2", "Level5Best", "Level6Best"};

using Progress = std::map<std::string, int>;

// Levels that a car put down in their parking area wins, in the order a player would win them.
constexpr int kWorld0Wins[] = {1, 3, 4, 17, 21, 23, 24};
constexpr int kWorld1Wins[] = {2, 3, 4, 5, 7, 8};

// Frames played by the child, shared with the parent that decides when to kill it.
std::atomic<long>* SharedFrameCounter() {
  static auto* counter = [] {
    void* memory = mmap(nullptr, sizeof(std::atomic<long>), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
    if (memory == MAP_FAILED) {
      std::perror("shared frame counter");
      std::abort();
    }
    return new (memory) std::atomic<long>(0);
  }();
  return counter;
}

// Plays in short steps, counting each step's frames where the parent can see them.
void Play(GameSession& s, float seconds) {
  constexpr int kStep = 6;
  for (int left = static_cast<int>(std::lround(seconds / GameSession::kFrameSeconds)); left > 0; left -= kStep) {
    const int step = std::min(left, kStep);
    s.RunFrames(step);
    SharedFrameCounter()->fetch_add(step);
  }
}

// Puts the whole car down, at rest, just above the road line at `spot`.
void PlaceCar(GameSession& s, Vec3 spot) {
  SceneObject* body = PlayerBody(s.engine());
  const float dx = spot.x - body->position().x, dy = spot.y + 1.5f - body->position().y;
  for (SceneObject* part : body->parent()->children()) {
    const Vec3 p = part->position();
    part->set_position({p.x + dx, p.y + dy, p.z});
    if (auto* rb = part->GetComponent<Rigidbody2D>()) rb->set_velocity({0, 0});
  }
}

std::unique_ptr<GameSession> OpenGame(const fs::path& file) {
  SessionConfig config = testing::HeadlessConfig();
  config.storeFile = file;
  return std::make_unique<GameSession>(config);
}

// The first listed level whose win would unlock more than the save has unlocked.
template <std::size_t N>
int NextWin(Store& store, const char* unlockedKey, const int (&levels)[N]) {
  const int unlocked = store.GetInt(unlockedKey, 1);
  for (int level : levels)
    if (level + 1 > unlocked) return level;
  return levels[N - 1];
}

void Win(const fs::path& file, int world, const char* unlockedKey, const auto& levels) {
  auto game = OpenGame(file);
  game->OpenLevel(world, NextWin(game->store(), unlockedKey, levels));
  Play(*game, 0.5f);
  PlaceCar(*game, game->engine().FindIncludingInactive("ParkingArea")->position());
  Play(*game, 6);  // four seconds in the parking area win; the end panel stores the unlock
}

// Full throttle for longer as world 1 progresses, so that each run sets a new best distance.
void Run(const fs::path& file, int world) {
  auto game = OpenGame(file);
  const float seconds = 2 + 0.5f * game->store().GetInt("HangiLeveldeyizDunya2", 1);
  game->OpenLevel(world, 1);
  game->HoldPedals(Pedal::Gas);
  Play(*game, seconds);
  game->HoldPedals(Pedal::None);
  Play(*game, 1);
}

// One pass plays on from the save: the next level of worlds 0 and 1, a run in worlds 5 and 6.
void PlayOnePass(const fs::path& file) {
  Win(file, 0, "HangiLeveldeyizDunya1", kWorld0Wins);
  Run(file, 5);
  Win(file, 1, "HangiLeveldeyizDunya2", kWorld1Wins);
  Run(file, 6);
}

// What the file holds now, read without writing; empty while it cannot be read.
Progress Committed(const fs::path& file) {
  Progress progress;
  StoreDatabase::Attempt read = StoreDatabase::ReadOnly(file);
  if (read.problem != StoreDatabase::Problem::None) return progress;
  for (const StoreRow& row : read.rows)
    if (const int* value = std::get_if<int>(&row.value)) progress[row.key] = *value;
  return progress;
}

// Opens the store as the game would: it must open cleanly, and is then read.
Progress OpenIntact(const fs::path& file) {
  std::string notice;
  auto store = Store::Open(file, &notice);
  EXPECT_EQ(notice, "");
  EXPECT_TRUE(store->IsPersistent());
  Progress progress;
  for (const char* key : kProgressKeys) progress[key] = store->GetInt(key, 0);
  return progress;
}

void ExpectNotBehind(const Progress& now, const Progress& before, const char* what) {
  for (const char* key : kProgressKeys) {
    auto found = before.find(key);
    if (found != before.end()) {
      EXPECT_GE(now.at(key), found->second) << key << " went back from " << what;
    }
  }
}

TEST(PlaySessionKill, ProgressSurvivesTwentyKillsAndNeverGoesBack) {
  // One pass untouched: how many frames it plays, and that it wins, unlocks and scores.
  testing::TempFolder reference;
  std::atomic<long>& frames = *SharedFrameCounter();
  frames = 0;
  const testing::ChildResult whole = testing::Child([&] {
                                       PlayOnePass(reference / "yokus.db");
                                       return 0;
                                     }).Wait();
  const long passFrames = frames;
  ASSERT_TRUE(whole.exited && whole.status == 0) << whole.err;
  const Progress first = OpenIntact(reference / "yokus.db");
  ASSERT_EQ(first, (Progress{{"HangiLeveldeyizDunya1", 2},
                             {"HangiLeveldeyizDunya2", 3},
                             {"Level5Best", first.at("Level5Best")},
                             {"Level6Best", first.at("Level6Best")}}));
  ASSERT_GT(first.at("Level5Best"), 0);
  ASSERT_GT(first.at("Level6Best"), 0);

  // Each player plays pass after pass until it is killed, somewhere within about one pass.
  testing::TempFolder folder;
  const fs::path file = folder / "yokus.db";
  std::mt19937 random(20240607);
  std::uniform_int_distribution<long> moment(0, passFrames);
  Progress last;
  for (int kill = 1; kill <= 20; ++kill) {
    SCOPED_TRACE("kill " + std::to_string(kill));
    frames = 0;
    const long killAt = moment(random);
    testing::Child player([&] {
      for (;;) PlayOnePass(file);
      return 0;
    });
    // The child plays on while the parent reads and kills, so a kill may still land mid-write.
    // A child that dies early stops counting; the wall-clock bound then ends the wait.
    for (const auto giveUp = Clock::now() + std::chrono::minutes(2); frames < killAt && Clock::now() < giveUp;)
      std::this_thread::sleep_for(std::chrono::microseconds(200));
    const Progress reached = Committed(file);
    player.Kill();
    const testing::ChildResult killed = player.Wait();
    ASSERT_FALSE(killed.exited) << "the player stopped by itself: " << killed.err;
    const Progress after = OpenIntact(file);
    ExpectNotBehind(after, reached, "what the file held just before the kill");
    ExpectNotBehind(after, last, "the previous kill");
    last = after;
    for (const std::string& name : folder.FileNames()) EXPECT_EQ(name.find("damaged"), std::string::npos) << name;
  }

  // The killed save plays on: one more whole pass wins its next levels and runs further.
  const testing::ChildResult rest = testing::Child([&] {
                                      PlayOnePass(file);
                                      return 0;
                                    }).Wait();
  ASSERT_TRUE(rest.exited && rest.status == 0) << rest.err;
  const Progress final = OpenIntact(file);
  ExpectNotBehind(final, last, "the last kill");
  EXPECT_GT(final.at("HangiLeveldeyizDunya1"), first.at("HangiLeveldeyizDunya1"));
  EXPECT_GT(final.at("Level5Best"), first.at("Level5Best"));
}

}  // namespace
}  // namespace yokus
