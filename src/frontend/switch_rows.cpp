#include "frontend/switch_rows.h"

namespace yokus {

namespace {
constexpr Color kOnAtOpen = Rgb8(255, 0, 0);
constexpr Color kOnAfterToggle = Rgb8(199, 10, 12);
constexpr Color kOff = Rgb8(123, 179, 70);
}  // namespace

SwitchRowLook LookOfSwitchRow(AudioSwitch which, bool on, bool toggled) {
  Color colour = !on ? kOff : toggled ? kOnAfterToggle : kOnAtOpen;
  if (which == AudioSwitch::Music)
    return on ? SwitchRowLook{colour, "ayarlar_muzikkapat", "ayarlar_muziklabelacik", "Ui/music_on"}
              : SwitchRowLook{colour, "ayarlar_muzikac", "ayarlar_muziklabelkapali", "Ui/music_off"};
  return on ? SwitchRowLook{colour, "ayarlar_seskapat", "ayarlar_seslabelacik", "Ui/sound_on"}
            : SwitchRowLook{colour, "ayarlar_sesac", "ayarlar_seslabelkapali", "Ui/sound_off"};
}

SwitchRowNames NamesOfSwitchRow(AudioSwitch which) {
  if (which == AudioSwitch::Music) return {"MuzikButon", "MuzikText", "MuzikLabel", "MuzikIcon"};
  return {"SesButon", "SesText", "SesLabel", "SesIcon"};
}

}  // namespace yokus
