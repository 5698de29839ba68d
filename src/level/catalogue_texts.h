#pragma once
// The stored level descriptions, one table per world file. Only the catalogue reads these; the
// rest of the game asks for StoredRoads (catalogue.h).
#include <string_view>
#include <vector>

namespace yokus::catalogue {

// Element i holds the descriptions of level i + 1, in the order LevelOlustur builds them.
using WorldTexts = std::vector<std::vector<std::string_view>>;

std::string_view BackgroundRoad();
const WorldTexts& World0Levels();
const WorldTexts& World1Levels();
const WorldTexts& World2Levels();
const WorldTexts& World4Levels();

}  // namespace yokus::catalogue
