#pragma once
// The per-world set-up of the gameplay HUD: which HUD groups and decoration a world shows.
#include <array>
#include <optional>

namespace yokus {

enum class HudGroup {
  MalzemeIcon,
  MesafeIcon,
  HedefIcon,
  SkorIcon,
  SkorIcon5,
  CanIcon,
  MalzemeBorusu,
  TekerOlustur,
  TekerOlusturSabit,
  LevelIcon,
  Count
};

enum class Shown { On, Off, AsScene };

struct WorldSetup {
  std::array<Shown, static_cast<int>(HudGroup::Count)> groups;
  int decoration = -1;  // index of D0 … D5, -1 for none
  bool firstHudRefresh = false;
  bool fixedCamera = false;
  bool trailerText = false;
};

// The HUD row of a world; nullopt for worlds that set up no HUD (2, the menus, the editor).
std::optional<WorldSetup> WorldSetupFor(int world);

}  // namespace yokus
