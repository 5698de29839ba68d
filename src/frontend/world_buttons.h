#pragma once
// The world buttons of the world select and the level buttons of a levelled world: which
// world a button opens, which texts it fills, and how a level button is named and shown.
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace yokus {

inline constexpr int kLevelsPerWorld = 24;
// The name of a level button that may not be played.
inline constexpr std::string_view kLockedLevelButton = "kilitli";
inline constexpr std::string_view kProgressSuffix = " / 24";

struct WorldButton {
  std::string_view button;       // object name of the button, "Dunya1"
  int world;                     // `hangidunya` it chooses; -1: the button does nothing
  std::string_view nameText;     // object of the world's name ("" for none)
  std::string_view nameKey;      // localisation key of the name
  std::string_view valueText;    // object of the progress or best text
  std::string_view progressKey;  // furthest-level key of a levelled world ("" for a scored one)
  std::string_view scoreLabel;   // label beside a best text ("" for levelled worlds)
  bool hasLevels() const { return !progressKey.empty(); }
};

// The store key the button's value text shows: the furthest-level key of a levelled world,
// the best score `Level`⟨w⟩`Best` of a scored one. Both read with the default 1.
std::string ValueKey(const WorldButton& button);
inline constexpr int kWorldValueDefault = 1;

// Dunya1 … Dunya7, in the order of the buttons.
std::span<const WorldButton> WorldButtons();
// Null for a name that is no world button.
const WorldButton* FindWorldButton(std::string_view button);

// The progress text of a levelled world: the unlocked count and " / 24" ("25 / 24").
std::string ProgressText(int unlocked);

enum class LevelSlot { Hidden, Unlocked, Locked };
// Slot 0 … 23 of the level buttons, with `shown` buttons in use and `unlocked` levels open.
LevelSlot LevelSlotState(int slot, int shown, int unlocked);

// "0|7" for world 0, level 7.
std::string LevelButtonName(int world, int level);
struct LevelChoice {
  int world;
  int level;
};
// The world and level a button name asks for; nullopt for "kilitli" and any other text that
// is not two whole numbers around one "|".
std::optional<LevelChoice> ParseLevelButtonName(std::string_view name);

}  // namespace yokus
