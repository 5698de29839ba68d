/*
 * Tests LocalGameService as a game would use it: activate, sign in, report scores, then read a
 * page back or have a view show it. A score is taken only after a successful sign-in, which itself
 * needs Activate, so most tests begin with these steps. The reporter learns only true or false, so
 * the reason for a refusal is checked in the captured log. The later tests give the service a file
 * that is locked, write-protected or impossible to create.
 */
#include "platform/services/local_game_service.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <filesystem>
#include <string>
#include <vector>

#include "frontend/log_capture.h"
#include "platform/store/temp_folder.h"
#include "support/child_process.h"

namespace yokus {
namespace {

// Remembers what the service asked its screens to show.
struct RecordingView : LeaderboardView {
  void ShowBoards(const std::vector<BoardSummary>& b, std::function<void(std::string_view)> o) override {
    boards = b;
    // Kept so that a test can act as the player who picks a board on the list.
    open = std::move(o);
  }
  // Pages are collected, not overwritten, so a test can also see that no further page was shown.
  void ShowBoard(const BoardPage& p) override { pages.push_back(p); }
  std::vector<BoardSummary> boards;
  std::function<void(std::string_view)> open;
  std::vector<BoardPage> pages;
};

// Each call moves 1000 on from the last, and the first returns 2000, so report times differ and do
// not depend on the real time.
struct Clock {
  long long now = 1000;
  long long operator()() { return now += 1000; }
};

// Tests that pass no file still expect sign-in to work and scores to be kept while the service
// lives.
LocalGameService::Config Boards(std::optional<std::filesystem::path> file = std::nullopt) {
  LocalGameService::Config c;
  c.file = std::move(file);
  c.boards = {"kafa", "teker", "dusus"};
  c.playerName = "Ayse";
  c.clock = Clock{};
  return c;
}

// Reports and remembers whether the service took the score.
bool Report(GameService& s, long long score, std::string_view board) {
  // The callback writes to these locals, so it has to run before ReportScore returns. The separate
  // flag tells a refusal from a callback that never ran.
  bool taken = false, called = false;
  s.ReportScore(score, board, [&](bool ok) {
    called = true;
    taken = ok;
  });
  EXPECT_TRUE(called);
  return taken;
}

bool SignIn(GameService& s) {
  // Stays false when the callback reports failure and also when it does not run at all. As in
  // Report, the callback must not outlive this call.
  bool result = false;
  s.Authenticate([&](bool ok) { result = ok; });
  return result;
}

TEST(LocalGameService, SignsInOnlyOnceActivated) {
  LogCapture log;
  LocalGameService s(Boards());
  EXPECT_FALSE(SignIn(s));
  EXPECT_FALSE(s.IsAuthenticated());
  s.Activate();
  EXPECT_TRUE(s.IsActive());
  EXPECT_TRUE(SignIn(s));
  EXPECT_TRUE(s.IsAuthenticated());
}

TEST(LocalGameService, TakesScoresOnlyFromASignedInPlayerForItsBoards) {
  LogCapture log;
  LocalGameService s(Boards());
  s.Activate();
  EXPECT_FALSE(Report(s, 10, "teker"));
  EXPECT_EQ(log.Count("not signed in"), 1);
  ASSERT_TRUE(SignIn(s));
  // Signed in now, so only the unknown board name can be the reason for this refusal.
  EXPECT_FALSE(Report(s, 10, "yok"));
  EXPECT_EQ(log.Count("no such board"), 1);
  EXPECT_TRUE(Report(s, 10, "teker"));
  EXPECT_TRUE(Report(s, 25, "teker"));
  EXPECT_TRUE(Report(s, 3, "kafa"));
  // The 3 went to kafa, so teker's page has just the 25 and the 10.
  BoardPage page = s.Page("teker");
  ASSERT_EQ(page.top.size(), 2u);
  EXPECT_EQ(page.top[0].score, 25);
  EXPECT_EQ(page.top[0].player, "Ayse");
  ASSERT_TRUE(page.playerBest);
  EXPECT_EQ(page.playerBest->score, 25);
  EXPECT_EQ(page.playerBest->rank, 1);
  EXPECT_TRUE(s.Page("dusus").top.empty());
}

TEST(LocalGameService, ScreensShowEveryBoardAndOneBoardThroughTheView) {
  LogCapture log;
  LocalGameService s(Boards());
  auto owned = std::make_unique<RecordingView>();
  // Taken before the service becomes the owner; it stays valid as long as the service keeps this
  // view.
  RecordingView& view = *owned;
  s.set_view(std::move(owned));
  s.ShowLeaderboards();
  EXPECT_TRUE(view.boards.empty()) << "nothing shows before the client is active";
  s.Activate();
  ASSERT_TRUE(SignIn(s));
  for (long long score : {5, 40, 12}) ASSERT_TRUE(Report(s, score, "dusus"));
  s.ShowLeaderboards();
  // All configured boards are listed in the order of the config, including those without a score,
  // whose playerBest is empty.
  ASSERT_EQ(view.boards.size(), 3u);
  EXPECT_EQ(view.boards[0].board, "kafa");
  EXPECT_FALSE(view.boards[0].playerBest);
  EXPECT_EQ(view.boards[2].board, "dusus");
  ASSERT_TRUE(view.boards[2].playerBest);
  EXPECT_EQ(view.boards[2].playerBest->score, 40);
  ASSERT_TRUE(view.boards[2].leader);
  EXPECT_EQ(view.boards[2].leader->score, 40);
  // Picking a board on the list opens its page.
  view.open("dusus");
  ASSERT_EQ(view.pages.size(), 1u);
  EXPECT_EQ(view.pages[0].board, "dusus");
  std::vector<long long> scores;
  for (const BoardEntry& e : view.pages[0].top) scores.push_back(e.score);
  EXPECT_EQ(scores, (std::vector<long long>{40, 12, 5}));
  s.ShowLeaderboard("yok");
  // An unknown board never reaches the view: the count stays at one and only the log tells of it.
  EXPECT_EQ(view.pages.size(), 1u);
  EXPECT_EQ(log.Count("no board \"yok\""), 1);
}

std::vector<long long> TopScores(const LocalGameService& s, std::string_view board) {
  std::vector<long long> scores;
  for (const BoardEntry& e : s.Page(board).top) scores.push_back(e.score);
  return scores;
}

// Another program holding the file's write lock makes a report fail at once; the file
// keeps what it had and the service goes on working once the lock is gone.
TEST(LocalGameService, ReportIntoALockedFileChangesNothingButTheLog) {
  testing::TempFolder folder;
  const auto path = folder / "leaderboards.db";
  LogCapture log;
  LocalGameService s(Boards(path));
  s.Activate();
  ASSERT_TRUE(SignIn(s));
  ASSERT_TRUE(Report(s, 7, "kafa"));
  sqlite3* other = nullptr;
  ASSERT_EQ(sqlite3_open(path.c_str(), &other), SQLITE_OK);
  // Getting this lock also shows that the service holds no transaction open between reports. From
  // here until the ROLLBACK no other connection can write.
  ASSERT_EQ(sqlite3_exec(other, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);
  EXPECT_FALSE(Report(s, 99, "kafa"));
  EXPECT_EQ(log.Count("score 99 for \"kafa\" not kept: database is locked"), 1) << log.lines.back();
  sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
  sqlite3_close(other);
  EXPECT_EQ(TopScores(s, "kafa"), (std::vector<long long>{7}));
  EXPECT_TRUE(Report(s, 8, "kafa"));
  EXPECT_EQ(TopScores(s, "kafa"), (std::vector<long long>{8, 7}));
}

struct ReadOnlyCase {
  const char* name;
  bool profileMade;  // signed in before the file became read-only
};

// A write-protected file (in a folder that cannot be written either): the boards still
// show, a report fails with one log line, and the file stays byte for byte as it was.
TEST(LocalGameService, ReportIntoAReadOnlyFileChangesNothingButTheLog) {
  const ReadOnlyCase cases[] = {{"profile made before", true}, {"no profile yet", false}};
  for (const ReadOnlyCase& c : cases) {
    SCOPED_TRACE(c.name);
    testing::TempFolder folder;
    const auto path = folder / "leaderboards.db";
    {
      // This first service creates the file while that is still allowed. Its scope ends before the
      // permissions change, so its connection is closed by then. Without a profile the file exists
      // but knows no player.
      LogCapture quiet;
      LocalGameService s(Boards(path));
      s.Activate();
      if (c.profileMade) {
        ASSERT_TRUE(SignIn(s));
        ASSERT_TRUE(Report(s, 7, "kafa"));
      }
    }
    using std::filesystem::perms;
    std::filesystem::permissions(path, perms::owner_read | perms::group_read | perms::others_read);
    // Without write permission on the folder, SQLite cannot create a journal or WAL file beside
    // the database either.
    std::filesystem::permissions(folder.Path(), perms::owner_read | perms::owner_exec | perms::group_read |
                                                    perms::group_exec | perms::others_read | perms::others_exec);
    const std::string before = testing::ReadBytes(path);
    std::string report = testing::InChild(
        [&] {
          LogCapture log;
          LocalGameService s(Boards(path));
          s.Activate();
          bool signedIn = SignIn(s);
          bool taken = Report(s, 99, "kafa");
          std::string shown;
          for (const BoardEntry& e : s.Page("kafa").top) shown += std::to_string(e.score) + ",";
          // The result is one line: the two flags as digits, the scores shown, the number of log
          // lines and the last of them. With a profile it starts "10 7, ": signed in, score
          // refused, the old 7 still shown.
          return std::to_string(signedIn) + std::to_string(taken) + " " + shown + " " +
                 std::to_string(log.lines.size()) + (log.lines.empty() ? "" : " " + log.lines.back());
        },
        true);
    if (c.profileMade) {
      EXPECT_EQ(report.substr(0, 6), "10 7, ") << report;
      EXPECT_NE(report.find("readonly"), std::string::npos) << report;
    } else {
      // Signing in would have to write a new profile, which fails here. The score is then refused
      // for want of a player, before the file matters; no scores are shown, hence the two spaces
      // in a row.
      EXPECT_EQ(report.substr(0, 4), "00  ") << report;
      EXPECT_NE(report.find("not signed in"), std::string::npos) << report;
    }
    EXPECT_EQ(testing::ReadBytes(path), before);
    EXPECT_EQ(folder.FileNames(), std::vector<std::string>{"leaderboards.db"});
  }
}

TEST(LocalGameService, WithoutItsFileNobodySignsInAndNothingIsKept) {
  testing::TempFolder folder;
  // A plain file takes the name the path needs for a folder, so the folder cannot be created.
  testing::WriteBytes(folder / "taken", "a file where the folder should be");
  LogCapture log;
  LocalGameService s(Boards(folder / "taken" / "leaderboards.db"));
  // The notice is there right after construction, before Activate, and is logged just once.
  EXPECT_NE(s.notice().find("taken"), std::string::npos) << s.notice();
  EXPECT_EQ(log.Count(s.notice()), 1);
  s.Activate();
  EXPECT_FALSE(SignIn(s));
  EXPECT_FALSE(Report(s, 3, "kafa"));
  // Page still answers without a file, with an empty list.
  EXPECT_TRUE(s.Page("kafa").top.empty());
}

}  // namespace
}  // namespace yokus
