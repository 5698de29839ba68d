/*
 * Exercises LeaderboardFile in memory and on disk: ranking, one player's best, reopening, board
 * names with SQL in them and files that cannot be used. A test takes a player id from
 * LocalProfile, passes it to AddScore and reads the result back through Top or BestOf. Some tests
 * on disk also go to the file with raw SQLite, to add another player's rows or to prepare a file
 * that Open has to replace.
 */
#include "platform/services/leaderboard_file.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <string>
#include <vector>

#include "platform/store/temp_folder.h"

namespace yokus {
namespace {

struct Report {
  const char* board;
  long long score;
};

// Scores of the table, reported by one player at the times 1000, 2000, …
std::unique_ptr<LeaderboardFile> WithReports(const std::vector<Report>& reports, long long* player) {
  auto file = LeaderboardFile::InMemory();
  std::string error;
  *player = file->LocalProfile("Ayse", 0, &error)->id;
  long long time = 0;
  // The time runs on across all boards, so a test can tell equal scores apart by reportedAt.
  for (const Report& r : reports) EXPECT_TRUE(file->AddScore(r.board, *player, r.score, time += 1000, &error)) << error;
  return file;
}

std::vector<long long> Scores(const std::vector<BoardEntry>& entries) {
  std::vector<long long> scores;
  for (const BoardEntry& e : entries) scores.push_back(e.score);
  return scores;
}

TEST(LeaderboardFile, TopIsBestFirstWithEqualScoresInReportOrder) {
  long long player = 0;
  // The two 50s are reports 2 and 6 and the two 30s are reports 1 and 4. Report 3 belongs to b, so
  // its 999 must not show up on a.
  auto file = WithReports({{"a", 30}, {"a", 50}, {"b", 999}, {"a", 30}, {"a", -4}, {"a", 50}}, &player);
  std::string error;
  auto top = file->Top("a", 10, &error);
  EXPECT_EQ(error, "");
  EXPECT_EQ(Scores(top), (std::vector<long long>{50, 50, 30, 30, -4}));
  // Equal scores keep the order of their reports: the earlier one ranks higher.
  EXPECT_EQ(top[0].reportedAt, 2000);
  EXPECT_EQ(top[1].reportedAt, 6000);
  EXPECT_EQ(top[2].reportedAt, 1000);
  EXPECT_EQ(top[3].reportedAt, 4000);
  for (size_t i = 0; i < top.size(); ++i) {
    // Ranks start at 1 and are not shared: the two 50s are ranked 1 and 2.
    EXPECT_EQ(top[i].rank, static_cast<int>(i) + 1);
    EXPECT_EQ(top[i].player, "Ayse");
  }
  EXPECT_EQ(Scores(file->Top("b", 10, &error)), (std::vector<long long>{999}));
  // A board without scores gives an empty list.
  EXPECT_TRUE(file->Top("c", 10, &error).empty());
}

TEST(LeaderboardFile, EveryReportIsKeptAndTheTopStopsAtItsCount) {
  std::vector<Report> reports;
  // Reported from worst to best, so the expected order cannot come from insertion order. With the
  // extra 1200 there are 13 rows; a top of 10 ends at 400 and leaves out 300, 200 and 100.
  for (long long s = 1; s <= 12; ++s) reports.push_back({"a", s * 100});
  reports.push_back({"a", 1200});  // the same score again is a run of its own
  long long player = 0;
  auto file = WithReports(reports, &player);
  std::string error;
  EXPECT_EQ(Scores(file->Top("a", 10, &error)),
            (std::vector<long long>{1200, 1200, 1100, 1000, 900, 800, 700, 600, 500, 400}));
  EXPECT_EQ(file->Top("a", 100, &error).size(), 13u);
}

// Another player's scores on the same board, written as another copy of the game would.
void AddRival(const std::filesystem::path& path, const std::vector<long long>& scores) {
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
  // The id is written out so that the score rows below can refer to it. A failing ASSERT leaves
  // only this helper, not the test that called it.
  ASSERT_EQ(
      sqlite3_exec(db, "INSERT INTO players(id, name, created_at) VALUES(50, 'Rakip', 0)", nullptr, nullptr, nullptr),
      SQLITE_OK);
  for (long long s : scores) {
    std::string sql =
        "INSERT INTO scores(board, player, score, reported_at) VALUES('a', 50, " + std::to_string(s) + ", 10)";
    ASSERT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK);
  }
  sqlite3_close(db);
}

TEST(LeaderboardFile, BestOfAPlayerCarriesItsRankAmongAllPlayers) {
  testing::TempFolder folder;
  const auto path = folder / "leaderboards.db";
  std::string notice, error;
  auto file = LeaderboardFile::Open(path, &notice);
  ASSERT_TRUE(file) << notice;
  long long me = file->LocalProfile("Ayse", 0, &error)->id;
  ASSERT_TRUE(file->AddScore("a", me, 40, 1, &error));
  ASSERT_TRUE(file->AddScore("a", me, 70, 2, &error));
  ASSERT_TRUE(file->AddScore("a", me, 70, 30, &error));
  // The file is still open here, so these inserts succeed only if AddScore has left no write
  // transaction open. The board then holds six rows: 90, three 70s, 40 and 10.
  AddRival(path, {90, 70, 10});  // its 70 came later than mine, so ranks below it
  auto best = file->BestOf("a", me, &error);
  ASSERT_TRUE(best.has_value()) << error;
  EXPECT_EQ(best->score, 70);
  EXPECT_EQ(best->reportedAt, 2);  // the first time it was reached
  EXPECT_EQ(best->player, "Ayse");
  EXPECT_EQ(best->rank, 2);  // only the rival's 90 is ahead
  auto top = file->Top("a", 10, &error);
  ASSERT_EQ(top.size(), 6u);
  EXPECT_EQ(top[0].player, "Rakip");
  EXPECT_EQ(top[1].player, "Ayse");
  EXPECT_EQ(top[1].reportedAt, best->reportedAt);
  // No score on the board is not a failure: the result is empty and so is the error, which is how
  // a caller tells the two apart.
  EXPECT_FALSE(file->BestOf("b", me, &error).has_value());
  EXPECT_EQ(error, "");
}

TEST(LeaderboardFile, ProfileIsMadeOnceAndScoresOutliveTheFile) {
  testing::TempFolder folder;
  // The folder "deep" does not exist yet, so Open has to create it.
  const auto path = folder / "deep" / "leaderboards.db";
  std::string notice;
  long long id = 0;
  {
    // The inner scope closes the file before it is opened again, so what is read later comes from
    // disk.
    auto file = LeaderboardFile::Open(path, &notice);
    ASSERT_TRUE(file) << notice;
    EXPECT_EQ(notice, "");
    std::string error;
    id = file->LocalProfile("Ayse", 5, &error)->id;
    ASSERT_TRUE(file->AddScore("a", id, 12, 77, &error)) << error;
  }
  auto again = LeaderboardFile::Open(path, &notice);
  ASSERT_TRUE(again) << notice;
  std::string error;
  // A profile exists already, so the name and time given here must be ignored and the first id and
  // name returned.
  auto profile = again->LocalProfile("Somebody else", 9, &error);
  ASSERT_TRUE(profile);
  EXPECT_EQ(profile->id, id);
  EXPECT_EQ(profile->name, "Ayse");
  auto top = again->Top("a", 10, &error);
  ASSERT_EQ(top.size(), 1u);
  EXPECT_EQ(top[0].score, 12);
  EXPECT_EQ(top[0].reportedAt, 77);
}

TEST(LeaderboardFile, BoardNamesAreDataNotSql) {
  long long player = 0;
  // Pasted into a statement, the quote would end the string and the rest would run as SQL. Bound
  // as a value, it is just an odd board name, and the scores of both boards can still be read.
  const char* sly = "x'); DROP TABLE scores; --";
  auto file = WithReports({{sly, 5}, {"a", 6}}, &player);
  std::string error;
  EXPECT_EQ(Scores(file->Top(sly, 10, &error)), (std::vector<long long>{5}));
  EXPECT_EQ(Scores(file->Top("a", 10, &error)), (std::vector<long long>{6}));
}

struct UnusableCase {
  const char* name;
  // Writes the unusable file at the given path, in a folder that is empty until then.
  void (*make)(const std::filesystem::path&);
};

// A file that is not our leaderboard is kept for inspection beside a new, working one.
TEST(LeaderboardFile, DamagedOrForeignFileIsMovedAsideAndANewOneStarted) {
  const UnusableCase cases[] = {
      {"not a database", [](const std::filesystem::path& p) { testing::WriteBytes(p, std::string(3000, 'z')); }},
      {"another application's database",
       [](const std::filesystem::path& p) {
         sqlite3* db = nullptr;
         sqlite3_open(p.c_str(), &db);
         sqlite3_exec(db, "CREATE TABLE t(x); INSERT INTO t VALUES(1)", nullptr, nullptr, nullptr);
         sqlite3_close(db);
       }},
      // Every query of the board would fail ("no such column: reported_at") in every session.
      {"our tables with other columns",
       [](const std::filesystem::path& p) {
         sqlite3* db = nullptr;
         sqlite3_open(p.c_str(), &db);
         sqlite3_exec(db,
                      "CREATE TABLE players(id INTEGER PRIMARY KEY, name TEXT, created_at INTEGER);"
                      "CREATE TABLE scores(id INTEGER PRIMARY KEY, board TEXT, player INTEGER, score INTEGER);"
                      "PRAGMA application_id = 1498106946; PRAGMA user_version = 1",
                      nullptr, nullptr, nullptr);
         sqlite3_close(db);
       }},
  };
  for (const UnusableCase& c : cases) {
    SCOPED_TRACE(c.name);
    testing::TempFolder folder;
    const auto path = folder / "leaderboards.db";
    c.make(path);
    // Read before Open touches the file, to prove below that the copy moved aside is the same byte
    // for byte.
    const std::string before = testing::ReadBytes(path);
    std::string notice;
    auto file = LeaderboardFile::Open(path, &notice);
    ASSERT_TRUE(file) << notice;
    EXPECT_NE(notice.find(path.string()), std::string::npos) << notice;
    EXPECT_NE(notice.find("new leaderboards started"), std::string::npos) << notice;
    auto names = folder.FileNames();
    // Counted while the new file is still open, so a journal or WAL file left beside it would fail
    // the test too.
    ASSERT_EQ(names.size(), 2u);
    EXPECT_EQ(names[0], "leaderboards.db");
    // rfind with position 0 can match only at the start, so this is a prefix check; the rest of
    // the name varies with the time.
    EXPECT_EQ(names[1].rfind("leaderboards.db.damaged-", 0), 0u) << names[1];
    EXPECT_EQ(testing::ReadBytes(folder / names[1]), before);
    std::string error;
    long long id = file->LocalProfile("Ayse", 0, &error)->id;
    EXPECT_TRUE(file->AddScore("a", id, 1, 1, &error)) << error;
  }
}

}  // namespace
}  // namespace yokus
