/*
 * Checks how a level text becomes road points: each segment is sampled into raw points, the raw
 * points of a block are thinned into kept ones, and props and markers are collected beside them. A
 * RoadProfileState goes into every build and carries the running height and the block count from
 * segment to segment, block to block and build to build. Many expected values are compared
 * exactly, because the sampling adds the step in single precision and one rounding more or less
 * changes the number of points. The last tests fix what a failed build leaves in its result and in
 * the state.
 */
#include "level/road_profile.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "level/level_fixtures.h"

namespace yokus {
namespace {

// Worked heights are given to four decimals; x values drift by the repeated addition.
constexpr float kFourDecimals = 6e-5f;
constexpr float kXDrift = 1e-3f;

// Starts from a fresh state with the given running height and throws the state away afterwards.
// Tests that check what a build leaves behind must call GenerateRoadProfile themselves.
LevelBuild Build(const std::string& text, float height = 50.0f) {
  RoadProfileState state;
  state.yolyuksekligi = height;
  return GenerateRoadProfile(text, state);
}

TEST(RoadProfileTest, BuildsWorld0Level1) {
  RoadProfileState state;
  const LevelBuild build = GenerateRoadProfile(fixtures::kWorld0Level1, state);
  ASSERT_FALSE(build.error);
  ASSERT_EQ(build.blocks.size(), 1u);
  const BuiltBlock& block = build.blocks[0];
  EXPECT_EQ(block.number, 0);
  EXPECT_EQ(BlockObjectName(block.number), "AnaParca0");
  EXPECT_EQ(build.startMarker, (Vec2{30.0f, 61.17f}));
  EXPECT_EQ(build.finishMarker, (Vec2{279.0f, 73.0f}));
  EXPECT_TRUE(block.props.empty());
  EXPECT_FALSE(build.unfinished);

  const std::vector<Vec3>& raw = block.raw;
  // 10 points of the lip, 56 of the rounded edge, 1451 of the flat run and 60 of the last curve
  // make 1577.
  ASSERT_EQ(raw.size(), 1577u);
  EXPECT_EQ(block.kept.size(), 189u);
  EXPECT_EQ(raw.front(), (Vec3{-12.0f, -24.0f, 0}));
  for (int i = 0; i < 10; ++i) EXPECT_EQ(raw[i].y, -24.0f) << i;
  // The edge starts at the lip's -24 and climbs 85.96, which gives 61.96.
  EXPECT_NEAR(raw[65].y, 61.96f, 1e-3f);  // the rounded edge, 56 points
  EXPECT_LT(raw[65].x, 0.0f);
  for (int i = 66; i < 1517; ++i) EXPECT_EQ(raw[i].y, raw[65].y) << i;  // flat to below 290
  EXPECT_LT(raw[1516].x, 290.0f);
  // Each segment starts at its own first field, so the drift of the flat run is not carried into
  // the curve.
  EXPECT_EQ(raw[1517].x, 290.0f);
  EXPECT_NEAR(raw.back().x, 301.8f, 1e-2f);
  // Point n of the curve adds n * n / 500 to the height before it. For n up to 59 that sums to
  // 70210 / 500 = 140.42, and 61.96 + 140.42 = 202.38.
  EXPECT_NEAR(raw.back().y, 202.38f, 1e-3f);
  // The last height stays in the state, where a following block without a start triple picks it
  // up.
  EXPECT_EQ(state.yolyuksekligi, raw.back().y);
  EXPECT_EQ(state.saygenelparca, 1);
}

TEST(RoadProfileTest, AsagicukurEdgeHas56PointsFromRepeatedAddition) {
  const LevelBuild build = Build("Yol-11|0|0.2|asagicukur|bitisyuksekliksabitdegil|-500Yol", -24.0f);
  ASSERT_FALSE(build.error);
  const std::vector<Vec3>& raw = build.blocks[0].raw;
  ASSERT_EQ(raw.size(), 56u);
  // 55 additions of 0.2f to -11 stay just below 0; -11 + 55 * 0.2f would be 0 and end the run.
  float x = -11.0f;
  // Repeats the same single-precision additions, so x can be compared exactly and without a
  // tolerance.
  for (const Vec3& p : raw) {
    EXPECT_EQ(p.x, x);
    x += 0.2f;
  }
  EXPECT_LT(raw.back().x, 0.0f);
  EXPECT_GT(raw.back().x, -1e-5f);
  EXPECT_NEAR(raw.back().y - -24.0f, 85.96f, 1e-3f);
}

// Each row is one segment, the running height before it, the number of points, the first points
// and the last. For yukaricukur with 20, point n adds n * n / 20: 0.05, 0.2, 0.45 and so on,
// whatever the step in x. The sinx row adds sin(x) in radians, and sincarpiycarpiegim adds 5 *
// sin(0.5 * x), so 10 gives 61.96 - 4.7946 = 57.1654. "5|10" has no step and moves by 2.
// sabityukseklik followed by bitisyuksekliksabitdegil gives height 0, not the -30 after it.
TEST(RoadProfileTest, MatchesTheWorkedValuesOfEachKind) {
  const struct {
    const char* segment;
    float height;
    std::size_t count;
    std::vector<Vec2> first;
    Vec2 last;
  } cases[] = {
      {"64|76|2|yukaricukur|bitisyuksekliksabitdegil|20",
       61.17f,
       6,
       {{64, 61.17f}, {66, 61.22f}, {68, 61.42f}, {70, 61.87f}, {72, 62.67f}, {74, 63.92f}},
       {74, 63.92f}},
      {"290|302|0.2|yukariartanyukseklik|bitisyuksekliksabitdegil|500",
       61.17f,
       60,
       {{290, 61.17f}, {290.2f, 61.168f}, {290.4f, 61.16f}, {290.6f, 61.142f}, {290.8f, 61.11f}},
       {301.8f, -79.25f}},
      {"0|290|5|sinx|9", 61.96f, 58, {{0, 61.96f}, {5, 61.0011f}, {10, 60.4571f}, {15, 61.1073f}}, {285, NAN}},
      {"0|300|10|sincarpiycarpiegim|0.5|5",
       61.96f,
       30,
       {{0, 61.96f}, {10, 57.1654f}, {20, 54.4453f}, {30, 57.6967f}},
       {290, NAN}},
      {"10|200|1|sinformul2|0.15|2|0.009|1|10",
       61.17f,
       190,
       {{10, 58.8019f}, {11, 56.5908f}, {12, 54.5724f}},
       {199, NAN}},
      {"0|4|1|5", 50.0f, 4, {{0, 46.8377f}, {1, 43.8377f}, {2, 41.3882f}, {3, 40.3882f}}, {3, 40.3882f}},
      {"200|201|0.5|sabityukseklik|bitisyuksekliksabitdegil|-30", 61.17f, 2, {{200, 0}, {200.5f, 0}}, {200.5f, 0}},
      {"5|10", 33.0f, 3, {{5, 33}, {7, 33}, {9, 33}}, {9, 33}},
  };
  for (const auto& c : cases) {
    const LevelBuild build = Build(std::string("Yol") + c.segment + "Yol", c.height);
    ASSERT_FALSE(build.error) << c.segment;
    const std::vector<Vec3>& raw = build.blocks[0].raw;
    ASSERT_EQ(raw.size(), c.count) << c.segment;
    for (std::size_t i = 0; i < c.first.size(); ++i) {
      EXPECT_NEAR(raw[i].x, c.first[i].x, kXDrift) << c.segment << " point " << i;
      EXPECT_NEAR(raw[i].y, c.first[i].y, kFourDecimals) << c.segment << " point " << i;
    }
    EXPECT_NEAR(raw.back().x, c.last.x, kXDrift) << c.segment;
    // NAN marks a last height that has no worked value. The others get a wider tolerance than the
    // first points, because rounding adds up along the running height.
    if (!std::isnan(c.last.y)) {
      EXPECT_NEAR(raw.back().y, c.last.y, 5e-3f) << c.segment;
    }
  }
}

// An arc segment holds centre x, centre y and then squared radius * first offset * last offset.
// Each offset u gives the point at centre x + u, with the root of (squared radius - u * u) taken
// from or added to centre y.
TEST(RoadProfileTest, ArcTriesEveryHalfOffsetAndKeepsThoseInsideTheCircle) {
  RoadProfileState state;
  const LevelBuild lower = GenerateRoadProfile(fixtures::kLowerArcStrip, state);
  ASSERT_FALSE(lower.error);
  EXPECT_FALSE(lower.finishMarker);
  const std::vector<Vec3>& raw = lower.blocks[0].raw;
  // 31.5 squared is 992.25 and still below 1000, while 32 squared is 1024. From -24 to 31.5 in
  // halves makes 112 offsets.
  ASSERT_EQ(raw.size(), 112u);  // offsets -24 to 31.5; 32 and beyond leave the circle
  for (std::size_t i = 0; i < raw.size(); ++i) {
    const float u = -24.0f + 0.5f * static_cast<float>(i);
    // Halves are exact in binary, so these sums carry no drift and can be compared exactly.
    EXPECT_EQ(raw[i].x, 136.0f + u);
    EXPECT_EQ(raw[i].y, 22.0f - std::sqrt(1000.0f - u * u));
  }
  EXPECT_EQ(state.yolyuksekligi, 21.0f);  // from the start triple; arcs leave it alone

  // cemberalttan adds the root and so gives the upper half of the circle. The last offset of 35 is
  // beyond the circle, which ends the points at 136 + 31.5 = 167.5.
  const LevelBuild upper = Build("Yol136|14|1000*-24*35|cemberalttanYol");
  const std::vector<Vec3>& top = upper.blocks[0].raw;
  ASSERT_EQ(top.size(), 112u);
  EXPECT_EQ(top[0].y, 14.0f + std::sqrt(1000.0f - 576.0f));
  EXPECT_EQ(top.back().x, 167.5f);

  // Offsets where the root is zero or not real make no point.
  EXPECT_EQ(Build("Yol0|0|4*-3*3|cemberusttenYol").blocks[0].raw.size(), 7u);  // -1.5 .. 1.5
}

TEST(RoadProfileTest, SegmentsOfABlockJoinInTextOrder) {
  // x may run backwards; an arc does not move the running height.
  const LevelBuild build = Build("Yol10|12|1|sabityukseklik|7,0|0|4*-1*1|cemberustten,0|2|1|yukaricukur|0|1Yol");
  ASSERT_FALSE(build.error);
  const std::vector<Vec3>& raw = build.blocks[0].raw;
  ASSERT_EQ(raw.size(), 8u);
  EXPECT_EQ(raw[0], (Vec3{10, 7, 0}));
  EXPECT_EQ(raw[1], (Vec3{11, 7, 0}));
  EXPECT_EQ(raw[2].x, -1.0f);  // arc offsets -1 .. 0.5
  EXPECT_EQ(raw[4], (Vec3{0, -2, 0}));
  EXPECT_EQ(raw[5].x, 0.5f);
  EXPECT_EQ(raw[6], (Vec3{0, 7, 0}));  // continues from the height before the arc
  // yukaricukur adds 1 * 1 / 1 at its second point, so the height goes from 7 to 8.
  EXPECT_EQ(raw[7], (Vec3{1, 8, 0}));
}

TEST(RoadProfileTest, RunningHeightAndBlockCountCarryAcrossBlocksAndBuilds) {
  RoadProfileState state;
  const LevelBuild first = GenerateRoadProfile(
      "Baslangic30,61.17,0BaslangicYol0|1|1|sabityukseklik|7Yol#Yol0|2|1Yol#"
      "Baslangic0,0,0BaslangicYol0|1|1Yol",
      state);
  ASSERT_FALSE(first.error);
  ASSERT_EQ(first.blocks.size(), 3u);
  // Block 2 has no start triple, so it goes on at the height block 1 ended with. Block 3 has one,
  // and its y of 0 replaces the running height.
  EXPECT_EQ(first.blocks[1].raw[0].y, 7.0f);  // inherited from block 1
  EXPECT_EQ(first.blocks[2].start, (Vec2{0, 0}));
  EXPECT_EQ(first.blocks[2].raw[0].y, 0.0f);
  EXPECT_EQ(first.startMarker, (Vec2{30.0f, 61.17f}));  // only the first block moves it
  EXPECT_EQ(first.blocks[2].number, 2);
  EXPECT_EQ(state.saygenelparca, 3);

  // The height is changed between the builds to show that the second one reads it from the state.
  // The block count stays at 3, so the new blocks are numbered from 3 and no name is used twice.
  state.yolyuksekligi = 12.5f;
  const LevelBuild second = GenerateRoadProfile("Yol0|1Yol#Baslangic9,4BaslangicYol0|1Yol", state);
  ASSERT_FALSE(second.error);
  EXPECT_EQ(second.blocks[0].raw[0].y, 12.5f);
  EXPECT_EQ(BlockObjectName(second.blocks[0].number), "AnaParca3");
  EXPECT_EQ(second.blocks[1].raw[0].y, 4.0f);
  // A start triple moves the start marker only on the very first block of a state. Here the triple
  // belongs to a later block, so it sets that block's height and nothing more.
  EXPECT_FALSE(second.startMarker);  // blocks were built before
  EXPECT_EQ(state.saygenelparca, 5);
  EXPECT_EQ(state.yolyuksekligi, 4.0f);
}

TEST(RoadProfileTest, PropsArePlacedInTextOrderAndMakeNoPoints) {
  const LevelBuild build = Build(fixtures::kWorld0Level2);
  ASSERT_FALSE(build.error);
  ASSERT_EQ(build.blocks.size(), 2u);
  ASSERT_EQ(build.blocks[0].props.size(), 1u);
  const PlacedProp& box = build.blocks[0].props[0];
  EXPECT_EQ(box.kind, PropKind::Kutu);
  EXPECT_EQ(box.kututipi, 6);
  EXPECT_EQ(box.kutukonumu, (Vec3{79.7f, 62.0f, 0}));
  EXPECT_EQ(box.segment, 4);
  EXPECT_EQ(build.blocks[1].start, (Vec2{0, 0}));
  EXPECT_EQ(build.finishMarker, (Vec2{164.6f, 72.09f}));

  // An object segment with field 0 < field 1 still makes no points; a block without points,
  // or without segments at all, is still a block.
  const LevelBuild props = Build("Yol0|100|1|arabaolustur,3|4|12|sabityataykutu,5|6|2.5|kutuolusturYol#Yol");
  ASSERT_FALSE(props.error);
  ASSERT_EQ(props.blocks.size(), 2u);
  EXPECT_EQ(props.blocks[1].number, 1);
  EXPECT_EQ(props.blocks[1].segmentCount, 0);
  EXPECT_TRUE(props.blocks[1].raw.empty());
  EXPECT_TRUE(props.blocks[0].raw.empty());
  EXPECT_TRUE(props.blocks[0].kept.empty());
  ASSERT_EQ(props.blocks[0].props.size(), 3u);
  EXPECT_EQ(props.blocks[0].props[0].kind, PropKind::Araba);
  EXPECT_EQ(props.blocks[0].props[0].kututipi, 1);
  EXPECT_EQ(props.blocks[0].props[1].kututipi, 12);
  EXPECT_EQ(props.blocks[0].props[2].kututipi, 2);
}

// A point is kept when it lies more than 3 in x or more than 0.2 in height from the last kept one.
// Differences of exactly 3 or 0.2 are not enough, which is why (3, 0) is dropped and (3.5, 0)
// kept.
TEST(RoadProfileTest, ThinningTestsAreStrict) {
  const struct {
    std::vector<Vec3> raw;
    std::vector<Vec3> kept;
  } cases[] = {
      {{}, {}},
      // lastY starts at -1000, so the first point is always kept, even at x = 0.
      {{{0, 0, 0}}, {{0, 0, 0}}},
      {{{0, 0, 0}, {0.5f, 0.2f, 0}, {0.6f, 0.41f, 0}}, {{0, 0, 0}, {0.6f, 0.41f, 0}}},
      {{{0, 0, 0}, {3, 0, 0}, {3.5f, 0, 0}}, {{0, 0, 0}, {3.5f, 0, 0}}},
      // Both tests compare with the last kept point, not the previous raw one.
      {{{0, 0, 0}, {1, 0.15f, 0}, {2, 0.3f, 0}, {3, 0.45f, 0}}, {{0, 0, 0}, {2, 0.3f, 0}}},
      {{{-10, 5, 0}, {-4, 5, 0}, {-6.5f, 5, 0}}, {{-10, 5, 0}, {-4, 5, 0}}},
      // z is dropped.
      {{{1, 1, 7}}, {{1, 1, 0}}},
  };
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    // In the fourth case (1, 0.15) is too near to the first point, (2, 0.3) is 0.3 higher and
    // kept, and (3, 0.45) is again only 0.15 from that.
    EXPECT_EQ(ThinRoadPoints(cases[i].raw), cases[i].kept) << "case " << i;
  }
}

TEST(RoadProfileTest, FlatRunKeepsOnePointInFifteenOrSixteen) {
  const LevelBuild build = Build("Yol0|290|0.2|yukseklikbosYol");
  const BuiltBlock& block = build.blocks[0];
  // 1450 steps of 0.2 would reach 290, but the repeated addition ends just below it, so one more
  // point fits in.
  ASSERT_EQ(block.raw.size(), 1451u);
  std::size_t r = 0;
  for (std::size_t k = 1; k < block.kept.size(); ++k) {
    // Kept points are copies of raw ones in the same order, so the search can go on from the last
    // match and needs no end test. Fifteen steps come to about 3; whether the sum is just above 3
    // or not decides between 15 and 16.
    const std::size_t previous = r;
    while (!(block.raw[r] == block.kept[k])) ++r;
    EXPECT_TRUE(r - previous == 15 || r - previous == 16) << "kept point " << k;
    EXPECT_GT(block.kept[k].x - block.kept[k - 1].x, 3.0f);
  }
  // The end of a flat block may be cut short by up to 3.
  EXPECT_GT(block.raw.back().x - block.kept.back().x, 0.0f);
  EXPECT_LE(block.raw.back().x - block.kept.back().x, 3.0f);
}

// In the first case point n adds n * n / 1e-37. Up to x = 4 the sum is 3.0e38, which a float still
// holds; at x = 5 it would be 5.5e38, above the largest float of about 3.4e38. In the second the
// overflow comes at the first point.
TEST(RoadProfileTest, RefusesHeightsThatStopBeingFinite) {
  const struct {
    const char* text;
    const char* message;
  } cases[] = {
      {"Yol0|1|1Yol#Yol0|10|1|yukaricukur|0|1e-37Yol",
       "block 2, segment 1: the height of \"yukaricukur\" is no longer a finite number at x = 5"},
      {"Yol0|1|1|sinformul2|0|3.4e38|0|3.4e38|1.5707964Yol",
       "block 1, segment 1: the height of \"sinformul2\" is no longer a finite number at x = 0"},
  };
  for (const auto& c : cases) {
    RoadProfileState state;
    const LevelBuild build = GenerateRoadProfile(c.text, state);
    ASSERT_TRUE(build.error) << c.text;
    EXPECT_EQ(build.error->message, c.message);
    EXPECT_EQ(state.yolyuksekligi, 50.0f);  // the failing segment moves nothing
    ASSERT_TRUE(build.unfinished);
    // Points made before the overflow are not kept either: a segment adds all its points or none.
    EXPECT_TRUE(build.unfinished->raw.empty());
  }
}

// The text fails in the middle of block 2, after that block has already built a segment and placed
// a car. Block 3 and the finish triple come after the error and are not reached.
TEST(RoadProfileTest, AnErrorKeepsWhatWasBuiltBeforeIt) {
  RoadProfileState state;
  const LevelBuild build = GenerateRoadProfile(
      "Baslangic1,2BaslangicYol0|10|2,5|6|3|kutuolusturYol#Baslangic3,4BaslangicYol0|4|1|"
      "sabityukseklik|7,7|8|9|arabaolustur|bad,0|2Yol#Yol0|2YolBitis1,1Bitis",
      state);
  ASSERT_TRUE(build.error);
  EXPECT_EQ(build.error->message, "block 2, segment 2, field 5: \"bad\" is not a number");
  ASSERT_EQ(build.blocks.size(), 1u);  // the completed block keeps its object and meshes
  EXPECT_EQ(build.blocks[0].props.size(), 1u);
  // The raw points are at x = 0, 2, 4, 6 and 8. Thinning keeps 0, 4 and 8, as a gap of 2 is too
  // small.
  EXPECT_EQ(build.blocks[0].kept.size(), 3u);
  EXPECT_EQ(state.saygenelparca, 1);  // not raised for the failed block
  EXPECT_EQ(build.startMarker, (Vec2{1, 2}));
  EXPECT_FALSE(build.finishMarker);

  ASSERT_TRUE(build.unfinished);
  const BuiltBlock& failed = *build.unfinished;
  EXPECT_EQ(failed.number, 1);
  EXPECT_EQ(failed.start, (Vec2{3, 4}));
  ASSERT_EQ(failed.props.size(), 1u);  // the car was placed before field 5 was read
  EXPECT_EQ(failed.props[0].kind, PropKind::Araba);
  EXPECT_EQ(failed.props[0].kututipi, 9);
  // Thinning runs when a block is complete, so a failed one has no kept points.
  EXPECT_TRUE(failed.kept.empty());
  EXPECT_EQ(state.yolyuksekligi, 7.0f);  // what the failed block's first segment left

  // A bad first start triple stops the build before anything is placed.
  RoadProfileState fresh;
  const LevelBuild early = GenerateRoadProfile("Baslangic1,zBaslangicYol0|1|1|kutuolusturYol", fresh);
  ASSERT_TRUE(early.error);
  EXPECT_TRUE(early.blocks.empty());
  ASSERT_TRUE(early.unfinished);
  EXPECT_TRUE(early.unfinished->props.empty());
  EXPECT_FALSE(early.startMarker);
  // The first number of the triple was readable, yet neither the height nor the marker moved: the
  // triple is taken as a whole.
  EXPECT_EQ(fresh.yolyuksekligi, 50.0f);

  // A bad finish triple leaves every block built and the finish marker where it was.
  const LevelBuild finish = Build("Yol0|1Yol#Yol2|3YolBitis1,yBitis");
  ASSERT_TRUE(finish.error);
  EXPECT_EQ(finish.blocks.size(), 2u);
  // The finish is read after the last block, so at this point no block is half built.
  EXPECT_FALSE(finish.unfinished);
  EXPECT_FALSE(finish.finishMarker);
}

}  // namespace
}  // namespace yokus
