// Two copies of the real game on one data folder: progress one of them saved is never set back
// by the other, and a lock the other holds for a moment does not cost a session its save.
#include <gtest/gtest.h>
#include <poll.h>
#include <sqlite3.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <string>
#include <thread>

#include "platform/store/store.h"
#include "platform/store/temp_folder.h"
#include "play/yol_ciz.h"
#include "session/game_session.h"
#include "support/child_game.h"
#include "support/session_fixture.h"

namespace yokus {
namespace {

namespace fs = std::filesystem;
constexpr const char* kUnlocked = "HangiLeveldeyizDunya1";

// One process waits on it until the other gives it.
class Signal {
 public:
  Signal() { EXPECT_EQ(pipe(fds_), 0); }
  ~Signal() {
    close(fds_[0]);
    close(fds_[1]);
  }
  void Give() { EXPECT_EQ(write(fds_[1], "!", 1), 1); }
  // False when nothing came within a minute: the other process must have failed.
  bool Await() {
    pollfd wait{fds_[0], POLLIN, 0};
    char got = 0;
    return poll(&wait, 1, 60'000) == 1 && read(fds_[0], &got, 1) == 1;
  }

 private:
  int fds_[2] = {-1, -1};
};

std::unique_ptr<GameSession> OpenGame(const fs::path& dataDir) {
  SessionConfig config = testing::HeadlessConfig();
  config.storeFile = dataDir / "yokus.db";
  return std::make_unique<GameSession>(config);
}

// Wins level `level` of world 0 through the level end, as the finish zone would.
void Win(GameSession& game, int level) {
  game.OpenLevel(0, level);
  game.RunSeconds(0.5f);
  FindYolCiz(game.engine())->levelbittigetir();
  game.RunSeconds(1);
}

int Saved(const fs::path& dataDir, const char* key) {
  std::string notice;
  auto store = Store::Open(dataDir / "yokus.db", &notice);
  EXPECT_EQ(notice, "");
  return store->GetInt(key, -1);
}

// Copy A starts on a save with level 4 unlocked; copy B then wins levels 4 to 7; A then wins
// level 4, which on its own would unlock level 5.
TEST(TwoCopies, ProgressOfTheOtherCopyIsNeverSetBack) {
  testing::TempFolder folder;
  {
    std::string notice;
    Store::Open(folder / "yokus.db", &notice)->SetInt(kUnlocked, 4);
  }
  Signal aStarted, bDone;
  testing::Child a([&] {
    auto game = OpenGame(folder.Path());
    game->OpenLevel(0, 4);
    game->RunSeconds(0.5f);
    aStarted.Give();
    if (!bDone.Await()) return 2;
    FindYolCiz(game->engine())->levelbittigetir();
    game->RunSeconds(1);
    std::printf("A unlocked %d\n", game->store().GetInt(kUnlocked, -1));
    return 0;
  });
  testing::Child b([&] {
    if (!aStarted.Await()) return 2;
    {
      auto game = OpenGame(folder.Path());
      for (int level = 4; level <= 7; ++level) Win(*game, level);
    }
    bDone.Give();
    return 0;
  });
  const testing::ChildResult bRun = b.Wait();
  const testing::ChildResult aRun = a.Wait();
  EXPECT_TRUE(bRun.exited && bRun.status == 0) << bRun.err;
  EXPECT_TRUE(aRun.exited && aRun.status == 0) << aRun.err;
  EXPECT_EQ(aRun.out, "A unlocked 8\n");  // A goes on from B's progress
  EXPECT_EQ(Saved(folder.Path(), kUnlocked), 8);
}

// The whole file, as a copy of the game holds it while it closes its save.
TEST(TwoCopies, ALockHeldForAMomentStillLetsTheSessionSave) {
  testing::TempFolder folder;
  {
    std::string notice;
    Store::Open(folder / "yokus.db", &notice)->SetString("YolVeri", "Baslangic30,61.17,0Baslangic");
  }
  // In a process of its own: SQLite's locks belong to a process, and a forked one inherits
  // what its parent's connections know.
  Signal locked;
  testing::Child other([&] {
    sqlite3* connection = nullptr;
    if (sqlite3_open((folder / "yokus.db").c_str(), &connection) != SQLITE_OK ||
        sqlite3_exec(connection,
                     "PRAGMA locking_mode = EXCLUSIVE; BEGIN EXCLUSIVE; "
                     "UPDATE store_values SET value = value WHERE 0",
                     nullptr, nullptr, nullptr) != SQLITE_OK) {
      return 2;
    }
    locked.Give();
    std::this_thread::sleep_for(std::chrono::milliseconds(500));
    sqlite3_exec(connection, "COMMIT", nullptr, nullptr, nullptr);
    sqlite3_close(connection);
    return 0;
  });
  ASSERT_TRUE(locked.Await());
  testing::Child game([&] {
    return testing::RunGameMain(
        {"--headless", "--data-dir", folder.Path().string(), "--world", "5", "--level", "1", "--drive", "gas 3"});
  });
  EXPECT_EQ(other.Wait().status, 0);
  const testing::ChildResult run = game.Wait();
  EXPECT_TRUE(run.exited && run.status == 0) << run.err;
  EXPECT_EQ(run.err, "");
  EXPECT_EQ(Saved(folder.Path(), "hangidunya"), 5);
  EXPECT_GT(Saved(folder.Path(), "Level5Best"), 0);
}

}  // namespace
}  // namespace yokus
