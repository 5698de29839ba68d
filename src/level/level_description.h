#pragma once
// The records of a level description and the reader that extracts them from the text.
//
// Layout: "Baslangic" x,y,z "Baslangic", then road blocks separated by "#", each with its
// segments (separated by ",") between two "Yol" markers and an optional start triple of its
// own, then "Bitis" x,y,z "Bitis". A segment is up to nine "|"-separated fields.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/math.h"

namespace yokus {

// Upper bound on the points one block may produce; a typo in a step must not freeze the game.
inline constexpr int kMaxPointsPerBlock = 1'000'000;
// And on the whole description, whose blocks would otherwise multiply the block bound: a few
// kilobytes of text must not ask for gigabytes of road.
inline constexpr int kMaxPointsPerLevel = 2'000'000;
// Every point, prop and marker a description places lies within this distance of the origin
// on both axes: much further out, floats are too coarse for the physics (a short ray rounds
// to no length, contacts turn into NaN).
inline constexpr float kMaxLevelCoordinate = 1'000'000;
// Arc offsets advance by 0.5 in single precision, which stays exact only up to this size.
inline constexpr int kMaxArcOffset = 1 << 22;

// Counts a description may ask for. The stored levels hold a few kB, at most 5 blocks, 21
// segments and 9 props; these bounds lie far above that and keep the largest level quick to
// build and its physics within Box2D's reach even with every box stacked in one place (each
// stacked pair is a contact, so the cost of a heap grows with the square of its boxes).
inline constexpr std::size_t kMaxDescriptionBytes = 4u << 20;
inline constexpr int kMaxBlocksPerLevel = 20'000;
inline constexpr int kMaxSegmentsPerLevel = 200'000;
inline constexpr int kMaxPropsPerBlock = 100;
// Boxes, chains and bridges (a chain or a bridge is one prop of up to 13 bodies).
inline constexpr int kMaxBoxesPerLevel = 200;
// Parked cars, each a body with two wheels on joints.
inline constexpr int kMaxCarsPerLevel = 50;

// Splits at every occurrence of `separator`; n occurrences give n + 1 pieces.
std::vector<std::string_view> SplitText(std::string_view text, std::string_view separator);

// The text between the first two occurrences of `deger` (everything after it if it occurs
// once, empty if never). Every marker of the description is read through this.
std::string AralikGetir(std::string_view yol, std::string_view deger);

enum class SegmentKind {
  Flat,                  // "yukseklikbos" and every text not listed here: height unchanged
  Yukaricukur,           // h += t*t / s
  Yukariartanyukseklik,  // h += t*t / (-s)
  Asagicukur,            // h -= T*T / s, T = 50 - t
  Sabityukseklik,        // h = p
  Bes,                   // "5": h -= sqrt(10 - t*t)
  Sinx,                  // h += sin(x)
  Sincarpiycarpiegim,    // h += s * sin(p * x)
  Sinformul2,            // h += a2 * sin(ph + f2 * x) + s * sin(ph + p * x)
  Cemberustten,          // lower half circle
  Cemberalttan,          // upper half circle
  Kutu,                  // "sabityataykutu" and "kutuolustur": box prop
  Araba,                 // "arabaolustur": parked car prop
};

SegmentKind ClassifySegmentKind(std::string_view kind);
bool IsArcKind(SegmentKind kind);
bool IsPropKind(SegmentKind kind);
// Neither arc nor prop: the segment emits points along x and moves the running height.
bool IsPathKind(SegmentKind kind);

// Field 2 of the arc kinds: "R2*from*to".
struct ArcSpec {
  float r2 = 0;
  int from = 0;
  int to = 0;
};

struct RoadSegment {
  std::vector<std::string> fields;  // the texts read, up to the first empty field, at most 9
  float x0 = 0;                     // field 0: start x, arc centre x, prop x
  float x1 = 0;                     // field 1: end x (exclusive), arc centre y, prop y
  float step = 2.0f;                // field 2 when it is a number
  std::string arcSpecText;          // field 2 as text, whatever the kind
  std::string kindText;             // field 3
  SegmentKind kind = SegmentKind::Flat;
  float p = 0;   // field 4, unless it holds "bitisyuksekliksabitdegil"
  float s = 0;   // field 5: divisor of the hollow kinds, amplitude of the sine kinds
  float f2 = 0;  // field 6
  float a2 = 0;  // field 7
  float ph = 0;  // field 8
  ArcSpec arc;   // parsed arcSpecText, for the arc kinds
  // Path segments: the points the x loop produces; arc segments: the offsets tried.
  int pointCount = 0;
  // False only for the segment at which reading stopped, when its kind had already taken
  // effect (a prop placed, arc points made) before a later field failed.
  bool complete = true;
};

// Prop type: field 2 truncated toward zero and reduced to one byte.
std::uint8_t PropType(const RoadSegment& segment);

struct RoadBlock {
  std::optional<Vec2> start;  // x and y of the block's start triple
  std::vector<RoadSegment> segments;
};

struct LevelDescription {
  std::vector<RoadBlock> blocks;
  std::optional<Vec2> finish;  // x and y of the finish triple
};

// Where reading or building stopped, counted from 1; 0 where a count does not apply (the
// finish triple has no block, a start triple no segment).
struct LevelError {
  int block = 0;
  int segment = 0;
  int field = 0;
  std::string message;  // e.g. block 2, segment 3, field 1: "abc" is not a number
};

struct LevelReadResult {
  // Everything read before the error. When the error lies inside block n, blocks holds n
  // entries and the last one is the block being read: its start triple if that was read,
  // its complete segments, and the failing segment (complete = false) if its kind had
  // already taken effect.
  LevelDescription description;
  std::optional<LevelError> error;
};

// Reads the records and checks the value limits that keep point generation finite: a
// positive step, a non-zero divisor, at most four points in a "5" segment, a well-formed arc
// specification, at most kMaxPointsPerBlock points per block and kMaxPointsPerLevel in all,
// and the counts above (text length, blocks, segments, props per block, boxes, cars).
LevelReadResult ReadLevelDescription(std::string_view text);

}  // namespace yokus
