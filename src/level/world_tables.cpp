/*
 * Holds the fixed settings of the worlds and answers lookups by world, level, call or cargo type.
 * Small settings are compile-time constants, while the pattern levels hold vectors and are created
 * on first use, then kept for the rest of the program. A lookup without an entry returns an empty
 * value, a null pointer or 0, so callers must test the result before using it.
 */
#include "level/world_tables.h"

#include <array>

namespace yokus {
namespace {

// Same text as kRoadPhysicsPieceName in surface_mesh.h; changing only one of them makes the names
// differ.
constexpr std::string_view kRoadPiece = "MeshPieceFizikyakup";

constexpr RoadBuildArgs kWorld0Args{false, 50, 1.34f, kRoadPiece};
constexpr RoadBuildArgs kObstacleWorldArgs{false, 50, 1.25f, kRoadPiece};
// The ring of world 0 level 22: thin ground, and the upper half drawn upside down with its own
// physics piece name.
constexpr RoadBuildArgs kLowerArcStripArgs{false, 5, 1.34f, kRoadPiece};
// Only this strip sets tersmi and carries another piece name; its depth of 5 and line distance of
// 1.34 equal those of the lower strip.
constexpr RoadBuildArgs kUpperArcStripArgs{true, 5, 1.34f, "UstFizikTekerPatlama"};

// The position in the list is the cargo type, so inserting an icon in the middle renumbers those
// behind it. Types 0 and 1 share one icon.
constexpr std::array<std::string_view, 9> kCargoIcons = {
    "kutu",           "kutu",          "Meyveler/kabak",    "Meyveler/karpuz", "Meyveler/kabak1", "Meyveler/kabak2",
    "Meyveler/armut", "Meyveler/kivi", "Meyveler/portakal",
};

// Row order is the level number, starting at level 1. Each row gives _hedef, _yoluzunlugu,
// _malzemetipi, _malzemesayisi and then the entries, whose limits must not fall. In level 2
// \"duzyol\" holds while x is below 20 and \"desen\" from there up to 400. A row may have at most
// kPatternTableSize entries.
const std::vector<PatternLevel>& CargoLevels() {
  static const std::vector<PatternLevel> levels = {
      {1, 200, 0, 5, {{"duzyol", 200}}},
      {3, 400, 0, 5, {{"duzyol", 20}, {"desen", 400}}},
      {1, 600, 1, 1, {{"duzyol", 20}, {"desen2", 400}, {"desen", 600}}},
      {5, 800, 2, 7, {{"duzyol", 20}, {"desen", 600}, {"duzyol", 800}}},
      {4,
       1000,
       3,
       10,
       {{"duzyol", 20}, {"desen5", 800}, {"desen3", 1000}, {"0", 50000}, {"0", 50000}, {"0", 50000}, {"0", 50000}}},
      {5, 1200, 4, 10, {{"duzyol", 20}, {"desen6", 1000}, {"duzyol", 1200}}},
      {5, 1400, 5, 7, {{"duzyol", 20}, {"desen4", 1000}, {"duzyol", 1400}}},
      {10, 1500, 6, 20, {{"duzyol", 20}, {"desen2", 100}, {"desen8", 1300}, {"duzyol", 1500}}},
      {13, 1600, 7, 20, {{"duzyol", 20}, {"desen9", 1400}, {"duzyol", 1600}}},
      {15, 1800, 8, 25, {{"duzyol", 20}, {"desen10", 1600}, {"duzyol", 1800}}},
      {6, 2000, 0, 10, {{"duzyol", 20}, {"desen11", 1800}, {"duzyol", 2000}}},
      {5, 2200, 2, 12, {{"duzyol", 20}, {"desen12", 2000}, {"duzyol", 2200}}},
      {5, 2400, 3, 6, {{"duzyol", 20}, {"desen13", 2200}, {"duzyol", 2400}}},
      {12, 2600, 8, 25, {{"duzyol", 20}, {"desen14", 2400}, {"duzyol", 2600}}},
      {14, 2800, 7, 30, {{"duzyol", 20}, {"desen15", 2600}, {"duzyol", 2800}}},
      {4, 3000, 3, 12, {{"duzyol", 20}, {"desen16", 2800}, {"duzyol", 3000}}},
      {4, 3200, 5, 12, {{"duzyol", 20}, {"desen17", 3000}, {"duzyol", 3200}}},
      {10, 3400, 6, 25, {{"duzyol", 20}, {"desen18", 3200}, {"duzyol", 3400}}},
      {12, 3600, 7, 30, {{"duzyol", 20}, {"desen19", 3400}, {"duzyol", 3600}}},
      {4, 3800, 0, 12, {{"duzyol", 20}, {"desen20", 3600}, {"duzyol", 3800}}},
      {4, 4000, 4, 15, {{"duzyol", 20}, {"desen21", 3800}, {"duzyol", 4000}}},
      {4, 4200, 5, 12, {{"duzyol", 20}, {"desen22", 4000}, {"duzyol", 4200}}},
      {2, 4400, 7, 30, {{"duzyol", 20}, {"desen23", 4200}, {"duzyol", 4400}}},
      {3, 4600, 8, 30, {{"duzyol", 20}, {"desen24", 4400}, {"duzyol", 4600}}},
  };
  return levels;
}

// The road length lies 200 beyond the last limit. At x = 2000 the entry in use is \"desen14\",
// since 2000 is past 1000 and below 3000.
const PatternLevel& WheelRainLevel() {
  static const PatternLevel level = {
      1,
      1000200,
      0,
      5,
      {{"duzyol", 200}, {"desen21", 1000}, {"desen14", 3000}, {"desen15", 5000}, {"desen22", 1000000}}};
  return level;
}

}  // namespace

int LevelCountOfWorld(int world) {
  switch (world) {
    case 0:
    case 1:
    // For world 3 this number must match the rows of CargoLevels; PatternLevelOf takes its own
    // limit from the table, not from here.
    case 3: return 24;
    case 2: return 10;
    case 4:
    case 5:
    case 6: return 1;
    default: return 0;
  }
}

WorldMaterials MaterialsOfWorld(int world) {
  switch (world) {
    case 1: return {"Material/t1", "Material/tl1"};
    case 2: return {"Material/t2", "Material/tl2"};
    case 3: return {"Material/t2", "Material/KarZemin"};
    case 4: return {"Material/t1", "Material/tllevel2"};
    case 5: return {"Material/t5", "Material/tl2"};
    // Both optionals are empty here, which means that the scene's materials stay.
    default: return {};
  }
}

std::optional<RoadBuildArgs> RoadBuildArgsOf(int world, int level, int call) {
  switch (world) {
    case -1: return kWorld0Args;
    case 0:
      if (level == 22 && call == 1) return kLowerArcStripArgs;
      if (level == 22 && call == 2) return kUpperArcStripArgs;
      // Covers call 0 of level 22 and any call beyond 2 as well. Neither level nor call is checked
      // for range, so an unknown level also gets these arguments.
      return kWorld0Args;
    case 1:
    case 2:
    case 4: return kObstacleWorldArgs;
    default: return std::nullopt;
  }
}

std::optional<std::string_view> CargoIconPath(int malzemetipi) {
  // The size is cast to int so that the comparison stays signed; the negative test is needed
  // because the value is used directly as an index.
  if (malzemetipi < 0 || malzemetipi >= static_cast<int>(kCargoIcons.size())) return std::nullopt;
  return kCargoIcons[malzemetipi];
}

const PatternLevel* PatternLevelOf(int world, int level) {
  // Levels count from 1 and rows from 0, so level 24 reads row 23. The pointer leads into the
  // static table: it stays valid until the program ends and the caller must not delete it.
  if (world == 3 && level >= 1 && level <= static_cast<int>(CargoLevels().size())) return &CargoLevels()[level - 1];
  if (world == 5 && level == 1) return &WheelRainLevel();
  return nullptr;
}

}  // namespace yokus
