// The score server's API as the game meets it: a server process on 127.0.0.1, signed
// requests, runs posted with their replays and read back once they are played again.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "game/game_version.h"
#include "server/recorded_run.h"
#include "server/server_process.h"
#include "services/gpgs_ids.h"

namespace yokus::testing {
namespace {

// Runs a real server process and checks its answers, from registering a player to reading a ranked
// board. The usual path is a fresh folder, a ServerProcess on it, an ApiClient on its port and a
// Player whose secret signs requests; a post is first answered with 202, and Settled then waits
// for its verdict. The folder carries the server's state, so it is declared before the process and
// outlives it, and a server started on it again still knows the players and posts. The tests that
// need a real run share one recording.
const std::string kBoard(BoardOfWorld(5));
const std::string kVersion(kGameVersion);

const RecordedRun& WheelRainRun() {
  static const RecordedRun run = RecordBotRun(5);
  return run;
}

// Builds a 16-character post key from a fixed prefix and n as eight hex digits, so Key(26) is
// "feedc0de0000001a". Different numbers give different keys, and the same number gives the same
// key, which is what lets a test send a post twice.
std::string Key(int n) {
  std::ostringstream key;
  key << "feedc0de" << std::hex << std::setw(8) << std::setfill('0') << n;
  return key.str();
}

// Reads in binary mode so that the bytes come back unaltered. A file that cannot be opened gives
// an empty string.
std::string FileText(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

TEST(ScoreApi, AnHonestRunIsAcceptedThenRankedOnItsBoard) {
  TempFolder folder;
  ServerProcess server(folder.path());
  ApiClient api(server.port());
  Player ali = api.Register("Ali");
  ASSERT_GT(ali.id, 0);
  const RecordedRun& run = WheelRainRun();
  Answer posted = api.PostRun(ali, kBoard, run.end.score, run.text, Key(1), kVersion);
  // 202 only says that the post was taken in; the run has not been judged yet, hence the
  // "verifying" state and the wait in Settled.
  ASSERT_EQ(posted.status, 202) << posted.body.dump();
  EXPECT_EQ(posted.body["state"], "verifying");
  Answer settled = api.Settled(ali, posted.body["post"]);
  EXPECT_EQ(settled.body["state"], "ranked") << settled.body.dump();
  EXPECT_EQ(settled.body["score"], run.end.score);

  Answer top = api.Send("GET", "/v1/boards/" + kBoard + "/top?count=5");
  ASSERT_EQ(top.status, 200);
  ASSERT_EQ(top.body["entries"].size(), 1u);
  EXPECT_EQ(top.body["entries"][0]["player"], ali.id);
  EXPECT_EQ(top.body["entries"][0]["name"], "Ali");
  EXPECT_EQ(top.body["entries"][0]["rank"], 1);
  EXPECT_EQ(top.body["entries"][0]["score"], run.end.score);
  EXPECT_EQ(top.body["entries"][0]["post"], posted.body["post"]);
  // Anyone may read a ranked run back, to race it.
  Answer replay = api.Send("GET", "/v1/posts/" + posted.body["post"].dump() + "/replay");
  ASSERT_EQ(replay.status, 200) << replay.body.dump();
  EXPECT_EQ(replay.body["replay"], run.text);
  EXPECT_EQ(replay.body["board"], kBoard);
  Answer mine = api.Send("GET", "/v1/boards/" + kBoard + "/me", "", &ali);
  EXPECT_EQ(mine.body["best"]["rank"], 1) << mine.body.dump();
  // Three entries are asked for, but Ali is the only ranked player, so just one comes back.
  Answer around = api.Send("GET", "/v1/boards/" + kBoard + "/around/" + std::to_string(ali.id) + "?count=3");
  EXPECT_EQ(around.body["entries"].size(), 1u);
  // The same post sent again is the same post.
  Answer again = api.PostRun(ali, kBoard, run.end.score, run.text, Key(1), kVersion);
  // The repeated key gives 200 instead of 202, with the first post's id and its present state, so
  // a client may resend after losing an answer without making a second post.
  EXPECT_EQ(again.status, 200);
  EXPECT_EQ(again.body["post"], posted.body["post"]);
  EXPECT_EQ(again.body["state"], "ranked");
}

TEST(ScoreApi, TheServerKeepsNoSecretOfAPlayer) {
  TempFolder folder;
  // Declared outside the block so that the id and secret outlive the first server and can be tried
  // on the second.
  Player ali;
  {
    ServerProcess server(folder.path());
    ApiClient api(server.port());
    ali = api.Register("Ali");
    ASSERT_EQ(ali.secret.size(), 64u);
    // Shows that the secret really signs requests before the files are searched for it.
    EXPECT_EQ(api.Send("GET", "/v1/boards/" + kBoard + "/me", "", &ali).status, 200);
  }
  // SQLite in WAL mode keeps recent writes in the -wal file until they are moved to the database,
  // so both files are searched.
  for (const char* file : {"scores.db", "scores.db-wal"})
    EXPECT_EQ(FileText(folder.path() / file).find(ali.secret), std::string::npos) << file;
  // The secret comes again from the key file alone, after a restart.
  ServerProcess again(folder.path());
  EXPECT_EQ(ApiClient(again.port()).Send("GET", "/v1/boards/" + kBoard + "/me", "", &ali).status, 200);
}

TEST(ScoreApi, RefusesWhatItCannotTrustWithAStableCode) {
  TempFolder folder;
  ServerProcess server(folder.path(), {"--max-body", "65536"});
  ApiClient api(server.port());
  Player ali = api.Register("Ali");
  Player wrong{ali.id, std::string(64, '0')};
  const std::string scores = "/v1/boards/" + kBoard + "/scores";
  // The replay is only a stub: these cases are about the immediate answer to a request, and none
  // waits for a verdict.
  auto post = [&](long long score, const std::string& key, const std::string& version) {
    return json{{"post_key", key}, {"score", score}, {"version", version}, {"replay", "yokus replay 1\nend\n"}}.dump();
  };
  const std::string good = post(10, Key(1), kVersion);
  struct Case {
    const char* what;
    std::function<Answer()> send;
    int status;
    const char* code;
  };
  // The cases run in this order against one server and one player. Each names both the status and
  // the code, since several causes share a status.
  const Case cases[] = {
      {"no signature", [&] { return api.Send("POST", scores, good); }, 401, "signature_missing"},
      {"a wrong secret", [&] { return api.Send("POST", scores, good, &wrong); }, 401, "signature_invalid"},
      {"a signature of another body",
       [&] { return api.Send("POST", scores, good, &ali, 0, post(99999, Key(1), kVersion)); }, 401,
       "signature_invalid"},
      {"a signature of another player",
       [&] {
         // Only Ali has registered when this case runs, so the id is unknown to the server; the
         // answer is the same as for a wrong secret.
         Player other{ali.id + 1, ali.secret};
         return api.Send("POST", scores, good, &other);
       },
       401, "signature_invalid"},
      {"an old request", [&] { return api.Send("POST", scores, good, &ali, -3600); }, 401, "clock_skew"},
      {"a body over the limit",
       [&] { return api.Send("POST", scores, post(10, Key(2), kVersion) + std::string(70000, ' '), &ali); }, 413,
       "body_too_large"},
      {"malformed JSON", [&] { return api.Send("POST", scores, "{\"score\": 1,", &ali); }, 400, "malformed_json"},
      {"JSON that is not an object", [&] { return api.Send("POST", scores, "[1, 2]", &ali); }, 400, "malformed_json"},
      {"a field too many",
       [&] {
         // Starts from the good body, so the extra field is the only thing to object to.
         json b = json::parse(good);
         b["rank"] = 1;
         return api.Send("POST", scores, b.dump(), &ali);
       },
       422, "invalid_field"},
      {"a missing field", [&] { return api.Send("POST", scores, R"({"score": 1})", &ali); }, 422, "invalid_field"},
      {"a negative score", [&] { return api.Send("POST", scores, post(-1, Key(3), kVersion), &ali); }, 422,
       "invalid_field"},
      {"a score past the bound", [&] { return api.Send("POST", scores, post(2'000'000'000, Key(3), kVersion), &ali); },
       422, "invalid_field"},
      {"a short post key", [&] { return api.Send("POST", scores, post(1, "abc", kVersion), &ali); }, 422,
       "invalid_field"},
      {"a version with spaces", [&] { return api.Send("POST", scores, post(1, Key(4), "1 0"), &ali); }, 422,
       "invalid_field"},
      {"an unknown board", [&] { return api.Send("POST", "/v1/boards/nope/scores", good, &ali); }, 404,
       "unknown_board"},
      {"top of too many", [&] { return api.Send("GET", "/v1/boards/" + kBoard + "/top?count=1000"); }, 422,
       "invalid_field"},
      {"an empty name", [&] { return api.Send("POST", "/v1/players", R"({"name": ""})"); }, 422, "invalid_field"},
      {"a name with a control character", [&] { return api.Send("POST", "/v1/players", R"({"name": "a\u0007"})"); },
       422, "invalid_field"},
      {"a name that is not UTF-8", [&] { return api.Send("POST", "/v1/players", "{\"name\": \"\xff\xfe\"}"); }, 400,
       "malformed_json"},
      {"another player's post",
       [&] {
         Player bora = api.Register("Bora");
         // Here the good body is properly signed and accepted, which gives a post that exists.
         // Bora must still get 404, so the answer does not tell her that it is there.
         long long id = api.Send("POST", scores, good, &ali).body["post"];
         return api.Send("GET", "/v1/posts/" + std::to_string(id), "", &bora);
       },
       404, "not_found"},
      {"a path that is not there", [&] { return api.Send("GET", "/v2/top"); }, 404, "not_found"},
  };
  for (const Case& c : cases) {
    Answer a = c.send();
    EXPECT_EQ(a.status, c.status) << c.what << ": " << a.body.dump();
    EXPECT_EQ(a.code(), c.code) << c.what << ": " << a.body.dump();
  }
}

TEST(ScoreApi, LimitsTheRateOfEachPlayerAndEachAddress) {
  TempFolder folder;
  {
    // The bucket holds two requests, so Ali's first two pass and the third is refused. Registering
    // has not used up any of them.
    ServerProcess server(folder.path(), {"--rate-player", "0.5/2"});
    ApiClient api(server.port());
    Player ali = api.Register("Ali"), bora = api.Register("Bora");
    const std::string me = "/v1/boards/" + kBoard + "/me";
    EXPECT_EQ(api.Send("GET", me, "", &ali).status, 200);
    EXPECT_EQ(api.Send("GET", me, "", &ali).status, 200);
    Answer third = api.Send("GET", me, "", &ali);
    EXPECT_EQ(third.status, 429);
    EXPECT_EQ(third.code(), "rate_limited");
    EXPECT_EQ(api.Send("GET", me, "", &bora).status, 200);  // every player has a bucket of their own
  }
  // This limit counts unsigned requests too: three health checks pass and the fourth is refused.
  ServerProcess server(folder.path(), {"--rate-address", "0.5/3"});
  ApiClient api(server.port());
  for (int i = 0; i < 3; ++i) EXPECT_EQ(api.Send("GET", "/v1/health").status, 200);
  EXPECT_EQ(api.Send("GET", "/v1/health").code(), "rate_limited");
}

TEST(ScoreApi, ATamperedRunIsKeptRejectedWithItsReason) {
  TempFolder folder;
  ServerProcess server(folder.path());
  ApiClient api(server.port());
  Player ali = api.Register("Ali");
  const RecordedRun& run = WheelRainRun();
  // The replay is untouched and only the claimed score is 500 too high, so the post is still taken
  // in with 202 and fails once the run is played.
  Answer posted = api.PostRun(ali, kBoard, run.end.score + 500, run.text, Key(7), kVersion);
  ASSERT_EQ(posted.status, 202);
  Answer settled = api.Settled(ali, posted.body["post"]);
  EXPECT_EQ(settled.body["state"], "rejected");
  EXPECT_EQ(settled.body["reason"], "score_mismatch");
  // The detail must name the score the run really made, not just the code.
  EXPECT_NE(settled.body["detail"].get<std::string>().find(std::to_string(run.end.score)), std::string::npos);
  EXPECT_TRUE(api.Send("GET", "/v1/boards/" + kBoard + "/top").body["entries"].empty());
  // The replay of a rejected post is answered just like that of a post that does not exist.
  EXPECT_EQ(api.Send("GET", "/v1/posts/" + posted.body["post"].dump() + "/replay").code(), "not_found");
  EXPECT_EQ(api.Send("GET", "/v1/posts/999999/replay").code(), "not_found");
}

// Posts keep coming from several clients while the server is killed; every post it answered
// for is there after the restart and gets its verdict.
TEST(ScoreApi, KillingTheServerDuringABurstLosesNoAcceptedPost) {
  TempFolder folder;
  // The limits are set high so that the burst is not turned away with 429.
  ServerProcess server(folder.path(), {"--rate-player", "1000/1000", "--rate-address", "100000/100000"});
  // Fetched before the clients start, so that recording the run does not eat into the time given
  // to the burst.
  const RecordedRun& run = WheelRainRun();
  std::vector<Player> players;
  {
    ApiClient api(server.port());
    for (int i = 0; i < 4; ++i) players.push_back(api.Register("P" + std::to_string(i)));
  }
  std::mutex mutex;
  std::vector<std::pair<size_t, long long>> accepted;  // player, post
  std::atomic<bool> stop{false};
  std::vector<std::thread> clients;
  // The port is copied into each thread, so the clients never touch the server object while the
  // main thread stops it.
  for (size_t c = 0; c < players.size(); ++c)
    clients.emplace_back([&, c, port = server.port()] {
      ApiClient api(port);
      for (int n = 0; n < 2000 && !stop; ++n) {
        // Each client has its own block of keys: client 3 uses 300000 to 301999. With n below 2000
        // the blocks cannot meet, so no post is taken for a repeat of another.
        Answer a =
            api.PostRun(players[c], kBoard, run.end.score, run.text, Key(static_cast<int>(c * 100000 + n)), kVersion);
        if (a.status == 0) return;  // the server is gone
        // Only posts whose 202 arrived are noted. One that was under way when the server died was
        // never promised, so the test asks nothing of it.
        if (a.status == 202) {
          std::lock_guard lock(mutex);
          accepted.push_back({c, a.body["post"].get<long long>()});
        }
      }
    });
  std::this_thread::sleep_for(std::chrono::milliseconds(600));
  // SIGKILL cannot be caught, so the server gets no chance to finish its work or write anything
  // out on the way down.
  server.Stop(SIGKILL);
  stop = true;
  // After the join no thread writes to the list, so it is read below without the lock.
  for (std::thread& t : clients) t.join();
  // Makes sure that the kill fell into a real burst; with hardly any accepted posts the checks
  // below would prove little.
  ASSERT_GT(accepted.size(), 10u);
  server.Start();
  // The port is asked for again after the restart instead of reusing the one the clients had.
  ApiClient api(server.port());
  for (auto [player, post] : accepted) {
    Answer a = api.Settled(players[player], post, 60);
    ASSERT_EQ(a.body["state"], "ranked") << "post " << post << ": " << a.body.dump();
  }
  // Each player has many ranked posts by now, but the board shows one entry per player, so four in
  // all.
  EXPECT_EQ(api.Send("GET", "/v1/boards/" + kBoard + "/top").body["entries"].size(), players.size());
}

}  // namespace
}  // namespace yokus::testing
