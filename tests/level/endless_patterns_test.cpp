#include "level/endless_patterns.h"

#include <gtest/gtest.h>

#include <cmath>

namespace yokus {
namespace {

PatternNames Names(std::initializer_list<const char*> names) {
  PatternNames out{};
  int i = 0;
  for (const char* n : names) out[i++] = n;
  return out;
}

PatternBounds Bounds(std::initializer_list<int> bounds) {
  PatternBounds out{};
  int i = 0;
  for (int b : bounds) out[i++] = b;
  return out;
}

struct HeightCase {
  const char* name;
  float x;
  float expected;  // worked out in double precision from the written formula
};

// Two x values per pattern: a short one and one where the slow hill s = sin(0.01 x) is high.
// A table laid out by hand.
// clang-format off
const HeightCase kHeights[] = {
    {"duzyol", 37.0f, 0.000000f},
    {"duzyol", 5000000.0f, 0.049979f},
    {"desen", 37.0f, -0.193061f},
    {"desen", 250.0f, -0.291158f},
    {"desen2", 37.0f, 1.797416f},
    {"desen2", 250.0f, -0.524750f},
    {"desen3", 37.0f, 1.501611f},
    {"desen3", 250.0f, -1.000720f},
    {"desen4", 37.0f, 14.271556f},
    {"desen4", 250.0f, 23.647727f},
    {"desen5", 37.0f, -1.589508f},
    {"desen5", 250.0f, -0.397055f},
    {"desen6", 37.0f, 14.464617f},
    {"desen6", 250.0f, 23.938886f},
    {"desen8", 37.0f, 13.934781f},
    {"desen8", 250.0f, 23.806534f},
    {"desen9", 37.0f, 3.086318f},
    {"desen9", 250.0f, 5.852370f},
    {"desen10", 37.0f, 2.653023f},
    {"desen10", 250.0f, 4.996690f},
    {"desen11", 37.0f, 2.620914f},
    {"desen11", 250.0f, 6.868592f},
    {"desen12", 37.0f, 2.723507f},
    {"desen12", 250.0f, 5.556539f},
    {"desen13", 37.0f, 2.946914f},
    {"desen13", 250.0f, 5.786923f},
    {"desen14", 37.0f, 10.318627f},
    {"desen14", 250.0f, 17.821813f},
    {"desen15", 37.0f, 9.788791f},
    {"desen15", 250.0f, 17.689461f},
    {"desen16", 37.0f, 9.258955f},
    {"desen16", 250.0f, 17.557109f},
    {"desen17", 37.0f, 8.729118f},
    {"desen17", 250.0f, 17.424757f},
    {"desen18", 37.0f, 8.199282f},
    {"desen18", 250.0f, 17.292406f},
    {"desen19", 37.0f, 2.815488f},
    {"desen19", 250.0f, 6.683961f},
    {"desen20", 37.0f, 2.653023f},
    {"desen20", 250.0f, 4.996690f},
    {"desen21", 37.0f, 2.620914f},
    {"desen21", 250.0f, 6.868592f},
    {"desen22", 37.0f, 9.955815f},
    {"desen22", 250.0f, 17.525982f},
    {"desen23", 37.0f, 6.370007f},
    {"desen23", 250.0f, 11.480486f},
    {"desen24", 37.0f, 10.300148f},
    {"desen24", 250.0f, 18.408119f},
    // Unknown names, the catalogue's "0" and empty entries fall back to the slow hill.
    {"0", 37.0f, 0.361615f},
    {"0", 250.0f, 0.598472f},
    {"", 37.0f, 0.361615f},
    {"desen7", 250.0f, 0.598472f},
    {"Desen2", 37.0f, 0.361615f},
};
// clang-format on

TEST(PatternHeight, EveryFormulaAtTwoPlaces) {
  for (const HeightCase& c : kHeights)
    EXPECT_NEAR(PatternHeight(c.name, c.x), c.expected, 1e-4f) << c.name << " at x = " << c.x;
}

TEST(PatternHeight, TwentyAndTwentyOneRepeatTenAndElevenBitForBit) {
  for (float x = -300; x <= 3000; x += 7) {
    EXPECT_EQ(PatternHeight("desen20", x), PatternHeight("desen10", x)) << x;
    EXPECT_EQ(PatternHeight("desen21", x), PatternHeight("desen11", x)) << x;
  }
}

struct ChoiceCase {
  float carX;
  int expected;
};

TEST(PatternIndex, FirstBoundAboveTheCarElseEntryZero) {
  // World 3 level 5: entries 3-6 hold "0" up to 50000; entry 6 is past the six that count.
  const PatternBounds level5 = Bounds({20, 800, 1000, 50000, 50000, 50000, 50000});
  const ChoiceCase cases[] = {
      {-100, 0}, {19.99f, 0}, {20, 1}, {799, 1}, {800, 2}, {999.5f, 2}, {1000, 3}, {49999, 3}, {50000, 0}, {1e7f, 0},
  };
  for (const ChoiceCase& c : cases) EXPECT_EQ(PatternIndex(c.carX, level5), c.expected) << c.carX;

  // Entries past the filled ones keep bound 0, which no car x >= 0 is below.
  const PatternBounds flatThenWaves = Bounds({200, 400});
  const ChoiceCase flat[] = {{150, 0}, {199.9f, 0}, {250, 1}, {399, 1}, {400, 0}, {-1, 0}};
  for (const ChoiceCase& c : flat) EXPECT_EQ(PatternIndex(c.carX, flatThenWaves), c.expected) << c.carX;
}

TEST(PatternIndex, OnlyTheFirstSixEntriesCount) {
  const PatternBounds bounds = Bounds({10, 10, 10, 10, 10, 10, 5000});
  EXPECT_EQ(PatternIndex(100, bounds), 0);
}

TEST(SonsuzYolFormul, PatternFollowsTheCarNotX) {
  const PatternNames desen = Names({"duzyol", "desen6"});
  const PatternBounds mesafe = Bounds({200, 400});
  EndlessRoadState state;
  state.arabakonumx = 150;
  EXPECT_EQ(SonsuzYolFormul(300, desen, mesafe, state), PatternHeight("duzyol", 300));
  state.arabakonumx = 250;
  EXPECT_EQ(SonsuzYolFormul(100, desen, mesafe, state), PatternHeight("desen6", 100));
  state.arabakonumx = 5000;  // past every bound: entry 0 again
  EXPECT_EQ(SonsuzYolFormul(300, desen, mesafe, state), PatternHeight("duzyol", 300));
}

TEST(SonsuzYolFormul, BlendMovesTheCarriedHeightUntilWithinPointThree) {
  const PatternNames desen = Names({"duzyol"});
  const PatternBounds mesafe = Bounds({1000});
  const float flat = PatternHeight("duzyol", 10);

  EndlessRoadState below{0, 0, -1.0f, true};
  EXPECT_FLOAT_EQ(SonsuzYolFormul(10, desen, mesafe, below), -0.95f);
  EXPECT_FLOAT_EQ(below.yolpozisyonsony, -0.95f);
  EXPECT_TRUE(below.birkezbirlestir);

  EndlessRoadState above{0, 0, 1.0f, true};
  EXPECT_FLOAT_EQ(SonsuzYolFormul(10, desen, mesafe, above), 0.95f);

  // Within 0.3 the blend ends and the curve itself is returned, the carried height untouched.
  EndlessRoadState close{0, 0, 0.3f, true};
  EXPECT_EQ(SonsuzYolFormul(10, desen, mesafe, close), flat);
  EXPECT_FALSE(close.birkezbirlestir);
  EXPECT_EQ(close.yolpozisyonsony, 0.3f);

  // Without the blend the curve is returned however far the carried height is.
  EndlessRoadState off{0, 0, -40.0f, false};
  EXPECT_EQ(SonsuzYolFormul(10, desen, mesafe, off), flat);
  EXPECT_EQ(off.yolpozisyonsony, -40.0f);
}

TEST(GenerateEndlessPiece, FiftyTwoPointsTwoApartAndTheStartMovesOn) {
  const PatternNames desen = Names({"desen3"});
  const PatternBounds mesafe = Bounds({1000});
  EndlessRoadState state;
  const std::vector<Vec3> first = GenerateEndlessPiece(desen, mesafe, state);
  ASSERT_EQ(first.size(), 52u);
  for (std::size_t k = 0; k < first.size(); ++k) {
    EXPECT_EQ(first[k].x, 2.0f * static_cast<float>(k));
    EXPECT_EQ(first[k].z, 0.0f);
  }
  EXPECT_EQ(first.back().x, 102.0f);
  EXPECT_EQ(state.yolpozisyonsonx, 102.0f);
  // The very first piece starts at height 0, and desen3 is 0 at x = 0: on the curve at once.
  for (const Vec3& p : first) EXPECT_EQ(p.y, PatternHeight("desen3", p.x)) << p.x;
  EXPECT_EQ(state.yolpozisyonsony, PatternHeight("desen3", 102));
}

TEST(GenerateEndlessPiece, SamePatternContinuesThePreviousPieceExactly) {
  const PatternNames desen = Names({"duzyol", "desen24"});
  const PatternBounds mesafe = Bounds({20, 100000});
  EndlessRoadState state;
  state.arabakonumx = 50;
  std::vector<Vec3> previous = GenerateEndlessPiece(desen, mesafe, state);
  for (int piece = 1; piece < 6; ++piece) {
    const std::vector<Vec3> next = GenerateEndlessPiece(desen, mesafe, state);
    EXPECT_EQ(next.front(), previous.back()) << "piece " << piece;
    EXPECT_EQ(next.front().x, 102.0f * static_cast<float>(piece));
    for (const Vec3& p : next) EXPECT_EQ(p.y, PatternHeight("desen24", p.x)) << p.x;
    previous = next;
  }
}

// A road 10 below a flat pattern ramps up at 0.05 per unit of x (0.1 per point) and joins the
// curve after about 97 points, carrying the ramp into the following piece.
TEST(GenerateEndlessPiece, ChangeOfPatternRampsAcrossTwoPieces) {
  const PatternNames desen = Names({"duzyol"});
  const PatternBounds mesafe = Bounds({1000000});
  EndlessRoadState state{0, 0, -10.0f, false};
  std::vector<Vec3> road = GenerateEndlessPiece(desen, mesafe, state);
  const std::vector<Vec3> second = GenerateEndlessPiece(desen, mesafe, state);
  EXPECT_NEAR(second.front().y, road.back().y + 0.1f, 1e-4f);  // the ramp goes on at the joint
  road.insert(road.end(), second.begin(), second.end());

  std::size_t onCurve = 0;
  while (onCurve < road.size() && road[onCurve].y != PatternHeight("duzyol", road[onCurve].x)) ++onCurve;
  EXPECT_GE(onCurve, 96u);
  EXPECT_LE(onCurve, 98u);
  EXPECT_NEAR(road[0].y, -9.95f, 1e-5f);
  for (std::size_t k = 1; k < onCurve; ++k) EXPECT_NEAR(road[k].y - road[k - 1].y, 0.1f, 1e-4f) << k;
  for (std::size_t k = onCurve; k < road.size(); ++k) EXPECT_EQ(road[k].y, PatternHeight("duzyol", road[k].x));
  EXPECT_FALSE(state.birkezbirlestir);
}

TEST(GenerateEndlessPiece, RampFallsTowardALowerCurve) {
  const PatternNames desen = Names({"duzyol"});
  const PatternBounds mesafe = Bounds({1000000});
  EndlessRoadState state{0, 204, 3.0f, false};
  const std::vector<Vec3> piece = GenerateEndlessPiece(desen, mesafe, state);
  EXPECT_NEAR(piece[0].y, 2.95f, 1e-5f);
  EXPECT_NEAR(piece[1].y, 2.85f, 1e-5f);
  EXPECT_EQ(piece.front().x, 204.0f);
  EXPECT_EQ(piece.back().y, PatternHeight("duzyol", 306));
}

}  // namespace
}  // namespace yokus
