#pragma once
// Runs the real game, or a piece of a test, in a child process: there it may be killed,
// limited in the file sizes it may write, or stripped of root's rights, while the test
// process looks on. The child's output goes to files, read back when it has ended.
#include <signal.h>
#include <stdlib.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <functional>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "app/lib/app.h"

namespace yokus::testing {

struct ChildOptions {
  // Writes that would grow a file past this many bytes fail (EFBIG), as on a full disk.
  std::optional<rlim_t> fileSizeLimit;
  // A root child becomes the user "nobody", for whom file permissions count.
  bool unprivileged = false;
  // The game's pictures, sounds and language file; the build's own when unset.
  std::optional<std::string> assetDir;
};

struct ChildResult {
  bool exited = false;  // false: ended by a signal
  int status = -1;      // exit code, or the signal
  std::string out, err;
};

constexpr uid_t kNobody = 65534;

// The game's arguments after the program name, run through its own entry point.
inline int RunGameMain(const std::vector<std::string>& args) {
  std::vector<std::string> words = {"yokus"};
  words.insert(words.end(), args.begin(), args.end());
  std::vector<char*> argv;
  for (std::string& word : words) argv.push_back(word.data());
  argv.push_back(nullptr);
  return RunApp(static_cast<int>(words.size()), argv.data());
}

class Child {
 public:
  // Starts `body` in a child process; its return value is the child's exit code.
  explicit Child(const std::function<int()>& body, const ChildOptions& options = {}) {
    std::FILE* out = std::tmpfile();
    std::FILE* err = std::tmpfile();
    out_ = fileno(out);
    err_ = fileno(err);
    std::fflush(nullptr);
    pid_ = fork();
    if (pid_ == 0) {
      dup2(out_, STDOUT_FILENO);
      dup2(err_, STDERR_FILENO);
      setenv("YOKUS_ASSET_DIR", options.assetDir.value_or(YOKUS_BINARY_DIR "/assets").c_str(), 1);
      setenv("SDL_VIDEODRIVER", "offscreen", 1);
      setenv("SDL_AUDIODRIVER", "dummy", 1);
      if (options.fileSizeLimit) {
        signal(SIGXFSZ, SIG_IGN);
        rlimit limit{*options.fileSizeLimit, *options.fileSizeLimit};
        if (setrlimit(RLIMIT_FSIZE, &limit) != 0) _exit(120);
      }
      if (options.unprivileged && geteuid() == 0 && (setgid(kNobody) != 0 || setuid(kNobody) != 0)) _exit(121);
      const int code = body();
      std::fflush(nullptr);
      _exit(code);
    }
    outFile_ = out;
    errFile_ = err;
  }
  Child(const Child&) = delete;
  Child& operator=(const Child&) = delete;
  ~Child() {
    if (pid_ > 0 && !waited_) {
      kill(pid_, SIGKILL);
      Wait();
    }
    std::fclose(outFile_);
    std::fclose(errFile_);
  }

  pid_t pid() const { return pid_; }
  void Kill() { kill(pid_, SIGKILL); }

  ChildResult Wait() {
    ChildResult result;
    int status = 0;
    while (waitpid(pid_, &status, 0) < 0 && errno == EINTR) {
    }
    waited_ = true;
    result.exited = WIFEXITED(status);
    result.status = result.exited ? WEXITSTATUS(status) : WTERMSIG(status);
    result.out = ReadAll(outFile_);
    result.err = ReadAll(errFile_);
    return result;
  }

 private:
  static std::string ReadAll(std::FILE* file) {
    std::rewind(file);
    std::string text;
    char buffer[4096];
    for (std::size_t got; (got = std::fread(buffer, 1, sizeof buffer, file)) > 0;) text.append(buffer, got);
    return text;
  }

  pid_t pid_ = -1;
  int out_ = -1, err_ = -1;
  std::FILE* outFile_ = nullptr;
  std::FILE* errFile_ = nullptr;
  bool waited_ = false;
};

// Runs the game with `args` in a child and waits for it.
inline ChildResult RunGame(const std::vector<std::string>& args, const ChildOptions& options = {}) {
  return Child([&] { return RunGameMain(args); }, options).Wait();
}

// The lines that occur more than once in `text`, each with its count.
inline std::map<std::string, int> RepeatedLines(const std::string& text) {
  std::map<std::string, int> counts;
  std::istringstream lines(text);
  for (std::string line; std::getline(lines, line);) ++counts[line];
  std::map<std::string, int> repeated;
  for (const auto& [line, count] : counts)
    if (count > 1) repeated[line] = count;
  return repeated;
}

// How many lines of `text` contain `part`.
inline int LinesWith(const std::string& text, const std::string& part) {
  std::istringstream lines(text);
  int found = 0;
  for (std::string line; std::getline(lines, line);) found += line.find(part) != std::string::npos;
  return found;
}

}  // namespace yokus::testing
