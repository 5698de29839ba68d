/*
 * Keeps leaderboards on the machine itself and hands finished pages to a view. The constructor
 * opens the store, in a file or in memory, and Authenticate loads the player's profile from it.
 * Activation has to come first, then the sign-in, and only then are scores taken. Page and
 * Summaries read without a sign-in and leave the player's own best empty until there is one.
 */
#include "platform/services/local_game_service.h"

#include <algorithm>
#include <chrono>

#include "platform/core/log.h"

namespace yokus {
namespace {

constexpr std::string_view kPrefix = "leaderboards: ";

long long SystemMilliseconds() {
  using namespace std::chrono;
  return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

void Finish(const GameService::Done& done, bool success) {
  if (done) done(success);
}

}  // namespace

LocalGameService::LocalGameService(Config config) : config_(std::move(config)) {
  // The clock is called later without a check, so an unset one is filled in here.
  if (!config_.clock) config_.clock = SystemMilliseconds;
  if (config_.file) {
    file_ = LeaderboardFile::Open(*config_.file, &notice_);
  } else {
    file_ = LeaderboardFile::InMemory();
    if (!file_) notice_ = "leaderboards in memory: SQLite cannot open a memory database";
  }
  if (!notice_.empty()) Log(notice_);
}

LocalGameService::~LocalGameService() = default;

bool LocalGameService::Knows(std::string_view board) const {
  return std::find(config_.boards.begin(), config_.boards.end(), board) != config_.boards.end();
}

void LocalGameService::Authenticate(Done done) {
  if (!active_) {
    Log(std::string(kPrefix) + "cannot sign in before the client is activated");
    return Finish(done, false);
  }
  if (!file_) {
    Log(std::string(kPrefix) + "cannot sign in without the leaderboard file");
    return Finish(done, false);
  }
  std::string error;
  // The result is assigned straight over player_, so a failed second sign-in also ends the first
  // one.
  player_ = file_->LocalProfile(config_.playerName, config_.clock(), &error);
  if (!player_) Log(std::string(kPrefix) + "cannot sign in: " + error);
  Finish(done, player_.has_value());
}

void LocalGameService::ReportScore(long long score, std::string_view board, Done done) {
  std::string what = std::to_string(score) + " for \"" + std::string(board) + "\" not kept: ";
  std::string error;
  // The first reason that applies is the one logged. A set player_ means file_ is open, because
  // Authenticate returns early without a file; that is why AddScore needs no null check. A refusal
  // that gives no reason gets one, since the test below looks at the text alone.
  if (!active_ || !player_) error = "not signed in";
  else if (!Knows(board)) error = "no such board";
  else if (!file_->AddScore(board, player_->id, score, config_.clock(), &error) && error.empty()) error = "refused";
  if (!error.empty()) {
    Log(std::string(kPrefix) + "score " + what + error);
    return Finish(done, false);
  }
  Finish(done, true);
}

std::optional<BoardEntry> LocalGameService::PlayerBest(std::string_view board) const {
  if (!player_ || !file_) return std::nullopt;
  std::string error;
  auto best = file_->BestOf(board, player_->id, &error);
  if (!error.empty()) Log(std::string(kPrefix) + "cannot read \"" + std::string(board) + "\": " + error);
  return best;
}

BoardPage LocalGameService::Page(std::string_view board) const {
  // The last member, race, stays empty for boards kept here.
  BoardPage page{std::string(board), {}, std::nullopt, {}};
  if (!file_) return page;
  std::string error;
  page.top = file_->Top(board, kTopCount, &error);
  if (!error.empty()) Log(std::string(kPrefix) + "cannot read \"" + std::string(board) + "\": " + error);
  page.playerBest = PlayerBest(board);
  return page;
}

std::vector<BoardSummary> LocalGameService::Summaries() const {
  std::vector<BoardSummary> summaries;
  for (const std::string& board : config_.boards) {
    BoardSummary line{board, std::nullopt, PlayerBest(board)};
    if (file_) {
      std::string error;
      // One row is enough: the list comes best first, so its front is the leader.
      auto top = file_->Top(board, 1, &error);
      if (!top.empty()) line.leader = top.front();
    }
    summaries.push_back(std::move(line));
  }
  return summaries;
}

void LocalGameService::ShowLeaderboards() {
  if (!active_ || !view_) return;
  // The callback holds a bare pointer to this service and must not be called once the service is
  // gone. A picked board goes through ShowLeaderboard, which checks its name.
  view_->ShowBoards(Summaries(), [this](std::string_view board) { ShowLeaderboard(board); });
}

void LocalGameService::ShowLeaderboard(std::string_view board) {
  if (!active_ || !view_) return;
  if (!Knows(board)) {
    Log(std::string(kPrefix) + "no board \"" + std::string(board) + "\" to show");
    return;
  }
  view_->ShowBoard(Page(board));
}

}  // namespace yokus
