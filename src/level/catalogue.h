#pragma once
// The built-in levels: the stored descriptions of worlds 0, 1, 2 and 4 and the menus'
// background road, with the builder arguments of each call.
#include <string>
#include <utility>
#include <vector>

namespace yokus {

// One LevelOlustur call; the angle is always 0.
struct StoredRoad {
  std::string text;
  bool tersmi = false;
  float altuzunluk = 50;
  float fizikcizgifarki = 1.34f;
  std::string yolnesneadi;
};

// The LevelOlustur calls of that level, in order; empty when there is none. World -1, level -1
// is the background road; worlds 3, 5 and 6 build their roads without stored descriptions.
const std::vector<StoredRoad>& StoredRoads(int world, int level);
// Every stored (world, level), including (-1, -1) for the background road, in order.
std::vector<std::pair<int, int>> StoredLevelIds();

}  // namespace yokus
