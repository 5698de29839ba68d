/*
 * Turns the records of a level description into blocks of road points and props, carrying the
 * running height and the block number in a state that the caller owns. For each block, the
 * segments add raw points or props in text order, and new points outside the playing area are
 * taken back. A block that finishes is thinned, stored and counted; the first error ends the build
 * and leaves its block aside as unfinished. The finish marker is set last, and only when no error
 * came up.
 */
#include "level/road_profile.h"

#include <cmath>

#include "level/level_number.h"
#include "level/level_summary.h"
#include "level/segment_points.h"
#include "platform/core/quoted_input.h"

namespace yokus {
namespace {

constexpr float kThinHeight = 0.2f;
constexpr float kThinX = 3.0f;

// The bound itself still counts as inside. A NaN coordinate fails the comparison, so it counts as
// outside.
bool InPlayingArea(Vec2 p) { return std::fabs(p.x) <= kMaxLevelCoordinate && std::fabs(p.y) <= kMaxLevelCoordinate; }

std::string OutsidePlayingArea(Vec2 p) {
  const std::string bound = std::to_string(static_cast<int>(kMaxLevelCoordinate));
  return FormatPoint(p) + " lies outside the playing area (x and y between -" + bound + " and " + bound + ")";
}

std::string SegmentWhere(int blockNo, int segmentNo) {
  return "block " + std::to_string(blockNo) + ", segment " + std::to_string(segmentNo) + ": ";
}

// The first point made since `first` that lies outside the playing area; those points are
// taken back.
std::optional<Vec2> TakeBackIfOutside(std::vector<Vec3>& raw, std::size_t first) {
  // One point outside removes the whole segment's points, even those before it that lay inside;
  // points of earlier segments stay because they sit below `first`.
  for (std::size_t i = first; i < raw.size(); ++i) {
    if (!InPlayingArea(raw[i].xy())) {
      const Vec2 outside = raw[i].xy();
      raw.resize(first);
      return outside;
    }
  }
  return std::nullopt;
}

PlacedProp MakeProp(const RoadSegment& segment, int segmentNo) {
  PlacedProp prop;
  prop.kind = segment.kind == SegmentKind::Araba ? PropKind::Araba : PropKind::Kutu;
  prop.kututipi = PropType(segment);
  // For a prop segment x0 and x1 are not a range: they hold the x and the y of the place.
  prop.kutukonumu = {segment.x0, segment.x1, 0};
  prop.segment = segmentNo;
  return prop;
}

// Reads one block's records into `built`; returns the error that stops the build, if any.
std::optional<LevelError> BuildBlock(const RoadBlock& block, int blockNo, RoadProfileState& state, LevelBuild& build,
                                     BuiltBlock& built) {
  built.number = state.saygenelparca;
  built.start = block.start;
  built.segmentCount = static_cast<int>(block.segments.size());
  if (block.start) {
    if (!InPlayingArea(*block.start)) {
      return LevelError{blockNo, 0, 0,
                        "block " + std::to_string(blockNo) + ", start triple: " + OutsidePlayingArea(*block.start)};
    }
    // Only a block built while the counter is still 0 sets the marker. The start triple of a later
    // block still moves the running height on the next line.
    if (state.saygenelparca == 0) build.startMarker = block.start;
    state.yolyuksekligi = block.start->y;
  }
  for (std::size_t i = 0; i < block.segments.size(); ++i) {
    const RoadSegment& segment = block.segments[i];
    const int segmentNo = static_cast<int>(i) + 1;
    const std::size_t first = built.raw.size();
    // Saved because AppendPathPoints moves the running height on before its points are checked
    // against the playing area.
    const float heightBefore = state.yolyuksekligi;
    if (IsPropKind(segment.kind)) {
      const PlacedProp prop = MakeProp(segment, segmentNo);
      if (!InPlayingArea(prop.kutukonumu.xy())) {
        return LevelError{blockNo, segmentNo, 0,
                          SegmentWhere(blockNo, segmentNo) + "the " + (prop.kind == PropKind::Araba ? "car" : "box") +
                              " at " + OutsidePlayingArea(prop.kutukonumu.xy())};
      }
      built.props.push_back(prop);
    } else if (IsArcKind(segment.kind)) {
      AppendArcPoints(segment, built.raw);
    } else if (segment.complete) {
      // A path segment that is not complete adds no points and leaves the height alone, but it
      // still counts in the segment numbers.
      if (const std::optional<float> badX = AppendPathPoints(segment, state.yolyuksekligi, built.raw)) {
        return LevelError{blockNo, segmentNo, 0,
                          "block " + std::to_string(blockNo) + ", segment " + std::to_string(segmentNo) +
                              ": the height of " + QuoteInput(segment.kindText) +
                              " is no longer a finite number at x = " + FormatShortest(*badX)};
      }
    }
    if (const std::optional<Vec2> outside = TakeBackIfOutside(built.raw, first)) {
      // The points are gone again, so the height must return to the value it had before this
      // segment; otherwise the next build would continue from a point that does not exist.
      state.yolyuksekligi = heightBefore;
      return LevelError{blockNo, segmentNo, 0,
                        SegmentWhere(blockNo, segmentNo) + "the road point " + OutsidePlayingArea(*outside)};
    }
  }
  return std::nullopt;
}

}  // namespace

std::string BlockObjectName(int saygenelparca) { return "AnaParca" + std::to_string(saygenelparca); }

std::vector<Vec3> ThinRoadPoints(const std::vector<Vec3>& raw) {
  std::vector<Vec3> kept;
  float lastY = -1000.0f;
  float lastX = 0.0f;
  for (const Vec3& p : raw) {
    // Both distances are measured from the last kept point, not from the previous raw one, so
    // small steps add up. On a flat road with points at x = 0, 1, 2, 3, 4 the first is kept, 1 to
    // 3 are dropped (3 is not more than 3.0) and 4 is kept.
    if (std::fabs(lastY - p.y) > kThinHeight || std::fabs(lastX - p.x) > kThinX) {
      kept.push_back({p.x, p.y, 0});
      lastY = p.y;
      lastX = p.x;
    }
  }
  return kept;
}

LevelBuild GenerateRoadProfile(std::string_view description, RoadProfileState& state) {
  return GenerateRoadProfile(ReadLevelDescription(description), state);
}

LevelBuild GenerateRoadProfile(const LevelReadResult& read, RoadProfileState& state) {
  LevelBuild build;
  const std::vector<RoadBlock>& blocks = read.description.blocks;
  for (std::size_t i = 0; i < blocks.size(); ++i) {
    const int blockNo = static_cast<int>(i) + 1;
    BuiltBlock built;
    std::optional<LevelError> error = BuildBlock(blocks[i], blockNo, state, build, built);
    // The reader's error is taken up only after the records read for that block are built, so an
    // error found while building them comes first.
    if (!error && read.error && read.error->block == blockNo) error = read.error;
    if (error) {
      // The counter is not raised on this path, so the next build with the same state gives this
      // block's number out again.
      build.unfinished = std::move(built);
      build.error = std::move(error);
      return build;
    }
    built.kept = ThinRoadPoints(built.raw);
    build.blocks.push_back(std::move(built));
    ++state.saygenelparca;
  }
  // Reached when no block in the loop matched the reader's error; all blocks then stay completed
  // and the error is still reported.
  build.error = read.error;
  const std::optional<Vec2>& finish = read.description.finish;
  if (!build.error && finish && !InPlayingArea(*finish)) {
    build.error = LevelError{0, 0, 0, "finish triple: " + OutsidePlayingArea(*finish)};
  }
  if (!build.error) build.finishMarker = finish;
  return build;
}

}  // namespace yokus
