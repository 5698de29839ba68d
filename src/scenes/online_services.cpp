/*
 * Creates the scene objects for the leaderboard and usage events, and separately sets up the local
 * back ends that the engine hands out as GameService and Analytics. The engine is given raw
 * pointers, while LocalOnlineServices keeps the ownership.
 */
#include "scenes/online_services.h"

#include <cstdlib>

#include "game/object_names.h"
#include "platform/core/engine.h"
#include "platform/services/json_lines_analytics.h"
#include "platform/services/local_game_service.h"
#include "platform/ui/ui.h"
#include "scenes/leaderboard_screens.h"
#include "services/analystic.h"
#include "services/gpgs_ids.h"
#include "services/yuksek_skor.h"

namespace yokus {

void AddAnalytics(Engine& e) { e.CreateObject("_Analystic")->AddComponent<Analystic>(); }

YuksekSkor* AddLeaderBoard(Engine& e) { return e.CreateObject(kLeaderBoard)->AddComponent<YuksekSkor>(); }

void AddMenuServices(Engine& e) {
  AddLeaderBoard(e);
  AddAnalytics(e);
}

// The listeners keep a reference to `board`, so it must outlive the buttons. A missing panel,
// child or UiButton is skipped silently.
void BindLeaderboardButtons(SceneObject* scorePanel, YuksekSkor& board) {
  if (!scorePanel) return;
  auto bind = [&](const char* name, void (YuksekSkor::*action)()) {
    if (SceneObject* o = scorePanel->FindDescendant(name))
      if (auto* button = o->GetComponent<UiButton>()) {
        // Clearing first lets a second call replace the action instead of making one click run
        // two.
        button->onClick.clear();
        button->AddListener([&board, action] { (board.*action)(); });
      }
  };
  bind("SButton", &YuksekSkor::skortablosugosteralt);
  bind("TButton", &YuksekSkor::skortablosugoster);
}

void AddGameplayServices(Engine& e) {
  YuksekSkor* board = AddLeaderBoard(e);
  AddAnalytics(e);
  BindLeaderboardButtons(e.FindIncludingInactive("LevelSonsuz"), *board);
}

// An unset USER and an empty one both give the fallback name.
std::string LocalPlayerName() {
  const char* user = std::getenv("USER");
  return user && *user ? user : "Oyuncu";
}

std::vector<std::string> ScoredBoards() {
  return {std::string(GPGSIds::leaderboard_save_your_head), std::string(GPGSIds::leaderboard_wheel_rain),
          std::string(GPGSIds::leaderboard_falling)};
}

// With a data folder the Analytics service is installed even when `usageEvents` is false; the flag
// is only passed on in its configuration. Without one, no Analytics service is set.
LocalOnlineServices::LocalOnlineServices(Engine& engine, const std::optional<std::filesystem::path>& dataFolder,
                                         bool usageEvents) {
  LocalGameService::Config boards;
  if (dataFolder) boards.file = *dataFolder / kLeaderboardFile;
  boards.boards = ScoredBoards();
  boards.playerName = LocalPlayerName();
  games_ = std::make_unique<LocalGameService>(std::move(boards));
  games_->set_view(std::make_unique<LeaderboardScreens>(engine));
  engine.set_service<GameService>(games_.get());
  if (dataFolder) {
    analytics_ = std::make_unique<JsonLinesAnalytics>(
        JsonLinesAnalytics::Config{*dataFolder / kUsageEventsFile, usageEvents, {}});
    engine.set_service<Analytics>(analytics_.get());
  }
}

// Defined here because the unique_ptr members need the complete service types to delete them, and
// the header only declares those types.
LocalOnlineServices::~LocalOnlineServices() = default;

}  // namespace yokus
