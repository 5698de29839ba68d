#pragma once
// How the on/off rows of the settings panel (music, sound, the ghost car) look in each state:
// the button's colour, the action written on the button and the state label beside it.
#include <string_view>

#include "platform/core/resources.h"

namespace yokus {

enum class SettingSwitch { Music, Sound, Ghost };

// A colour from 8-bit red, green and blue, fully opaque.
constexpr Color Rgb8(int r, int g, int b) { return {r / 255.0f, g / 255.0f, b / 255.0f, 1}; }

struct SwitchRowLook {
  Color buttonColour;
  std::string_view buttonTextKey;
  std::string_view labelKey;
  std::string_view icon;  // picture beside the label
};

// `toggled`: the row is shown after a press of its button rather than when the panel opens;
// a row that is on is then a darker red.
SwitchRowLook LookOfSwitchRow(SettingSwitch which, bool on, bool toggled);

// The object names of a row: "MuzikButon", "MuzikText", "MuzikLabel" and the sound and
// ghost ones.
struct SwitchRowNames {
  std::string_view button, text, label, icon;
};
SwitchRowNames NamesOfSwitchRow(SettingSwitch which);

}  // namespace yokus
