#pragma once
// The local game service's leaderboard screens, drawn over the running scene: the list of
// every board, and one board with its best ten and the player's own best. Texts come from
// the language file; a scene change takes an open screen with it.
#include <string>

#include "platform/services/local_game_service.h"

namespace yokus {

class Engine;
class SceneObject;

class LeaderboardScreens : public LeaderboardView {
 public:
  static constexpr const char* kScreen = "_SkorTablosu";

  explicit LeaderboardScreens(Engine& engine) : engine_(engine) {}

  // List rows are buttons "Tablo0", "Tablo1"… in the order of `boards`, each with the texts
  // "TabloAdi" and "TabloBest"; the list closes when a row opens its board.
  void ShowBoards(const std::vector<BoardSummary>& boards, std::function<void(std::string_view)> open) override;
  // Rows "Sira1" to "Sira10" with the texts "SiraNo", "SiraOyuncu", "SiraSkor", "SiraTarih";
  // the player's best in "OyuncuBest". On the server's boards a row with a ranked run has the
  // button "SiraYaris" ("race this run").
  void ShowBoard(const BoardPage& page) override;

  // The title of a board: the name of its world, or the identifier itself.
  std::string BoardTitle(const std::string& board) const;

 private:
  // A new screen with its title and close button, in place of an open one; its window.
  SceneObject* NewScreen(const std::string& title);
  Engine& engine_;
};

// "31.01.2025" in the machine's time zone.
std::string ShortDate(long long unixMilliseconds);

}  // namespace yokus
