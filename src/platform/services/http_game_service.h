#pragma once
// The game service of the score server: the player signs in by registering once (the id and
// secret are kept in the score server queue file), a finished scored run that beats what was
// posted before is queued with its replay and posted when the server can be reached, and the
// board screens show the server's global ranks. The boards of this machine go on as well:
// every score is kept there too, and their screens are shown while the server cannot be
// reached.
//
// The network is used by one thread of the service's own; completions and screens come on
// the main thread, in AfterFrame().
#include <atomic>
#include <condition_variable>
#include <deque>
#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "platform/services/local_game_service.h"
#include "platform/services/score_outbox.h"
#include "platform/services/score_server_client.h"

namespace yokus {

// A scored run that has just ended, as the server takes it.
struct FinishedRun {
  long long score = 0;  // what the run itself scored
  std::string replay;   // its replay text
};

class HttpGameService : public GameService {
 public:
  struct Config {
    std::string server;                               // e.g. "http://127.0.0.1:8080"
    std::optional<std::filesystem::path> outboxFile;  // in memory when unset
    std::vector<std::string> boards;                  // in screen order
    std::string playerName = "Oyuncu";
    std::string gameVersion;
    LocalGameService* local = nullptr;  // this machine's boards; may be null
    // The run that ended in the frame just played, if it was a run of `board`.
    std::function<std::optional<FinishedRun>(std::string_view board)> finishedRun;
    // Given a board's run downloaded by "race this run", on the network thread (it may take a
    // while); what it returns is run on the main thread after a frame. The boards offer no
    // such button without it.
    std::function<std::function<void()>(std::string_view board, std::string replay)> race;
    int retryMilliseconds = 5000;  // between attempts while the server cannot be reached
  };

  explicit HttpGameService(Config config);
  // Gives runs being sent to a server that answers a moment to arrive (kGoodbyeMilliseconds);
  // what is not sent then stays queued for the next start.
  ~HttpGameService() override;
  static constexpr int kGoodbyeMilliseconds = 3000;

  const std::string& notice() const { return notice_; }
  void set_view(std::unique_ptr<LeaderboardView> view) { view_ = std::move(view); }

  void Activate() override;
  bool IsActive() const override { return active_; }
  bool IsAuthenticated() const override;
  void Authenticate(Done done) override;
  // Kept on this machine at once; the run that earned it is queued for the server after the
  // frame (AfterFrame), when it is a run of that board that beats every run queued before.
  void ReportScore(long long score, std::string_view board, Done done) override;
  void ShowLeaderboards() override;
  void ShowLeaderboard(std::string_view board) override;

  // Downloads the replay of the ranked post behind `entry` on the network thread and hands it
  // to Config::race there; a failure is logged.
  void RaceRun(const std::string& board, const BoardEntry& entry);

  // Main thread, after every frame.
  void AfterFrame();
  // Runs queued for the server and not yet answered for.
  size_t Waiting();

 private:
  void Post(std::function<void()> job);     // to the network thread
  void Answer(std::function<void()> done);  // to the main thread
  void LogLater(const std::string& line);   // from the network thread, written on the main thread
  void RequestDrain();
  void NetworkLoop();
  bool Drain();  // false when runs were left behind
  std::optional<ServerAccount> EnsureAccount(ServerAnswer* answer);

  Config config_;
  std::string notice_;
  std::unique_ptr<ScoreOutbox> outbox_;
  ScoreServerClient client_;
  std::unique_ptr<LeaderboardView> view_;
  bool active_ = false;

  struct Report {
    std::string board;
    Done done;
  };
  std::optional<Report> awaiting_;  // main thread only

  mutable std::mutex mutex_;  // guards what follows
  std::optional<ServerAccount> account_;
  std::deque<std::function<void()>> jobs_;
  std::vector<std::function<void()>> answers_;
  bool drainWanted_ = false;
  bool draining_ = false;
  bool unreachable_ = false;  // the last attempt to send did not get through
  bool stopping_ = false;
  std::condition_variable wake_;
  std::thread network_;
};

}  // namespace yokus
