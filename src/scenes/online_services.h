#pragma once
// The online services in the scenes ("_LeaderBoard" with the leaderboard component, the
// usage event of every scene), and the local back ends that serve them on this machine.
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/services/usage_events_switch.h"

namespace yokus {

class Engine;
class JsonLinesAnalytics;
class LocalGameService;
class SceneObject;
class YuksekSkor;

// The object that sends the scene's usage event.
void AddAnalytics(Engine& engine);
// "_LeaderBoard"; in the main menu it signs the player in.
YuksekSkor* AddLeaderBoard(Engine& engine);
// The menus: both of the above.
void AddMenuServices(Engine& engine);
// The gameplay scene: both, and the leaderboard buttons of the score panel "LevelSonsuz"
// (built before this is called).
void AddGameplayServices(Engine& engine);
// "SButton" opens the board of the world played, "TButton" every board.
void BindLeaderboardButtons(SceneObject* scorePanel, YuksekSkor& board);

// The player's name on the boards: the user's login name, or "Oyuncu".
std::string LocalPlayerName();
// The boards of the scored worlds 4, 5 and 6, in screen order.
std::vector<std::string> ScoredBoards();

// The default back ends, installed into the engine for as long as they live (they must
// outlive the engine's frames): the leaderboards in "leaderboards.db" and the usage events
// in "usage_events.jsonl" of the data folder, written only when `usageEvents` is on (by
// default the YOKUS_ANALYTICS switch of usage_events_switch.h). Without a data folder the
// leaderboards live in memory and no usage events are kept.
class LocalOnlineServices {
 public:
  static constexpr const char* kLeaderboardFile = "leaderboards.db";
  static constexpr const char* kUsageEventsFile = "usage_events.jsonl";

  LocalOnlineServices(Engine& engine, const std::optional<std::filesystem::path>& dataFolder,
                      bool usageEvents = UsageEventsOnInEnvironment());
  ~LocalOnlineServices();

  LocalGameService& games() { return *games_; }
  JsonLinesAnalytics* analytics() { return analytics_.get(); }  // null without a data folder

 private:
  std::unique_ptr<LocalGameService> games_;
  std::unique_ptr<JsonLinesAnalytics> analytics_;
};

}  // namespace yokus
