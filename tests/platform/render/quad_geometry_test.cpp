#include "platform/render/quad_geometry.h"

#include <gtest/gtest.h>

namespace yokus {
namespace {

void ExpectNear(Vec3 a, Vec3 b) {
  EXPECT_NEAR(a.x, b.x, 1e-4);
  EXPECT_NEAR(a.y, b.y, 1e-4);
  EXPECT_NEAR(a.z, b.z, 1e-4);
}

TEST(SpriteQuad, ScalesTurnsAboutThePivotAndMoves) {
  // 2 × 1 picture scaled by 2 in x, pivot at its bottom-left, turned 90° counter-clockwise.
  Quad q = SpriteQuad({10, 20, 3}, 90, {2, 1}, {2, 1}, {0, 0}, {});
  ExpectNear(q.corners[0], {10, 20, 3});  // pivot stays put
  ExpectNear(q.corners[1], {10, 24, 3});  // bottom-right now points up
  ExpectNear(q.corners[3], {9, 20, 3});   // top-left now points left
  EXPECT_EQ(q.uvs[0], (Vec2{0, 0}));
  EXPECT_EQ(q.uvs[2], (Vec2{1, 1}));
}

TEST(ScreenQuad, TurnsCounterClockwiseAsSeenOnAYDownScreen) {
  Quad q = ScreenQuad({0, 0, 10, 10}, 90, {});
  // Bottom-left corner (0, 10) turns about (5, 5) to the bottom-right of the screen box.
  ExpectNear(q.corners[0], {10, 10, 0});
  // Top-left (0, 0) goes to the bottom-left.
  ExpectNear(q.corners[3], {0, 10, 0});
}

TEST(NineSlice, KeepsBorderPixelsAndStretchesTheMiddle) {
  std::vector<Quad> parts = NineSliceQuads({100, 50, 200, 80}, {10, 20, 30, 5}, {64, 64}, 0);
  ASSERT_EQ(parts.size(), 9u);
  const Quad& topLeft = parts[0];
  // Screen rows run down from y = 50: the top-left part is 10 wide and 20 high.
  ExpectNear(topLeft.corners[3], {100, 50, 0});
  ExpectNear(topLeft.corners[1], {110, 70, 0});
  EXPECT_NEAR(topLeft.uvs[3].x, 0, 1e-6);
  EXPECT_NEAR(topLeft.uvs[3].y, 1, 1e-6);
  EXPECT_NEAR(topLeft.uvs[1].x, 10.0f / 64, 1e-6);
  EXPECT_NEAR(topLeft.uvs[1].y, 1 - 20.0f / 64, 1e-6);
  const Quad& bottomRight = parts[8];
  ExpectNear(bottomRight.corners[3], {270, 125, 0});
  ExpectNear(bottomRight.corners[1], {300, 130, 0});
  EXPECT_NEAR(bottomRight.uvs[1].x, 1, 1e-6);
  EXPECT_NEAR(bottomRight.uvs[1].y, 0, 1e-6);
}

TEST(NineSlice, BordersWiderThanTheRectangleShrinkAndEmptyPartsGo) {
  // Left + right = 40 in a 20 wide box: both halve and the middle column vanishes.
  std::vector<Quad> parts = NineSliceQuads({0, 0, 20, 100}, {20, 10, 20, 10}, {64, 64}, 0);
  ASSERT_EQ(parts.size(), 6u);
  ExpectNear(parts[0].corners[1], {10, 10, 0});
  EXPECT_TRUE(NineSliceQuads({0, 0, 20, 20}, {}, {0, 0}, 0).empty());
  EXPECT_EQ(NineSliceQuads({0, 0, 20, 20}, {}, {8, 8}, 0).size(), 1u);  // no borders: one part
}

}  // namespace
}  // namespace yokus
