#pragma once
// Settings of the published game: the store page and the leaderboard identifiers. They
// live here, in one place, so a release can change them without touching the game rules.
#include <string_view>

namespace yokus::settings {

// The application's page in the app store, opened by the rating prompt and shared.
inline constexpr std::string_view kStorePageLink = "https://play.google.com/store/apps/details?id=com.yokus.game";

// The score server a release posts its scored runs to ("http://…"); empty: the boards stay on
// the player's machine unless --leaderboard-url or YOKUS_LEADERBOARD_URL names one.
inline constexpr std::string_view kScoreServer = "";

inline constexpr std::string_view leaderboard_save_your_head = "CgkI_yokus_save_your_head";
inline constexpr std::string_view leaderboard_wheel_rain = "CgkI_yokus_wheel_rain";
inline constexpr std::string_view leaderboard_falling = "CgkI_yokus_falling";

// The board of a scored world (4, 5 or 6); empty for others.
constexpr std::string_view LeaderboardOf(int world) {
  return world == 4   ? leaderboard_save_your_head
         : world == 5 ? leaderboard_wheel_rain
         : world == 6 ? leaderboard_falling
                      : "";
}

}  // namespace yokus::settings
