#pragma once
// Runs a piece of a test in a child process and hands back the text it returns: for what
// must not touch the test process (file size limits, giving up root).
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <functional>
#include <string>

namespace yokus::testing {

inline constexpr uid_t kNobody = 65534;

// Permissions do not stop root; `asNobody` makes a root child the unprivileged "nobody" first.
inline std::string InChild(const std::function<std::string()>& body, bool asNobody) {
  int fds[2];
  EXPECT_EQ(pipe(fds), 0);
  pid_t child = fork();
  if (child == 0) {
    close(fds[0]);
    if (asNobody && geteuid() == 0 && (setgid(kNobody) != 0 || setuid(kNobody) != 0)) _exit(2);
    std::string report = body();
    ssize_t written = write(fds[1], report.data(), report.size());
    _exit(written == static_cast<ssize_t>(report.size()) ? 0 : 3);
  }
  close(fds[1]);
  std::string report;
  char buffer[512];
  ssize_t got;
  while ((got = read(fds[0], buffer, sizeof buffer)) != 0) {
    if (got > 0) report.append(buffer, got);
    if (got < 0 && errno != EINTR) break;
  }
  close(fds[0]);
  int status = 0;
  waitpid(child, &status, 0);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "child status " << status;
  return report;
}

}  // namespace yokus::testing
