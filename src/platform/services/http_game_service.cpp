/*
 * Posts finished runs to a score server and shows its leaderboards, with the requests kept off the
 * main thread. The main thread hands work to one network thread through jobs_ and drainWanted_;
 * results come back as functions in answers_, which AfterFrame runs. A reported score waits for
 * AfterFrame, goes into the outbox with its replay and is sent by Drain. mutex_ guards both lists,
 * the account and the flags. Local boards, if configured, stand in when the server does not
 * answer. Activate has to come first, and AfterFrame has to be called regularly.
 */
#include "platform/services/http_game_service.h"

#include <chrono>

#include "platform/core/log.h"
#include "platform/services/score_signature.h"

namespace yokus {
namespace {

constexpr std::string_view kPrefix = "score server: ";
constexpr int kPageRows = LocalGameService::kTopCount;

// Callers may pass an empty callback, as this class does to the local service.
void Finish(const GameService::Done& done, bool success) {
  if (done) done(success);
}

// A refusal that sending again cannot change (not a busy or failing server).
bool Final(const ServerAnswer& a) { return a.status >= 400 && a.status < 500 && a.status != 429 && a.status != 401; }

}  // namespace

// The parameter is moved from, so client_ reads config_ instead; for that, config_ has to be
// declared before client_ in the class.
HttpGameService::HttpGameService(Config config) : config_(std::move(config)), client_(config_.server) {
  outbox_ = ScoreOutbox::Open(config_.outboxFile, &notice_);
  if (!notice_.empty()) Log(std::string(kPrefix) + notice_);
  // Read before the thread starts, so no lock is needed yet.
  if (outbox_) account_ = outbox_->Account(config_.server);
  network_ = std::thread([this] { NetworkLoop(); });
  // Whatever an earlier run of the game left queued goes as soon as the server answers.
  RequestDrain();
}

// Gives queued runs a limited time to go out. The wait ends early when no drain is wanted or
// running, or when the last drain failed. Jobs that have not started by then are dropped.
HttpGameService::~HttpGameService() {
  {
    std::unique_lock lock(mutex_);
    wake_.wait_for(lock, std::chrono::milliseconds(kGoodbyeMilliseconds),
                   [&] { return unreachable_ || (!drainWanted_ && !draining_); });
    // Set under the lock, so the network thread cannot miss it between testing stopping_ and going
    // to sleep.
    stopping_ = true;
  }
  wake_.notify_all();
  // A request under way is waited for, because jobs use this object.
  network_.join();
}

void HttpGameService::Activate() {
  active_ = true;
  if (config_.local) config_.local->Activate();
}

// Takes the lock because the network thread may be setting account_ in EnsureAccount.
bool HttpGameService::IsAuthenticated() const {
  std::lock_guard lock(mutex_);
  return account_.has_value();
}

void HttpGameService::Authenticate(Done done) {
  if (!active_) {
    Log(std::string(kPrefix) + "cannot sign in before the client is activated");
    return Finish(done, false);
  }
  // The local boards sign in too: their screens stand in while the server is away.
  if (config_.local && !config_.local->IsAuthenticated()) config_.local->Authenticate({});
  if (IsAuthenticated()) return Finish(done, true);
  Post([this, done] {
    ServerAnswer answer;
    bool signedIn = EnsureAccount(&answer).has_value();
    if (!signedIn) LogLater("cannot sign in: " + answer.message);
    Answer([done, signedIn] { Finish(done, signedIn); });
    // Queued runs may have been waiting for an account. After a failed drain they still wait until
    // nextTry.
    if (signedIn) RequestDrain();
  });
}

// Runs on the network thread only, from the sign-in job and from Drain, so two registrations
// cannot overlap. The lock is not held during Register, since IsAuthenticated would then block the
// main thread for the whole request.
std::optional<ServerAccount> HttpGameService::EnsureAccount(ServerAnswer* answer) {
  {
    std::lock_guard lock(mutex_);
    if (account_) return account_;
  }
  std::optional<ServerAccount> made = client_.Register(config_.playerName, answer);
  if (!made) return std::nullopt;
  if (outbox_ && !outbox_->SaveAccount(config_.server, *made))
    LogLater("the player's id could not be saved; it is kept for this run only");
  std::lock_guard lock(mutex_);
  account_ = made;
  return made;
}

void HttpGameService::ReportScore(long long score, std::string_view board, Done done) {
  if (!active_) {
    Log(std::string(kPrefix) + "score " + std::to_string(score) + " not kept: the client is not activated");
    return Finish(done, false);
  }
  if (config_.local) config_.local->ReportScore(score, board, {});
  // One report is held at a time: a second one before AfterFrame ends the first with false.
  if (awaiting_) Finish(awaiting_->done, false);
  awaiting_ = Report{std::string(board), std::move(done)};
}

void HttpGameService::AfterFrame() {
  if (awaiting_) {
    Report report = std::move(*awaiting_);
    // Cleared before the callback runs, so that done may report another score.
    awaiting_.reset();
    // The score that is posted comes from this finished run, not from the number given to
    // ReportScore. It is queued only if it beats HighestQueued for the board: with 500 there,
    // another 500 is passed over and done gets false.
    std::optional<FinishedRun> run = config_.finishedRun ? config_.finishedRun(report.board) : std::nullopt;
    bool queued = false;
    if (!run) {
      Log(std::string(kPrefix) + "no run of \"" + report.board + "\" ended just now: nothing to post");
    } else if (!outbox_) {
      Log(std::string(kPrefix) + "no queue to keep the run in: it is not posted");
    } else if (run->score > outbox_->HighestQueued(config_.server, report.board)) {
      // The key stays with the queued run, so each retry posts under the same key and MarkSent can
      // name the entry.
      QueuedRun entry{RandomHex(16), report.board, run->score, config_.gameVersion, std::move(run->replay)};
      queued = outbox_->Queue(config_.server, entry);
      if (!queued) Log(std::string(kPrefix) + "the run of " + std::to_string(entry.score) + " could not be queued");
      else RequestDrain();
    }
    Finish(report.done, queued);
  }
  std::vector<std::function<void()>> answers;
  {
    std::lock_guard lock(mutex_);
    // Swapped out so that the callbacks run without the lock; they may call Post or
    // IsAuthenticated, which take it themselves. Answers added meanwhile wait for the next
    // AfterFrame.
    answers.swap(answers_);
  }
  for (auto& done : answers) done();
}

size_t HttpGameService::Waiting() { return outbox_ ? outbox_->Waiting(config_.server).size() : 0; }

void HttpGameService::ShowLeaderboard(std::string_view boardName) {
  if (!active_ || !view_) return;
  Post([this, board = std::string(boardName)] {
    ServerAnswer answer;
    std::optional<std::vector<BoardEntry>> top = client_.Top(board, kPageRows, &answer);
    std::optional<BoardEntry> best;
    std::optional<ServerAccount> account;
    {
      std::lock_guard lock(mutex_);
      account = account_;
    }
    // The player's best is asked for only after Top succeeded, so when top is empty the message
    // still tells why Top failed. A missing best does not keep the page from being shown.
    if (top && account)
      if (auto mine = client_.Best(*account, board, &answer)) best = *mine;
    Answer([this, board, top, best, why = answer.message] {
      if (top) {
        BoardPage page{board, *top, best, {}};
        if (config_.race) page.race = [this, board](const BoardEntry& entry) { RaceRun(board, entry); };
        return view_->ShowBoard(page);
      }
      Log(std::string(kPrefix) + why + "; showing this machine's board");
      if (config_.local) config_.local->ShowLeaderboard(board);
    });
  });
}

void HttpGameService::ShowLeaderboards() {
  if (!active_ || !view_) return;
  Post([this] {
    std::optional<ServerAccount> account;
    {
      std::lock_guard lock(mutex_);
      account = account_;
    }
    std::vector<BoardSummary> lines;
    ServerAnswer answer;
    // The first board that fails ends the loop, and the shorter list then sends the player to the
    // local boards: 2 lines for 3 boards count as not reached.
    for (const std::string& board : config_.boards) {
      std::optional<std::vector<BoardEntry>> top = client_.Top(board, 1, &answer);
      if (!top) break;
      BoardSummary line{board, top->empty() ? std::nullopt : std::optional(top->front()), std::nullopt};
      if (account)
        if (auto mine = client_.Best(*account, board, &answer)) line.playerBest = *mine;
      lines.push_back(std::move(line));
    }
    bool reached = lines.size() == config_.boards.size();
    Answer([this, lines, reached, why = answer.message] {
      if (reached) return view_->ShowBoards(lines, [this](std::string_view board) { ShowLeaderboard(board); });
      Log(std::string(kPrefix) + why + "; showing this machine's boards");
      if (config_.local) config_.local->ShowLeaderboards();
    });
  });
}

// config_.race is called on the network thread with the replay. Only the function it returns runs
// on the main thread, so work that belongs there has to go into that function.
void HttpGameService::RaceRun(const std::string& board, const BoardEntry& entry) {
  if (entry.post <= 0 || !config_.race) return;
  Post([this, board, post = entry.post] {
    ServerAnswer answer;
    std::optional<std::string> replay = client_.RankedReplay(post, &answer);
    if (!replay) return LogLater("the run to race could not be downloaded: " + answer.message);
    std::function<void()> start = config_.race(board, std::move(*replay));
    if (start) Answer(std::move(start));
  });
}

void HttpGameService::Post(std::function<void()> job) {
  {
    std::lock_guard lock(mutex_);
    jobs_.push_back(std::move(job));
  }
  wake_.notify_all();
}

void HttpGameService::Answer(std::function<void()> done) {
  std::lock_guard lock(mutex_);
  answers_.push_back(std::move(done));
}

// Log lines from the network thread go through answers_, so they are written by AfterFrame on the
// main thread.
void HttpGameService::LogLater(const std::string& line) {
  Answer([line = std::string(kPrefix) + line] { Log(line); });
}

// Several requests merge into one flag, which is enough because Drain goes through all waiting
// runs.
void HttpGameService::RequestDrain() {
  {
    std::lock_guard lock(mutex_);
    drainWanted_ = true;
  }
  wake_.notify_all();
}

void HttpGameService::NetworkLoop() {
  // The earliest possible time lets the first drain start without delay.
  auto nextTry = std::chrono::steady_clock::time_point::min();
  std::unique_lock lock(mutex_);
  while (!stopping_) {
    if (!jobs_.empty()) {
      std::function<void()> job = std::move(jobs_.front());
      jobs_.pop_front();
      // Jobs call Answer and other methods that take the lock, so it has to be free while they
      // run. They go before a drain, which keeps a player's request from waiting behind queued
      // runs.
      lock.unlock();
      job();
      lock.lock();
      continue;
    }
    if (drainWanted_ && std::chrono::steady_clock::now() >= nextTry) {
      // Cleared before Drain, so a request that arrives during it survives and causes another
      // drain.
      drainWanted_ = false;
      draining_ = true;
      lock.unlock();
      bool sent = Drain();
      lock.lock();
      draining_ = false;
      // Updated under the same lock as draining_, so the destructor sees both together when it is
      // woken.
      unreachable_ = !sent;
      wake_.notify_all();
      // A drain that left runs behind (the server is away) is tried again later; runs queued
      // while a drain went through go at once.
      nextTry = sent ? std::chrono::steady_clock::time_point::min()
                     : std::chrono::steady_clock::now() + std::chrono::milliseconds(config_.retryMilliseconds);
      continue;
    }
    // With a drain pending, the thread sleeps until nextTry at the latest; a new job still wakes
    // it at once. Otherwise it sleeps until notified.
    if (drainWanted_) wake_.wait_until(lock, nextTry);
    else wake_.wait(lock);
  }
}

// Returns true when nothing is left to retry. The first run that fails for a passing reason ends
// the loop: if the second of three gets a 503, the first is marked as sent and the other two stay
// queued.
bool HttpGameService::Drain() {
  if (!outbox_) return true;
  std::vector<QueuedRun> waiting = outbox_->Waiting(config_.server);
  if (waiting.empty()) return true;
  ServerAnswer answer;
  std::optional<ServerAccount> account = EnsureAccount(&answer);
  for (const QueuedRun& run : waiting) {
    std::optional<ScoreServerClient::Posted> posted;
    if (account) posted = client_.Post(*account, run, &answer);
    if (posted) {
      outbox_->MarkSent(config_.server, run.postKey, posted->post, posted->state);
      continue;
    }
    // A refusal such as 404 is marked as handled so that it does not hold up the runs behind it;
    // 401, 429 and 5xx leave the run in the queue.
    if (account && Final(answer)) {
      LogLater("the server refused the run of " + std::to_string(run.score) + ": " + answer.code + " (" +
               answer.message + ")");
      outbox_->MarkSent(config_.server, run.postKey, 0, "refused");
      continue;
    }
    {
      std::lock_guard lock(mutex_);
      if (stopping_) return false;
      // Asks for the retry, which NetworkLoop puts off by retryMilliseconds.
      drainWanted_ = true;
    }
    Answer([line = std::string(kPrefix) + answer.message + "; the runs wait in the queue"] { LogDiagnostic(line); });
    return false;
  }
  return true;
}

}  // namespace yokus
