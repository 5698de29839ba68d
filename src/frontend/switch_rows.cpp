/*
 * Maps a settings switch and its state to the colour, text keys, icon and object names of its row.
 * Nothing is stored here, so the caller passes the state in and applies the result.
 */
#include "frontend/switch_rows.h"

namespace yokus {

namespace {
constexpr Color kOnAtOpen = Rgb8(255, 0, 0);
constexpr Color kOnAfterToggle = Rgb8(199, 10, 12);
constexpr Color kOff = Rgb8(123, 179, 70);
}  // namespace

SwitchRowLook LookOfSwitchRow(SettingSwitch which, bool on, bool toggled) {
  // `toggled` matters only while the switch is on; an off row gets kOff either way.
  Color colour = !on ? kOff : toggled ? kOnAfterToggle : kOnAtOpen;
  // The two keys cross over: a row that is on pairs the "kapat" button text with the "acik" label.
  if (which == SettingSwitch::Music)
    return on ? SwitchRowLook{colour, "ayarlar_muzikkapat", "ayarlar_muziklabelacik", "Ui/music_on"}
              : SwitchRowLook{colour, "ayarlar_muzikac", "ayarlar_muziklabelkapali", "Ui/music_off"};
  if (which == SettingSwitch::Ghost)
    return on ? SwitchRowLook{colour, "ayarlar_hayaletkapat", "ayarlar_hayaletlabelacik", "Ui/ghost_on"}
              : SwitchRowLook{colour, "ayarlar_hayaletac", "ayarlar_hayaletlabelkapali", "Ui/ghost_off"};
  // Sound is the remaining case, so a switch added to the enum needs its own test above or it
  // would look like sound.
  return on ? SwitchRowLook{colour, "ayarlar_seskapat", "ayarlar_seslabelacik", "Ui/sound_on"}
            : SwitchRowLook{colour, "ayarlar_sesac", "ayarlar_seslabelkapali", "Ui/sound_off"};
}

SwitchRowNames NamesOfSwitchRow(SettingSwitch which) {
  if (which == SettingSwitch::Music) return {"MuzikButon", "MuzikText", "MuzikLabel", "MuzikIcon"};
  if (which == SettingSwitch::Ghost) return {"HayaletButon", "HayaletButonText", "HayaletLabel", "HayaletIcon"};
  return {"SesButon", "SesText", "SesLabel", "SesIcon"};
}

}  // namespace yokus
