#include "level/level_catalogue_command.h"

#include <ostream>

#include "level/catalogue.h"
#include "level/level_summary.h"
#include "level/road_profile.h"

namespace yokus {

int RunCatalogueCommand(std::ostream& out) {
  int status = 0;
  for (const auto& [world, level] : StoredLevelIds()) {
    // The roads of one level are built in a row, as the game does, so the running height and
    // the block count carry over from one to the next.
    RoadProfileState state;
    int blocks = 0;
    int segments = 0;
    int props = 0;
    std::optional<Vec2> finish;
    std::optional<XRange> roadX;
    std::optional<LevelError> error;
    for (const StoredRoad& road : StoredRoads(world, level)) {
      const LevelBuild build = GenerateRoadProfile(road.text, state);
      for (const BuiltBlock& block : build.blocks) {
        ++blocks;
        segments += block.segmentCount;
        props += static_cast<int>(block.props.size());
        roadX = Merge(roadX, RangeOfX(block.raw));
      }
      if (build.finishMarker) finish = build.finishMarker;
      if (build.error) {
        error = build.error;
        break;
      }
    }
    out << "world " << world << " level " << level << ": ";
    if (error) {
      out << "error: " << error->message << '\n';
      status = 1;
      continue;
    }
    out << "blocks " << blocks << ", segments " << segments << ", props " << props << ", finish "
        << (finish ? FormatPoint(*finish) : std::string("none")) << ", road x " << FormatRange(roadX) << '\n';
  }
  return status;
}

}  // namespace yokus
