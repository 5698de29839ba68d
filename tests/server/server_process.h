/*
 * Starts the server binary for a test and talks to it over HTTP. ServerProcess forks the binary
 * and learns the port from its first line of output; the test hands that port to an ApiClient.
 * Register returns the Player whose secret signs the later requests, and every reply comes back as
 * an Answer. Stop followed by Start runs the server again on the same database and key file, but
 * the port may differ, so an ApiClient made earlier may no longer reach it.
 */
#pragma once
// yokus-server as its own process on 127.0.0.1 and a free port, on a database in a temporary
// folder, and a client that signs its requests as the game does.
#include <httplib.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>
#include <thread>
#include <vector>

#include "platform/services/score_signature.h"

namespace yokus::testing {

using nlohmann::json;

class TempFolder {
 public:
  TempFolder() {
    // mkdtemp writes the chosen name over the X's, so this must be a writable array and not a
    // pointer to a literal.
    char pattern[] = "/tmp/yokus-server-XXXXXX";
    path_ = mkdtemp(pattern);
  }
  ~TempFolder() {
    // With an error_code remove_all reports a failure instead of throwing, which would end the
    // program from a destructor.
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
  }
  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
};

class ServerProcess {
 public:
  // `database` empty: a SQLite file in `folder`.
  explicit ServerProcess(const std::filesystem::path& folder, std::vector<std::string> extra = {},
                         std::string database = "")
      : folder_(folder),
        extra_(std::move(extra)),
        database_(database.empty() ? (folder / "scores.db").string() : database) {
    Start();
  }
  ~ServerProcess() { Stop(SIGTERM); }

  int port() const { return port_; }
  pid_t pid() const { return pid_; }

  void Start() {
    // Port 0 lets the system pick a free port, so several servers can run side by side.
    std::vector<std::string> args = {std::string(YOKUS_BINARY_DIR) + "/yokus-server",
                                     "--port",
                                     "0",
                                     "--db",
                                     database_,
                                     "--key-file",
                                     (folder_ / "server.key").string(),
                                     "--assets",
                                     std::string(YOKUS_BINARY_DIR) + "/assets"};
    bool workersGiven = false;
    // The default of two workers is added only when the caller has not chosen a number, so
    // "--workers" is never passed twice by this code.
    for (const std::string& e : extra_) workersGiven |= e == "--workers";
    if (!workersGiven) args.insert(args.end(), {"--workers", "2"});
    args.insert(args.end(), extra_.begin(), extra_.end());
    int out[2];
    if (pipe(out) != 0) return;
    pid_ = fork();
    if (pid_ == 0) {
      dup2(out[1], STDOUT_FILENO);
      close(out[0]);
      // execv wants a null-terminated array of writable strings. The pointers lead into args,
      // which stays unchanged until the new program replaces this one.
      std::vector<char*> argv;
      for (std::string& a : args) argv.push_back(a.data());
      argv.push_back(nullptr);
      execv(argv[0], argv.data());
      // Reached only when execv fails. _exit skips the exit handlers and buffers copied from the
      // test program. The parent then reads an empty line and port_ becomes 0.
      _exit(127);
    }
    // The parent must close its copy of the write end. Otherwise the read below would wait forever
    // if the child died before printing a line.
    close(out[1]);
    // The first line names the port: "yokus-server: listening on http://127.0.0.1:PORT …".
    std::string line;
    char c;
    while (read(out[0], &c, 1) == 1 && c != '\n') line += c;
    close(out[0]);
    size_t colon = line.rfind(':', line.find(" with "));
    port_ = colon == std::string::npos ? 0 : std::atoi(line.c_str() + colon + 1);
  }

  // Ends the server (SIGKILL: at once, in the middle of whatever it does).
  void Stop(int signal) {
    // Makes a second Stop harmless, such as the destructor's after a test has stopped the server
    // itself. It also keeps -1 from reaching kill, where it would mean every process the user may
    // signal.
    if (pid_ <= 0) return;
    kill(pid_, signal);
    int status = 0;
    // Waits until the process is really gone, so that its files can be opened again and no zombie
    // stays behind.
    waitpid(pid_, &status, 0);
    pid_ = -1;
  }

 private:
  std::filesystem::path folder_;
  std::vector<std::string> extra_;
  std::string database_;
  pid_t pid_ = -1;
  int port_ = 0;
};

struct Player {
  long long id = 0;
  std::string secret;
};

struct Answer {
  int status = 0;  // 0: no answer
  json body;
  std::string code() const { return body.contains("error") ? body["error"]["code"].get<std::string>() : ""; }
};

class ApiClient {
 public:
  explicit ApiClient(int port) : http_("127.0.0.1", port) {
    http_.set_connection_timeout(5);
    http_.set_read_timeout(20);
  }

  // The default signedBody stands for "sign the body that is sent"; an empty string could not,
  // since a test may want to sign an empty body. Any other value makes the signature disagree with
  // the body. timeShift moves the time in both the header and the signature, so the two still
  // match.
  Answer Send(const std::string& method, const std::string& target, const std::string& body = "",
              const Player* signer = nullptr, long long timeShift = 0, const std::string& signedBody = "\x01") {
    httplib::Headers headers;
    if (signer) {
      long long now =
          std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch())
              .count() +
          timeShift;
      const std::string& what = signedBody == "\x01" ? body : signedBody;
      headers = {{kPlayerHeader, std::to_string(signer->id)},
                 {kTimeHeader, std::to_string(now)},
                 {kSignatureHeader, SignRequest(signer->secret, method, target, now, what)}};
    }
    httplib::Result r = method == "GET" ? http_.Get(target.c_str(), headers)
                                        : http_.Post(target.c_str(), headers, body, "application/json");
    Answer a;
    if (!r) return a;
    a.status = r->status;
    // Parsing without exceptions turns a reply that is not JSON into a discarded value, for which
    // code() returns an empty string.
    a.body = json::parse(r->body, nullptr, false);
    return a;
  }

  // A refused registration returns a Player with id 0 and no secret.
  Player Register(const std::string& name) {
    Answer a = Send("POST", "/v1/players", json{{"name", name}}.dump());
    if (a.status != 201) return {};
    return {a.body["player"].get<long long>(), a.body["secret"].get<std::string>()};
  }

  Answer PostRun(const Player& p, const std::string& board, long long score, const std::string& replay,
                 const std::string& key, const std::string& version) {
    json body = {{"post_key", key}, {"score", score}, {"version", version}, {"replay", replay}};
    return Send("POST", "/v1/boards/" + board + "/scores", body.dump(), &p);
  }

  // Reads the post back until it is no longer verifying (or `seconds` have passed).
  Answer Settled(const Player& p, long long post, double seconds = 30) {
    auto until = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    Answer a;
    // Asks at least once, even with `seconds` at 0. When time runs out the last answer is returned
    // as it is, so the caller has to check its status and state.
    do {
      a = Send("GET", "/v1/posts/" + std::to_string(post), "", &p);
      if (a.status == 200 && a.body["state"] != "verifying") return a;
      // At the server's own pace for one player (2 signed requests a second), so that waiting
      // on a slow verification (a sanitizer build) never spends the test's later requests.
      std::this_thread::sleep_for(std::chrono::milliseconds(500));
    } while (std::chrono::steady_clock::now() < until);
    return a;
  }

 private:
  httplib::Client http_;
};

}  // namespace yokus::testing
