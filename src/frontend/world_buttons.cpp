/*
 * Holds the fixed table of world buttons and the rules for showing and naming them and the level
 * buttons. The table is constant, so the span and pointers handed out stay valid. LevelButtonName
 * and ParseLevelButtonName must keep to the same format, because the button's name carries the
 * level choice.
 */
#include "frontend/world_buttons.h"

#include <array>
#include <charconv>

#include "game/store_keys.h"

namespace yokus {

namespace {

// The names of the worlds do not follow the button order: each button shows its own key.
constexpr std::array<WorldButton, 7> kWorldButtons = {{
    {"Dunya1", 0, "Dunya1Adi", "dunyasec_dunya1", "Dunya1LevelText", keys::HangiLeveldeyizDunya1, ""},
    {"Dunya2", 1, "Dunya2Adi", "dunyasec_dunya3", "Dunya2LevelText", keys::HangiLeveldeyizDunya2, ""},
    {"Dunya3", 4, "Dunya3Adi", "dunyasec_dunya2", "Dunya3BestLevelText", "", "Dunya3BestLevelSkorText"},
    {"Dunya4", 3, "Dunya4Adi", "dunyasec_dunya5", "Dunya4LevelText", keys::HangiLeveldeyizDunya4, ""},
    {"Dunya5", 5, "Dunya5Adi", "dunyasec_dunya6", "Dunya5BestLevelText", "", "Dunya5BestLevelSkorText"},
    {"Dunya6", 6, "Dunya6Adi", "dunyasec_dunya4", "Dunya6BestLevelText", "", "Dunya6BestLevelSkorText"},
    {"Dunya7", -1, "", "", "", "", ""},
}};

// The number must fill the whole text: "7" gives 7, while "7a", " 7", "+7", the empty text and a
// value too large for int give nullopt. A leading minus is accepted.
std::optional<int> WholeNumber(std::string_view text) {
  int value = 0;
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size() || text.empty()) return std::nullopt;
  return value;
}

}  // namespace

std::span<const WorldButton> WorldButtons() { return kWorldButtons; }

const WorldButton* FindWorldButton(std::string_view button) {
  for (const WorldButton& w : kWorldButtons)
    if (w.button == button) return &w;
  return nullptr;
}

std::string ValueKey(const WorldButton& button) {
  if (button.hasLevels()) return std::string(button.progressKey);
  // World -1 has no value to show and gets an empty key.
  return button.world < 0 ? std::string() : keys::LevelKey(button.world, keys::Best);
}

std::string ProgressText(int unlocked) { return std::to_string(unlocked) + std::string(kProgressSuffix); }

LevelSlot LevelSlotState(int slot, int shown, int unlocked) {
  // Tested first, so a slot outside the buttons in use stays hidden even when its level is open:
  // with 10 shown and 25 unlocked, slot 12 is Hidden.
  if (slot >= shown) return LevelSlot::Hidden;
  return slot < unlocked ? LevelSlot::Unlocked : LevelSlot::Locked;
}

std::string LevelButtonName(int world, int level) { return std::to_string(world) + "|" + std::to_string(level); }

std::optional<LevelChoice> ParseLevelButtonName(std::string_view name) {
  size_t bar = name.find('|');
  // Exactly one bar is allowed: "kilitli" has none and "0|7|1" has two.
  if (bar == std::string_view::npos || name.find('|', bar + 1) != std::string_view::npos) return std::nullopt;
  auto world = WholeNumber(name.substr(0, bar));
  auto level = WholeNumber(name.substr(bar + 1));
  if (!world || !level) return std::nullopt;
  return LevelChoice{*world, *level};
}

}  // namespace yokus
