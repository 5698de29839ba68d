#pragma once
// What each world sets up before its road is built: ground materials, the arguments of the
// stored roads' LevelOlustur calls, and the cargo and pattern-road settings of worlds 3 and 5.
// Plain tables; LevelSec applies them to the play controller.
#include <optional>
#include <string_view>
#include <vector>

namespace yokus {

// Levels of a world: 24 in worlds 0, 1 and 3, 10 in world 2, one in worlds 4, 5 and 6, none
// elsewhere. A level outside 1..count builds nothing.
int LevelCountOfWorld(int world);

// Resource paths of `zeminmetaryeli` and `zeminaltimetaryeli`; an empty optional keeps the
// material the scene gave the play controller.
struct WorldMaterials {
  std::optional<std::string_view> zeminmetaryeli;
  std::optional<std::string_view> zeminaltimetaryeli;
};
// Worlds 1 to 5 change both materials; -1, 0, 6 and every other world keep them.
WorldMaterials MaterialsOfWorld(int world);

// LevelOlustur arguments after the description; the angle is always 0.
struct RoadBuildArgs {
  bool tersmi = false;
  float altuzunluk = 50;
  float fizikcizgifarki = 1.34f;
  std::string_view yolnesneadi;
};
// For call `call` (from 0) of a stored level: worlds -1 and 0 build with a collision line 1.34
// above the road, worlds 1, 2 and 4 with 1.25; world 0 level 22 builds two more strips, a shallow
// lower arc and an upside-down upper arc. Empty for worlds without stored descriptions.
std::optional<RoadBuildArgs> RoadBuildArgsOf(int world, int level, int call);

// Sprite path of the cargo icon for `_malzemetipi` 0..8; empty above 8 (no sprite).
std::optional<std::string_view> CargoIconPath(int malzemetipi);

// One entry of the pattern table: `_desen`[i] is used while the car's x is below `_mesafe`[i].
struct PatternEntry {
  std::string_view desen;
  int mesafe = 0;
};

// Both pattern arrays of the play controller hold this many entries; a level fills the first few.
inline constexpr int kPatternTableSize = 15;

// Settings of a pattern-road level. `_gmalzemesayisi` takes the value of `_malzemesayisi` and
// `_malzemesayisisabit` is 0 in every level.
struct PatternLevel {
  int _hedef = 0;
  float _yoluzunlugu = 0;
  int _malzemetipi = 0;
  int _malzemesayisi = 0;
  std::vector<PatternEntry> entries;  // from entry 0 on
};

// World 3 levels 1..24 and world 5 level 1; nullptr for any other level.
const PatternLevel* PatternLevelOf(int world, int level);

}  // namespace yokus
