// The game's queue of runs for the score server, and its account there.
#include "platform/services/score_outbox.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <fstream>

#include "server/server_process.h"

namespace yokus {
namespace {

// The inner block ends the first outbox before the file is opened again, so the checks after it
// read what was written to disk.
TEST(ScoreOutbox, KeepsTheAccountAndTheRunsUntilTheyAreSent) {
  testing::TempFolder folder;
  // The fresh temporary folder has no "data" folder yet, so opening the outbox has to create it.
  const std::filesystem::path file = folder.path() / "data" / ScoreOutbox::kFileName;
  const std::string server = "http://127.0.0.1:1";
  {
    std::string notice;
    auto outbox = ScoreOutbox::Open(file, &notice);
    ASSERT_TRUE(outbox);
    EXPECT_EQ(notice, "");
    EXPECT_TRUE(outbox->SaveAccount(server, {7, "s3cret"}));
    EXPECT_TRUE(outbox->Queue(server, {"k1", "board", 40, "1.0.0", "replay one"}));
    EXPECT_TRUE(outbox->Queue(server, {"k2", "board", 90, "1.0.0", "replay two"}));
    // A key is queued once per server. The refused run claims 95, and the later check for 90 shows
    // that it did not overwrite the first k2 either.
    EXPECT_FALSE(outbox->Queue(server, {"k2", "board", 95, "1.0.0", "the same key"}));
    EXPECT_TRUE(outbox->MarkSent(server, "k1", 31, "verifying"));
  }
  struct stat st {};
  ASSERT_EQ(stat(file.c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0600u);  // it holds the secret
  std::string notice;
  auto outbox = ScoreOutbox::Open(file, &notice);
  EXPECT_EQ(outbox->Account(server)->secret, "s3cret");
  EXPECT_FALSE(outbox->Account("http://elsewhere"));
  std::vector<QueuedRun> waiting = outbox->Waiting(server);
  ASSERT_EQ(waiting.size(), 1u);
  EXPECT_EQ(waiting[0].postKey, "k2");
  EXPECT_EQ(waiting[0].replay, "replay two");
  // The 90 comes from k2. A board without runs gives 0 rather than an error.
  EXPECT_EQ(outbox->HighestQueued(server, "board"), 90);
  EXPECT_EQ(outbox->HighestQueued(server, "other"), 0);
  EXPECT_TRUE(outbox->Waiting("http://elsewhere").empty());
}

TEST(ScoreOutbox, ADamagedFileIsMovedAsideAndANewOneStarted) {
  testing::TempFolder folder;
  const std::filesystem::path file = folder.path() / ScoreOutbox::kFileName;
  std::ofstream(file) << "this is not a database, it only has the name of one";
  std::string notice;
  auto outbox = ScoreOutbox::Open(file, &notice);
  ASSERT_TRUE(outbox);
  EXPECT_NE(notice.find("moved to"), std::string::npos) << notice;
  // The fresh file has to take runs at once, not merely open.
  EXPECT_TRUE(outbox->Queue("s", {"k", "b", 1, "1.0.0", "r"}));
  int aside = 0;
  // Each entry adds 0 or 1, so the new database beside the damaged file does not count, and a
  // total of 1 means it was moved aside exactly once.
  for (const auto& entry : std::filesystem::directory_iterator(folder.path()))
    aside += entry.path().filename().string().find(".damaged-") != std::string::npos;
  EXPECT_EQ(aside, 1);
}

}  // namespace
}  // namespace yokus
