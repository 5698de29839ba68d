/*
 * Picks a world's HUD groups, decoration and flags from its number. Every group starts Off and
 * LevelIcon AsScene; the switch then changes what differs, so worlds 5 and 6 keep LevelIcon as the
 * scene has it.
 */
#include "play/world_setup.h"

namespace yokus {

std::optional<WorldSetup> WorldSetupFor(int w) {
  // Must list the same worlds as the switch below.
  if (w != 0 && w != 1 && w != 3 && w != 4 && w != 5 && w != 6) return std::nullopt;
  WorldSetup s;
  s.groups.fill(Shown::Off);
  // The enumerator's value is the array index.
  auto set = [&](HudGroup g, Shown v) { s.groups[static_cast<int>(g)] = v; };
  set(HudGroup::LevelIcon, Shown::AsScene);
  switch (w) {
    case 0:
    case 1:
      set(HudGroup::LevelIcon, Shown::On);
      s.decoration = w;
      break;
    case 3:
      for (HudGroup g : {HudGroup::MalzemeIcon, HudGroup::MesafeIcon, HudGroup::HedefIcon, HudGroup::MalzemeBorusu,
                         HudGroup::LevelIcon})
        set(g, Shown::On);
      // World 2 has no row, so from here on the decoration is the world's number less one.
      s.decoration = 2;
      s.trailerText = true;
      break;
    case 4:
      for (HudGroup g : {HudGroup::SkorIcon, HudGroup::CanIcon, HudGroup::TekerOlustur, HudGroup::TekerOlusturSabit})
        set(g, Shown::On);
      set(HudGroup::MalzemeBorusu, Shown::AsScene);
      set(HudGroup::LevelIcon, Shown::Off);
      s.decoration = 3;
      s.firstHudRefresh = true;
      s.fixedCamera = true;
      break;
    case 5:
      set(HudGroup::SkorIcon5, Shown::On);
      set(HudGroup::CanIcon, Shown::On);
      s.decoration = 4;
      s.firstHudRefresh = true;
      break;
    case 6:
      set(HudGroup::SkorIcon5, Shown::On);
      s.decoration = 5;
      break;
  }
  return s;
}

}  // namespace yokus
