/*
 * Pairs each stored level text with its builder arguments and serves the result by world and
 * level. The first lookup builds one map from the world tables, and later lookups share it
 * unchanged.
 */
#include "level/catalogue.h"

#include <map>

#include "level/catalogue_texts.h"
#include "level/world_tables.h"

namespace yokus {
namespace {

using Catalogue = std::map<std::pair<int, int>, std::vector<StoredRoad>>;

void AddLevel(Catalogue& catalogue, int world, int level, const std::vector<std::string_view>& texts) {
  std::vector<StoredRoad>& calls = catalogue[{world, level}];
  for (std::size_t call = 0; call < texts.size(); ++call) {
    // Every text needs matching arguments here, as the result is dereferenced at once.
    const RoadBuildArgs args = *RoadBuildArgsOf(world, level, static_cast<int>(call));
    calls.push_back(
        {std::string(texts[call]), args.tersmi, args.altuzunluk, args.fizikcizgifarki, std::string(args.yolnesneadi)});
  }
}

void AddWorld(Catalogue& catalogue, int world, const catalogue::WorldTexts& levels) {
  // Levels count from 1: element 21 of world 0 becomes level 22, and its three texts become calls
  // 0 to 2.
  for (std::size_t i = 0; i < levels.size(); ++i) AddLevel(catalogue, world, static_cast<int>(i) + 1, levels[i]);
}

const Catalogue& TheCatalogue() {
  static const Catalogue catalogue = [] {
    Catalogue c;
    AddLevel(c, -1, -1, {catalogue::BackgroundRoad()});
    AddWorld(c, 0, catalogue::World0Levels());
    AddWorld(c, 1, catalogue::World1Levels());
    AddWorld(c, 2, catalogue::World2Levels());
    AddWorld(c, 4, catalogue::World4Levels());
    return c;
  }();
  return catalogue;
}

}  // namespace

const std::vector<StoredRoad>& StoredRoads(int world, int level) {
  // Static, so the reference returned for an unknown level outlives the call.
  static const std::vector<StoredRoad> kNone;
  const Catalogue& catalogue = TheCatalogue();
  const auto found = catalogue.find({world, level});
  return found == catalogue.end() ? kNone : found->second;
}

std::vector<std::pair<int, int>> StoredLevelIds() {
  std::vector<std::pair<int, int>> ids;
  // The map's key order puts (-1, -1) first.
  for (const auto& [id, calls] : TheCatalogue()) ids.push_back(id);
  return ids;
}

}  // namespace yokus
