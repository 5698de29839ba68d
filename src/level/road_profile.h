#pragma once
// `LevelOlustur` without the scene: turns a level description into, per road block, the raw
// and the thinned road points, the props to place and the start and finish markers. The play
// controller replays the result onto scene objects:
//
//   for each block in blocks:          place block.props (in order), create the object
//                                      BlockObjectName(block.number), build its three
//                                      ground pieces from block.kept
//   if unfinished:                     place unfinished->props, nothing else
//   startMarker / finishMarker:        move "StartCollider" / "FinishCollider"
//
// Props are placed while the text is read, so a block's props come before its meshes, and the
// props of the block at which reading stopped are placed although that block gets no object.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "level/level_description.h"
#include "platform/core/math.h"

namespace yokus {

// The play controller's fields that survive from one build to the next.
struct RoadProfileState {
  float yolyuksekligi = 50.0f;  // running height; never reset by a build
  int saygenelparca = 0;        // blocks built so far in the scene
};

enum class PropKind {
  Kutu,   // "sabityataykutu", "kutuolustur": KutuOlustur(kututipi, kutukonumu, -1)
  Araba,  // "arabaolustur": ArabaOlustur(kututipi, kutukonumu)
};

struct PlacedProp {
  PropKind kind = PropKind::Kutu;
  std::uint8_t kututipi = 0;
  Vec3 kutukonumu;
  int segment = 0;  // the segment of the block that placed it, counted from 1
};

struct BuiltBlock {
  int number = 0;  // the value of saygenelparca while the block was built
  std::optional<Vec2> start;
  int segmentCount = 0;
  std::vector<Vec3> raw;   // every path and arc point, in text order
  std::vector<Vec3> kept;  // the thinned list handed to the ground builders
  std::vector<PlacedProp> props;
};

struct LevelBuild {
  std::vector<BuiltBlock> blocks;  // completed blocks, in text order
  // The block being read when an error stopped the build: its props are placed, it gets no
  // object, no meshes and no block number of its own (kept stays empty).
  std::optional<BuiltBlock> unfinished;
  std::optional<Vec2> startMarker;   // set by the first block's start triple when none was built before
  std::optional<Vec2> finishMarker;  // the finish triple, unless the build stopped early
  std::optional<LevelError> error;
};

// "AnaParca" followed by the block number in decimal.
std::string BlockObjectName(int saygenelparca);

// Keeps a point when its height differs from the last kept one by more than 0.2 or its x by
// more than 3.0 (lastY starts at -1000, lastX at 0, so the first point is always kept).
std::vector<Vec3> ThinRoadPoints(const std::vector<Vec3>& raw);

// Builds from `description`, continuing `state`: the running height carries over from the previous
// build, completed blocks raise saygenelparca. On an error, everything before it stays built
// and `state` holds what that part left.
LevelBuild GenerateRoadProfile(std::string_view description, RoadProfileState& state);

// The same for records already read (the error of the read, if any, ends the build there).
LevelBuild GenerateRoadProfile(const LevelReadResult& read, RoadProfileState& state);

}  // namespace yokus
