// The game as the score server's client: runs queued while the server is away and posted
// once when it is back, a run played in the game ranked on its board, the board screens
// with the server's ranks, and a level started straight from the command line signed in.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <cstring>

#include "bot/autopilot.h"
#include "frontend/log_capture.h"
#include "game/game_version.h"
#include "game/store_keys.h"
#include "online/global_leaderboards.h"
#include "online/race_run.h"
#include "platform/core/scene_object.h"
#include "platform/services/http_game_service.h"
#include "platform/services/leaderboard_file.h"
#include "platform/store/store.h"
#include "platform/ui/ui.h"
#include "play/ghost_car.h"
#include "play/yol_ciz.h"
#include "replay/replay_file.h"
#include "scenes/leaderboard_screens.h"
#include "server/free_port.h"
#include "server/recorded_run.h"
#include "server/server_process.h"
#include "services/gpgs_ids.h"
#include "support/child_game.h"

namespace yokus::testing {
namespace {

const std::string kBoard(BoardOfWorld(5));

std::string Url(int port) { return "http://127.0.0.1:" + std::to_string(port); }

template <class Condition>
bool Within(double seconds, Condition done) {
  auto until = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
  while (!done()) {
    if (std::chrono::steady_clock::now() > until) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  return true;
}

long long PostsOnServer(ApiClient& api) {
  json stats = api.Send("GET", "/v1/stats").body;
  return stats["verified"].get<long long>() + stats["waiting"].get<long long>();
}

// The game's service without a scene: every report hands it a run of the wheel-rain board.
struct QueueingGame {
  QueueingGame(const std::string& server, const std::filesystem::path& outbox, long long* nextScore) {
    HttpGameService::Config c;
    c.server = server;
    c.outboxFile = outbox;
    c.boards = {kBoard};
    c.gameVersion = std::string(kGameVersion);
    c.retryMilliseconds = 100;
    c.finishedRun = [nextScore](std::string_view) {
      return std::optional(FinishedRun{(*nextScore)++, RecordBotRun(5).text});
    };
    service = std::make_unique<HttpGameService>(std::move(c));
    service->Activate();
  }
  void Report() {
    service->ReportScore(0, kBoard, {});
    service->AfterFrame();
  }
  std::unique_ptr<HttpGameService> service;
};

TEST(GameClient, RunsQueuedOfflinePostExactlyOnceWhenTheServerIsBack) {
  TempFolder folder;
  const int port = FreePort();
  const std::filesystem::path outbox = folder.path() / "game" / ScoreOutbox::kFileName;
  long long score = 100;
  {
    QueueingGame game(Url(port), outbox, &score);
    bool signedIn = true;
    game.service->Authenticate([&](bool ok) { signedIn = ok; });
    ASSERT_TRUE(Within(10, [&] {
      game.service->AfterFrame();
      return !signedIn;
    }));
    for (int i = 0; i < 3; ++i) game.Report();
    EXPECT_EQ(game.service->Waiting(), 3u);
  }
  {
    QueueingGame game(Url(port), outbox, &score);  // the game started again, still offline
    game.Report();
    EXPECT_EQ(game.service->Waiting(), 4u);
  }
  ServerProcess server(folder.path(), {"--port", std::to_string(port)});
  ASSERT_EQ(server.port(), port);
  ApiClient api(port);
  {
    QueueingGame game(Url(port), outbox, &score);
    ASSERT_TRUE(Within(20, [&] {
      game.service->AfterFrame();
      return game.service->Waiting() == 0;
    }));
    EXPECT_TRUE(game.service->IsAuthenticated());
  }
  EXPECT_EQ(PostsOnServer(api), 4);
  // The game died after the server took the posts but before it marked them sent: sent
  // again, they are the same posts.
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open(outbox.c_str(), &db), SQLITE_OK);
  ASSERT_EQ(sqlite3_exec(db, "UPDATE outbox SET sent = 0", nullptr, nullptr, nullptr), SQLITE_OK);
  sqlite3_close(db);
  {
    QueueingGame game(Url(port), outbox, &score);
    ASSERT_TRUE(Within(20, [&] { return game.service->Waiting() == 0; }));
  }
  EXPECT_EQ(PostsOnServer(api), 4);
}

TEST(GameClient, ARunPlayedInTheGameIsRankedAndTheSameRunWithOneInputChangedIsNot) {
  TempFolder folder;
  ServerProcess server(folder.path());
  const std::filesystem::path data = folder.path() / "game", record = folder.path() / "run.txt";
  // Flat out under the wheel rain, the run ends within the minute (the autopilot would last).
  ChildResult game = RunGame({"--headless", "--world", "5", "--level", "1", "--drive", "gas 60", "--record",
                              record.string(), "--data-dir", data.string(), "--leaderboard-url", Url(server.port())});
  ASSERT_EQ(game.status, 0) << game.err;
  std::string notice;
  std::unique_ptr<ScoreOutbox> outbox = ScoreOutbox::Open(data / ScoreOutbox::kFileName, &notice);
  std::optional<ServerAccount> account = outbox->Account(Url(server.port()));
  ASSERT_TRUE(account) << game.err;
  EXPECT_TRUE(outbox->Waiting(Url(server.port())).empty()) << game.err;
  const long long score = outbox->HighestQueued(Url(server.port()), kBoard);
  EXPECT_GT(score, 10);

  ApiClient api(server.port());
  ASSERT_TRUE(Within(20, [&] {
    json top = api.Send("GET", "/v1/boards/" + kBoard + "/top?count=10").body;
    return top["entries"].size() == 1 && top["entries"][0]["player"] == account->player;
  }));
  EXPECT_EQ(api.Send("GET", "/v1/boards/" + kBoard + "/top").body["entries"][0]["score"], score);

  ReplayParse recorded = ReadReplayFile(record);
  ASSERT_TRUE(recorded.error.empty()) << recorded.error;
  Player player{account->player, account->secret};
  Answer posted = api.PostRun(player, kBoard, score, WithOneInputChanged(recorded.replay), std::string(32, 'a'),
                              std::string(kGameVersion));
  ASSERT_EQ(posted.status, 202) << posted.body.dump();
  Answer settled = api.Settled(player, posted.body["post"]);
  EXPECT_EQ(settled.body["state"], "rejected");
  EXPECT_EQ(settled.body["reason"], "result_mismatch") << settled.body.dump();
}

std::string TextOf(GameSession& s, const std::string& row, const std::string& text) {
  SceneObject* o = s.engine().Find(row);
  SceneObject* t = o ? o->FindDescendant(text) : nullptr;
  auto* ui = t ? t->GetComponent<UiText>() : nullptr;
  return ui ? ui->text : "<missing>";
}

TEST(GameClient, TheBoardScreenShowsTheServersRanksAndThisMachinesWhenItIsAway) {
  TempFolder folder;
  auto server = std::make_unique<ServerProcess>(folder.path());
  ApiClient api(server->port());
  const RecordedRun& run = RecordBotRun(5);
  for (const char* name : {"Deniz", "Ece"}) {
    Player p = api.Register(name);
    long long post = api.PostRun(p, kBoard, run.end.score, run.text, std::string(32, name[0] == 'D' ? 'd' : 'e'),
                                 std::string(kGameVersion))
                         .body["post"];
    ASSERT_EQ(api.Settled(p, post).body["state"], "ranked");
  }
  SessionConfig config = HeadlessConfig();
  config.storeFile = folder.path() / "game" / "yokus.db";
  GameSession session(config);
  AttachGlobalLeaderboards(session, Url(server->port()), config.storeFile, config.assetDir);
  GameService* games = session.engine().service<GameService>();
  ASSERT_NE(games, nullptr);
  games->Activate();
  auto shown = [&] {
    session.RunFrames(1);
    return session.engine().Find(LeaderboardScreens::kScreen) != nullptr;
  };
  games->ShowLeaderboard(kBoard);
  ASSERT_TRUE(Within(10, shown));
  EXPECT_EQ(TextOf(session, "Sira1", "SiraOyuncu"), "Deniz");
  EXPECT_EQ(TextOf(session, "Sira2", "SiraOyuncu"), "Ece");
  EXPECT_EQ(TextOf(session, "Sira2", "SiraNo"), "2.");

  session.engine().Destroy(session.engine().Find(LeaderboardScreens::kScreen));
  session.RunFrames(1);
  server.reset();
  games->ShowLeaderboard(kBoard);
  ASSERT_TRUE(Within(10, shown));
  EXPECT_EQ(TextOf(session, "Sira1", "SiraOyuncu"), "<missing>");  // nothing on this machine's board yet
}

struct Point {
  float x = 0, y = 0;
  bool operator==(const Point& o) const { return std::memcmp(this, &o, sizeof o) == 0; }  // bit for bit
};

// The autopilot drives the wheel-rain level for a minute, then the car waits under the rain
// for the run's end (the autopilot alone may dodge for ever); where the car stood after
// each frame.
std::vector<Point> DriveWheelRain(GameSession& s) {
  s.OpenLevel(5, 1);
  Autopilot bot(s);
  std::vector<Point> car;
  for (int frame = 0; frame < 60 * 150; ++frame) {
    YolCiz* y = FindYolCiz(s.engine());
    if (y && y->outcome() != YolCiz::Outcome::Running) break;
    if (frame < 60 * 60) bot.Step();
    else s.HoldPedals(Pedal::None);
    s.RunFrames(1);
    car.push_back({s.Car().x, s.Car().y});
  }
  s.HoldPedals(Pedal::None);
  s.RunSeconds(0.5f);
  return car;
}

TEST(GameClient, RaceThisRunStartsTheLevelWithTheDownloadedRunAsItsGhost) {
  TempFolder folder;
  ServerProcess server(folder.path());
  ApiClient api(server.port());
  std::vector<Point> ranked;
  {
    GameSession driver(HeadlessConfig());
    RunEndWatch watch(driver);
    ranked = DriveWheelRain(driver);
    ASSERT_TRUE(watch.end());
    Player deniz = api.Register("Deniz");
    long long post = api.PostRun(deniz, kBoard, watch.end()->score, FormatReplay(*driver.LastRun()),
                                 std::string(32, 'd'), std::string(kGameVersion))
                         .body["post"];
    ASSERT_EQ(api.Settled(deniz, post).body["state"], "ranked");
  }

  SessionConfig config = HeadlessConfig();
  config.storeFile = folder.path() / "game" / "yokus.db";
  GameSession session(config);
  AttachGlobalLeaderboards(session, Url(server.port()), config.storeFile, config.assetDir);
  GameService* games = session.engine().service<GameService>();
  games->Activate();
  games->ShowLeaderboard(kBoard);
  ASSERT_TRUE(Within(10, [&] {
    session.RunFrames(1);
    return session.engine().Find("SiraYaris") != nullptr;
  }));
  session.engine().Find("Sira1")->FindDescendant("SiraYaris")->GetComponent<UiButton>()->Click();
  // The level starts once the run is downloaded and turned into a track.
  ASSERT_TRUE(Within(20, [&] {
    session.RunFrames(1);
    return session.store().GetInt(keys::hangidunya, 0) == 5;
  }));

  Autopilot bot(session);
  int shown = 0;
  const size_t frames = std::min<size_t>(ranked.size(), 60 * 15);  // a few seconds of CI time
  for (size_t n = 0; n < frames; ++n) {
    bot.Step();
    session.RunFrames(1);
    SceneObject* look = session.engine().Find("HayaletGovde");
    if (!look) continue;
    ++shown;
    EXPECT_EQ((Point{look->position().x, look->position().y}), ranked[n]) << "frame " << n;
  }
  EXPECT_GT(frames, 300u);
  EXPECT_GT(shown, static_cast<int>(frames) - 25);  // from when the pedals answer on
  // Raced once: the next start of the level races the player's own best again.
  std::string error;
  EXPECT_FALSE(session.engine().service<GhostShelf>()->Read(GhostCar::RaceShelfName(5, 1), &error));
}

TEST(GameClient, ARunThatCannotBeRacedIsDroppedWithOneLineAndTheLevelStarts) {
  const std::string text = RecordBotRun(5).text;
  struct Case {
    std::string name, text;
    int world;
    std::string says;
  } cases[] = {{"damaged", "\x01\x02garbage", 5, "not a replay"},
               {"cut off", text.substr(0, text.size() / 2), 5, "not a replay"},
               {"of another board", text, 6, "the board is world 6's"}};
  for (const Case& c : cases) {
    RaceTrack race = GhostOfRun(c.text, c.world, HeadlessConfig().assetDir);
    EXPECT_NE(race.error.find(c.says), std::string::npos) << c.name << ": " << race.error;
    GameSession session(HeadlessConfig());
    LogCapture log;
    StartRace(session, c.world, race);
    session.RunSeconds(1);
    EXPECT_EQ(log.Count("race ghost dropped"), 1) << c.name;
    EXPECT_TRUE(session.Car().exists) << c.name;
    EXPECT_EQ(session.store().GetInt(keys::hangidunya, 0), c.world);
    std::string error;
    EXPECT_FALSE(session.engine().service<GhostShelf>()->Read(GhostCar::RaceShelfName(c.world, 1), &error));
  }
}

TEST(GameClient, ALevelStartedFromTheCommandLineSignsInLikeTheMenu) {
  TempFolder folder;
  // Scripted pedals end the run in a fall within seconds; the autopilot now lasts the whole
  // of its 30 minutes on this seed, and a run cut off unfinished posts no score.
  ChildResult game = RunGame(
      {"--headless", "--world", "6", "--level", "1", "--drive", "gas 10", "--data-dir", folder.path().string()});
  ASSERT_EQ(game.status, 0) << game.err;
  EXPECT_EQ(game.err.find("not signed in"), std::string::npos) << game.err;
  std::string notice, error;
  auto file = LeaderboardFile::Open(folder.path() / "leaderboards.db", &notice);
  ASSERT_TRUE(file);
  EXPECT_EQ(file->Top(BoardOfWorld(6), 10, &error).size(), 1u);
}

}  // namespace
}  // namespace yokus::testing
