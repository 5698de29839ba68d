#pragma once
// The pattern road of worlds 3 and 5 without the scene: the height formulas named by the
// level's pattern table, the choice of pattern by the car's position, the blend-in that ramps
// the road onto a new pattern, and the points of one generated piece.
#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/math.h"

namespace yokus {

// `_desen` / `_mesafe`: 15 entries each, of which the first kPatternEntriesUsed count.
using PatternNames = std::array<std::string, 15>;
using PatternBounds = std::array<int, 15>;
inline constexpr int kPatternEntriesUsed = 6;

inline constexpr int kPiecePointCount = 52;  // x = start, start + 2, ..., start + 102
inline constexpr float kPieceLength = 102.0f;
inline constexpr float kPieceXStep = 2.0f;
inline constexpr float kBlendStep = 0.05f;  // carried height moved per formula call
inline constexpr float kBlendCloseEnough = 0.3f;

// The play controller's fields that the generator reads and carries from piece to piece.
struct EndlessRoadState {
  float arabakonumx = 0;         // x of the car body, written by the step monitor
  float yolpozisyonsonx = 0;     // x where the next piece starts
  float yolpozisyonsony = 0;     // height carried from point to point and piece to piece
  bool birkezbirlestir = false;  // blend-in active
};

// Index of the pattern in use: the first of entries 0-5 whose bound is above the car's x, or
// 0 when the car is past all of them.
int PatternIndex(float arabakonumx, const PatternBounds& mesafe);

// a(x) of a pattern name, in single precision; an unknown or empty name gives sin(0.01 x).
float PatternHeight(std::string_view desen, float x);

// The road height at x with the blend-in applied; reads arabakonumx, reads and writes
// yolpozisyonsony and birkezbirlestir.
float SonsuzYolFormul(float x, const PatternNames& desen, const PatternBounds& mesafe, EndlessRoadState& state);

// The 52 points of the next piece, x increasing, z = 0. Starts the blend-in, evaluates the
// formula twice per point (the second call carries the height) and moves yolpozisyonsonx on
// by 102, so the next piece starts at this piece's last x.
std::vector<Vec3> GenerateEndlessPiece(const PatternNames& desen, const PatternBounds& mesafe, EndlessRoadState& state);

}  // namespace yokus
