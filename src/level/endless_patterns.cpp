/*
 * Builds an endless road one piece at a time from a table of named sine formulas.
 * GenerateEndlessPiece asks SonsuzYolFormul for each point, which picks a name by the car's
 * position, looks up its formula and eases the carried height towards the result. Pieces must be
 * made in road order with the same EndlessRoadState, since it holds where the next one starts and
 * at what height.
 */
#include "level/endless_patterns.h"

#include <cmath>

#include "platform/math/portable_math.h"

namespace yokus {

namespace {

// Sine of a single-precision angle, worked out in double and rounded once to float.
float Sin(float radians) { return PortableSin(radians); }

// The slow hill under most patterns.
float S(float x) { return Sin(0.01f * x); }

struct Pattern {
  std::string_view name;
  float (*height)(float x);
};

// Each formula is written term by term in the order of the level design, so the float sums
// round the same way every time.
constexpr Pattern kPatterns[] = {
    {"duzyol", [](float x) { return Sin(0.00000001f * x); }},
    {"desen", [](float x) { return 0.3f * Sin(x); }},
    {"desen2", [](float x) { return 2.0f * Sin(0.2f * x); }},
    {"desen3", [](float x) { return 2.0f * Sin(0.2f * x) + 0.3f * Sin(x) + 0.3f * Sin(0.5f * x); }},
    {"desen4", [](float x) { return 0.3f * Sin(x) + 40.0f * S(x); }},
    {"desen5", [](float x) { return 3.0f * Sin(0.1f * x); }},
    {"desen6", [](float x) { return 40.0f * S(x); }},
    {"desen8", [](float x) { return Sin(0.1f * x) + 40.0f * S(x); }},
    {"desen9", [](float x) { return Sin(0.1f * x) + 10.0f * S(x); }},
    {"desen10", [](float x) { return Sin(0.12f * x) + 10.0f * S(x); }},
    {"desen11", [](float x) { return Sin(0.13f * x) + 10.0f * S(x); }},
    {"desen12", [](float x) { return Sin(0.14f * x) + 10.0f * S(x); }},
    {"desen13", [](float x) { return Sin(0.15f * x) + 10.0f * S(x); }},
    {"desen14", [](float x) { return Sin(0.1f * x) + 30.0f * S(x); }},
    {"desen15", [](float x) { return 2.0f * Sin(0.1f * x) + 30.0f * S(x); }},
    {"desen16", [](float x) { return 3.0f * Sin(0.1f * x) + 30.0f * S(x); }},
    {"desen17", [](float x) { return 4.0f * Sin(0.1f * x) + 30.0f * S(x); }},
    {"desen18", [](float x) { return 5.0f * Sin(0.1f * x) + 30.0f * S(x); }},
    {"desen19", [](float x) { return Sin(0.11f * x) + 10.0f * S(x); }},
    {"desen20", [](float x) { return Sin(0.12f * x) + 10.0f * S(x); }},
    {"desen21", [](float x) { return Sin(0.13f * x) + 10.0f * S(x); }},
    {"desen22", [](float x) { return Sin(0.14f * x) + 30.0f * S(x); }},
    {"desen23", [](float x) { return Sin(0.15f * x) + 20.0f * S(x) + 0.3f * Sin(x); }},
    {"desen24", [](float x) { return Sin(0.16f * x) + 30.0f * S(x) + 0.3f * Sin(x); }},
};

}  // namespace

// The comparison is strict and runs in table order: with bounds 100, 200 and 300 a car at x 100
// gets index 1. A bound no higher than an earlier one can never be chosen.
int PatternIndex(float arabakonumx, const PatternBounds& mesafe) {
  for (int i = 0; i < kPatternEntriesUsed; ++i)
    if (arabakonumx < static_cast<float>(mesafe[i])) return i;
  return 0;
}

float PatternHeight(std::string_view desen, float x) {
  for (const Pattern& p : kPatterns)
    if (p.name == desen) return p.height(x);
  return S(x);
}

float SonsuzYolFormul(float x, const PatternNames& desen, const PatternBounds& mesafe, EndlessRoadState& state) {
  const float a = PatternHeight(desen[PatternIndex(state.arabakonumx, mesafe)], x);
  // From height 0 towards a steady 5 this takes about 94 steps of 0.05, until the gap is down to
  // 0.3; the next call then returns 5 outright. A piece makes 104 calls, so one piece can raise
  // the road by 5.2 at most while blending.
  if (state.birkezbirlestir && std::fabs(state.yolpozisyonsony - a) > kBlendCloseEnough) {
    state.yolpozisyonsony += a < state.yolpozisyonsony ? -kBlendStep : kBlendStep;
    return state.yolpozisyonsony;
  }
  state.birkezbirlestir = false;
  return a;
}

std::vector<Vec3> GenerateEndlessPiece(const PatternNames& desen, const PatternBounds& mesafe,
                                       EndlessRoadState& state) {
  state.birkezbirlestir = true;
  std::vector<Vec3> points;
  points.reserve(kPiecePointCount);
  for (int i = 0; i < kPiecePointCount; ++i) {
    const float x = state.yolpozisyonsonx + static_cast<float>(i) * kPieceXStep;
    points.push_back({x, SonsuzYolFormul(x, desen, mesafe, state), 0});
    // While blending, this second call moves the height once more, so neighbouring points differ
    // by 0.1. Once blending is over SonsuzYolFormul no longer writes the carried height, and this
    // assignment alone keeps it on the road for the next piece.
    state.yolpozisyonsony = SonsuzYolFormul(x, desen, mesafe, state);
  }
  state.yolpozisyonsonx += kPieceLength;
  return points;
}

}  // namespace yokus
