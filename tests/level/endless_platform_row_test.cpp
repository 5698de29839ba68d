/*
 * Checks how an endless row of platforms is planned, ten at a time, without a scene. The tests
 * first cover the separate rules: spacing and drop by platform count, kind by count and random
 * draw, and the ban on two moving kinds in a row. They then run whole rows through
 * NextPlatformRow. That call reads and updates a PlatformRowState holding the next x, the height,
 * the count and the previous kind, so consecutive calls on one state continue the same road.
 * Randomness is passed in as a function, which lets most tests fix every draw.
 */
#include <gtest/gtest.h>

#include <random>

#include "level/platform_row.h"

namespace yokus {
namespace {

// For platform number n, step is the x spacing and dy the height change added at that platform.
struct TierCase {
  int n;
  int step;
  int dy;
};

TEST(PlatformTierOf, StepAndDropPerHundredPlatforms) {
  // Pairs such as 99/100 and 1699/1700 pin both sides of a boundary. The drop is not linear: it
  // goes from -2 at 299 to -5 at 300. From 1700 on both values stay put.
  const TierCase cases[] = {
      {0, 20, 0},      {99, 20, 0},     {100, 21, -1},   {199, 21, -1},   {200, 22, -2},
      {299, 22, -2},   {300, 23, -5},   {399, 23, -5},   {400, 24, -6},   {500, 25, -7},
      {600, 26, -8},   {700, 27, -9},   {800, 28, -10},  {900, 29, -11},  {1000, 30, -12},
      {1100, 31, -13}, {1200, 32, -14}, {1300, 33, -15}, {1400, 34, -16}, {1500, 35, -17},
      {1600, 36, -18}, {1699, 36, -18}, {1700, 37, -19}, {1800, 37, -19}, {100000, 37, -19},
  };
  for (const TierCase& c : cases) {
    const PlatformTier t = PlatformTierOf(c.n);
    EXPECT_EQ(t.step, c.step) << "n = " << c.n;
    EXPECT_EQ(t.dy, c.dy) << "n = " << c.n;
  }
}

// Kinds: 10 is a slab, 2 a turning box, 4 a platform on a chain.
struct KindCase {
  int n;
  int r;
  int expected;
};

TEST(CandidatePlatformKind, ByTierAndDraw) {
  const KindCase cases[] = {
      // The first five platforms are slabs whatever the draw.
      {0, 99, 10},
      {4, 95, 10},
      {4, 0, 10},
      // Up to 199: a turning box for draws of 90 and more, no chains.
      {5, 90, 2},
      {5, 89, 10},
      {5, 0, 10},
      {150, 99, 2},
      {199, 19, 10},
      // From 200: chains for draws below 20.
      {200, 19, 4},
      {200, 20, 10},
      {200, 0, 4},
      {200, 90, 2},
      {1750, 5, 4},
      {1750, 95, 2},
      {1750, 50, 10},
  };
  for (const KindCase& c : cases) EXPECT_EQ(CandidatePlatformKind(c.n, c.r), c.expected) << c.n << ", " << c.r;
}

struct RepeatCase {
  int candidate;
  int previous;
  int expected;
};

TEST(NoRepeatPlatformKind, MovingKindsNeverFollowEachOtherNorThemselves) {
  // A moving candidate becomes a slab if the previous kind was 2 or 4. Previous 0 means no
  // platform yet and blocks nothing.
  const RepeatCase cases[] = {
      {2, 2, 10}, {4, 4, 10}, {2, 4, 10}, {4, 2, 10},  {10, 10, 10}, {2, 10, 2},
      {4, 10, 4}, {2, 0, 2},  {4, 0, 4},  {10, 2, 10}, {10, 4, 10},
  };
  for (const RepeatCase& c : cases)
    EXPECT_EQ(NoRepeatPlatformKind(c.candidate, c.previous), c.expected) << c.candidate << " after " << c.previous;
}

// Captures the value by copy because the returned function outlives this call.
RandomRange Always(int value) {
  return [value](int, int) { return value; };
}

PlatformRowState LevelStart() { return {50, 60, 0, 0}; }

TEST(NextPlatformRow, FirstRowsPositionsAndNames) {
  PlatformRowState state = LevelStart();
  // A draw of 50 is neither below 20 nor at least 90, so it gives slabs at any count.
  const std::vector<PlannedPlatform> first = NextPlatformRow(state, Always(50));
  ASSERT_EQ(first.size(), 10u);
  for (int j = 0; j < 10; ++j) {
    EXPECT_EQ(first[j].kutukonumu, (Vec3{50.0f + 20.0f * j, 60, 0})) << j;
    EXPECT_EQ(first[j].kutuname, j);
    EXPECT_EQ(first[j].kututipi, 10);
  }
  EXPECT_EQ(state.sonlevel6x, 250);
  EXPECT_EQ(state.level6parcasayisi, 10);
  const std::vector<PlannedPlatform> second = NextPlatformRow(state, Always(50));
  EXPECT_EQ(second.front().kutukonumu.x, 250.0f);
  EXPECT_EQ(second.front().kutuname, 10);
}

TEST(NextPlatformRow, DrawsOnceFromZeroToNinetyNinePerPlatform) {
  PlatformRowState state = LevelStart();
  int draws = 0;
  // The first five platforms take a draw too, although their kind is fixed, so a row uses ten.
  NextPlatformRow(state, [&](int a, int b) {
    EXPECT_EQ(a, 0);
    EXPECT_EQ(b, 99);
    ++draws;
    return 0;
  });
  EXPECT_EQ(draws, 10);
}

TEST(NextPlatformRow, TheFirstFiveAreSlabsAndTurningBoxesDoNotRepeat) {
  PlatformRowState state = LevelStart();
  const std::vector<PlannedPlatform> row = NextPlatformRow(state, Always(99));
  // The remembered kind is the one placed, not the one drawn: platform 6 draws a box but becomes a
  // slab, so platform 7 may be a box again.
  const int expected[] = {10, 10, 10, 10, 10, 2, 10, 2, 10, 2};
  for (int j = 0; j < 10; ++j) EXPECT_EQ(row[j].kututipi, expected[j]) << j;
  EXPECT_EQ(state.oncekikututipi, 2);
}

// Platform 100 is the first lowered (by 1), platform 200 the first that may hang from a chain;
// a row that crosses a tier spaces its later platforms by the new step from the same origin.
TEST(NextPlatformRow, TierBoundariesInsideOneRow) {
  PlatformRowState state{2000, 60, 95, 10};
  const std::vector<PlannedPlatform> row = NextPlatformRow(state, Always(0));
  for (int j = 0; j < 5; ++j) EXPECT_EQ(row[j].kutukonumu, (Vec3{2000.0f + 20.0f * j, 60, 0})) << j;
  for (int j = 5; j < 10; ++j) EXPECT_EQ(row[j].kutukonumu, (Vec3{2000.0f + 21.0f * j, 60.0f - (j - 4), 0})) << j;
  // The next origin uses the last platform's step for the whole row: 10 * 21 = 210. Height
  // accumulates instead, five drops of 1 taking 60 to 55.
  EXPECT_EQ(state.sonlevel6x, 2000 + 210);
  EXPECT_EQ(state.sonlevel6y, 55);

  PlatformRowState chains{5000, 0, 195, 10};
  const std::vector<PlannedPlatform> next = NextPlatformRow(chains, Always(0));
  for (int j = 0; j < 5; ++j) EXPECT_EQ(next[j].kututipi, 10) << j;
  // Draw 0 asks for a chain from 200 on; the rule lets every other one through.
  const int kinds[] = {4, 10, 4, 10, 4};
  for (int j = 5; j < 10; ++j) EXPECT_EQ(next[j].kututipi, kinds[j - 5]) << j;
  // Platforms 195 to 199 drop 1 each, then platform 200 drops 2, giving -7.
  EXPECT_EQ(next[5].kutukonumu.y, -5.0f - 2.0f);
}

TEST(NextPlatformRow, LongRandomRunNeverPutsMovingKindsSideBySide) {
  // The fixed seed makes runs repeatable, but the distribution's output may differ between
  // standard libraries, so only rules and non-zero counts are checked.
  std::mt19937 generator(7);
  RandomRange random = [&](int a, int b) { return std::uniform_int_distribution<int>(a, b)(generator); };
  PlatformRowState state = LevelStart();
  // Declared outside the row loop so that the last platform of one row is also compared with the
  // first of the next.
  int previous = 0, chains = 0, turning = 0;
  for (int row = 0; row < 200; ++row)
    for (const PlannedPlatform& p : NextPlatformRow(state, random)) {
      const bool moving = p.kututipi == 2 || p.kututipi == 4;
      EXPECT_FALSE(moving && (previous == 2 || previous == 4)) << "platform " << p.kutuname;
      if (p.kutuname < 200) {
        EXPECT_NE(p.kututipi, 4) << p.kutuname;
      }
      if (p.kutuname < 5) {
        EXPECT_EQ(p.kututipi, 10);
      }
      chains += p.kututipi == 4;
      turning += p.kututipi == 2;
      previous = p.kututipi;
    }
  EXPECT_GT(chains, 0);
  EXPECT_GT(turning, 0);
  EXPECT_EQ(state.level6parcasayisi, 2000);
}

}  // namespace
}  // namespace yokus
