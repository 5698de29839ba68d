#pragma once
// The game service of a machine without a phone platform: leaderboards kept in a file of the
// data folder (leaderboard_file.h), a local player profile that signs in, and screens drawn
// in the game by a view the application supplies.
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/services/game_service.h"
#include "platform/services/leaderboard_file.h"

namespace yokus {

// What the screen of one board shows.
struct BoardPage {
  std::string board;
  std::vector<BoardEntry> top;           // at most LocalGameService::kTopCount, best first
  std::optional<BoardEntry> playerBest;  // the signed-in player's best, with its rank
  // "Race this run" on a row, when the board is the server's.
  std::function<void(const BoardEntry&)> race;
};

// One line of the screen of every board.
struct BoardSummary {
  std::string board;
  std::optional<BoardEntry> leader;
  std::optional<BoardEntry> playerBest;
};

// Draws the service's screens; `open` shows the page of a board picked on the list.
class LeaderboardView {
 public:
  virtual ~LeaderboardView() = default;
  virtual void ShowBoards(const std::vector<BoardSummary>& boards, std::function<void(std::string_view)> open) = 0;
  virtual void ShowBoard(const BoardPage& page) = 0;
};

class LocalGameService : public GameService {
 public:
  static constexpr int kTopCount = 10;

  struct Config {
    std::optional<std::filesystem::path> file;  // kept in memory when unset
    std::vector<std::string> boards;            // the boards that take scores, in screen order
    std::string playerName = "Oyuncu";          // the profile's name when it is first made
    std::function<long long()> clock;           // milliseconds since 1970; the system clock when unset
  };

  // Opens the file at once; a problem is logged and kept in notice().
  explicit LocalGameService(Config config);
  ~LocalGameService() override;

  const std::string& notice() const { return notice_; }
  void set_view(std::unique_ptr<LeaderboardView> view) { view_ = std::move(view); }

  void Activate() override { active_ = true; }
  bool IsActive() const override { return active_; }
  bool IsAuthenticated() const override { return player_.has_value(); }
  void Authenticate(Done done) override;
  void ReportScore(long long score, std::string_view board, Done done) override;
  void ShowLeaderboards() override;
  void ShowLeaderboard(std::string_view board) override;

  // What the screens show.
  BoardPage Page(std::string_view board) const;
  std::vector<BoardSummary> Summaries() const;

 private:
  bool Knows(std::string_view board) const;
  std::optional<BoardEntry> PlayerBest(std::string_view board) const;

  Config config_;
  std::unique_ptr<LeaderboardFile> file_;
  std::string notice_;
  std::unique_ptr<LeaderboardView> view_;
  bool active_ = false;
  std::optional<PlayerProfile> player_;
};

}  // namespace yokus
