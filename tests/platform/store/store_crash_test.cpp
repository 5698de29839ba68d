#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <string>

#include "platform/store/store.h"
#include "temp_folder.h"

namespace yokus {
namespace {

// Enough data per commit to span many pages, so that a kill often lands inside the
// writing of one commit and WAL checkpoints come round every few dozen commits.
constexpr int kSpreadKeys = 200;
const std::string kFiller(200, 'x');

std::string TextFor(int counter) { return std::to_string(counter) + kFiller; }

// The child: commits ever higher counters under many keys and reports each success.
[[noreturn]] void CommitUntilKilled(const std::filesystem::path& file, int reportFd) {
  std::string notice;
  auto store = Store::Open(file, &notice);
  if (!notice.empty() || !store->IsPersistent()) _exit(3);
  for (int counter = store->GetInt("counter", 0) + 1;; ++counter) {
    store->SetInt("counter", counter);
    store->SetFloat("half", counter * 0.5f);
    for (int k = 0; k < kSpreadKeys; ++k) store->SetString("key" + std::to_string(k), TextFor(counter));
    if (!store->Commit()) _exit(4);
    while (write(reportFd, &counter, sizeof counter) < 0 && errno == EINTR) {
    }
  }
}

// Reads one report; false at end of the pipe.
bool ReadReport(int fd, int* counter) {
  ssize_t got;
  while ((got = read(fd, counter, sizeof *counter)) < 0 && errno == EINTR) {
  }
  return got == static_cast<ssize_t>(sizeof *counter);
}

// Kills a committing process at different moments, over the same file again and again:
// each time the file must open cleanly and hold one whole commit, not older than the last
// one the child reported.
TEST(StoreCrash, KilledWriterLeavesTheLastCommitIntact) {
  testing::TempFolder folder;
  const auto file = folder / "store.db";
  constexpr int kRounds = 24;
  for (int round = 0; round < kRounds; ++round) {
    SCOPED_TRACE("round " + std::to_string(round));
    const int reportsBeforeKill = 1 + round * round;
    int fds[2];
    ASSERT_EQ(pipe(fds), 0);
    pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      close(fds[0]);
      CommitUntilKilled(file, fds[1]);
    }
    close(fds[1]);
    int lastReported = 0, counter = 0;
    for (int seen = 0; seen < reportsBeforeKill && ReadReport(fds[0], &counter); ++seen) {
      lastReported = counter;
    }
    usleep(round * 97 % 1000);  // lets the child get into different parts of its next commit
    kill(child, SIGKILL);
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL)
        << "the child stopped by itself with status " << status;
    while (ReadReport(fds[0], &counter)) lastReported = counter;
    close(fds[0]);
    ASSERT_GT(lastReported, 0);

    std::string notice;
    auto store = Store::Open(file, &notice);
    ASSERT_EQ(notice, "");
    ASSERT_TRUE(store->IsPersistent());
    const int committed = store->GetInt("counter", 0);
    EXPECT_GE(committed, lastReported);
    EXPECT_LE(committed, lastReported + 1);  // a commit may finish just before its report
    EXPECT_EQ(store->GetFloat("half", 0.0f), committed * 0.5f);
    for (int k = 0; k < kSpreadKeys; ++k) {
      ASSERT_EQ(store->GetString("key" + std::to_string(k), ""), TextFor(committed)) << "key" << k;
    }
  }
}

}  // namespace
}  // namespace yokus
