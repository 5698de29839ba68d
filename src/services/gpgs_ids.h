#pragma once
// The identifiers the game service gave the three leaderboards (the settings of
// play/game_settings.h), and which scored world each belongs to.
#include <string_view>

#include "game/game_settings.h"

namespace yokus {

struct GPGSIds {
  static constexpr std::string_view leaderboard_save_your_head = settings::leaderboard_save_your_head;  // world 4
  static constexpr std::string_view leaderboard_wheel_rain = settings::leaderboard_wheel_rain;          // world 5
  static constexpr std::string_view leaderboard_falling = settings::leaderboard_falling;                // world 6
};

// The board of a scored world; empty for the others.
constexpr std::string_view BoardOfWorld(int world) { return settings::LeaderboardOf(world); }

// The scored world whose board `board` is; -1 for none.
constexpr int WorldOfBoard(std::string_view board) {
  for (int world = 4; world <= 6; ++world)
    if (BoardOfWorld(world) == board) return world;
  return -1;
}

}  // namespace yokus
