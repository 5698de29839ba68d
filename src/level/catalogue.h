#pragma once
// The built-in levels: the stored descriptions of worlds 0, 1, 2 and 4 and the menus'
// background road, with the builder arguments of each call.
#include <string>
#include <utility>
#include <vector>

namespace yokus {

struct StoredRoad {
  std::string text;
  bool tersmi;
  float altuzunluk;
  float fizikcizgifarki;
  std::string yolnesneadi;
};

// The LevelOlustur calls of that level, in order; empty when there is none.
const std::vector<StoredRoad>& StoredRoads(int world, int level);
// Every stored (world, level), including (-1, -1) for the background road, in order.
std::vector<std::pair<int, int>> StoredLevelIds();

}  // namespace yokus
