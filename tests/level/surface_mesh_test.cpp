/*
 * Checks the geometry made from a block's kept points: a visible surface band, the ground under it
 * and the line used for physics, each with a position, vertices, triangles and texture
 * coordinates. The two visible pieces hold a lower and an upper vertex per point, and the
 * triangles rely on that order. The last test builds whole pieces and compares them with the
 * single functions tested before it. Expected values are exact, so changing the order of the
 * arithmetic can break them.
 */
#include "level/surface_mesh.h"

#include <box2d/b2_common.h>
#include <gtest/gtest.h>

namespace yokus {
namespace {

const std::vector<Vec3> kThreePoints = {{0, 10, 0}, {2, 11, 0}, {5, 9.5f, 0}};

// Each point becomes a pair, the point itself and a copy above it: 2 higher for the surface, the
// given ground height higher for the ground below. The physics piece keeps the bare line.
TEST(SurfaceMeshTest, VertexListsPerPiece) {
  EXPECT_EQ(SurfaceVertices(kThreePoints),
            (std::vector<Vec3>{{0, 10, 0}, {0, 12, 0}, {2, 11, 0}, {2, 13, 0}, {5, 9.5f, 0}, {5, 11.5f, 0}}));
  EXPECT_EQ(UnderGroundVertices(kThreePoints, 50),
            (std::vector<Vec3>{{0, 10, 0}, {0, 60, 0}, {2, 11, 0}, {2, 61, 0}, {5, 9.5f, 0}, {5, 59.5f, 0}}));
  EXPECT_EQ(PhysicsVertices(kThreePoints), kThreePoints);
}

TEST(SurfaceMeshTest, PiecePositionsNormalAndUpsideDown) {
  EXPECT_EQ(SurfacePiecePosition(), (Vec3{0, 0, -0.1f}));
  // The ground vertices reach up by 50, so the piece is moved down by 50 - 1 = 49 to leave its top
  // 1 above the road line. Upside down it is not moved down and only the 1 remains.
  EXPECT_EQ(UnderGroundPiecePosition(false, 50), (Vec3{0, -49, -0.1f}));
  EXPECT_EQ(UnderGroundPiecePosition(true, 5), (Vec3{0, 1, -0.1f}));
  EXPECT_EQ(PhysicsPiecePosition(false, 1.25f), (Vec3{0, 1.25f, 0}));
  EXPECT_EQ(PhysicsPiecePosition(true, 1.34f), (Vec3{0, 1.34f - 0.59f, 0}));
}

// Each pair of neighbouring points makes a quad of two triangles, and the next quad starts two
// vertices later because it shares an edge. An odd vertex at the end is left out, so 5 gives the
// same as 4. Fewer than 4 vertices give nothing.
TEST(SurfaceMeshTest, QuadTriangulation) {
  const struct {
    std::size_t vertices;
    std::vector<int> triangles;
  } cases[] = {
      {0, {}},
      {2, {}},  // one point of a visible piece
      {3, {}},
      {4, {0, 1, 3, 3, 2, 0}},
      {5, {0, 1, 3, 3, 2, 0}},
      {6, {0, 1, 3, 3, 2, 0, 2, 3, 5, 5, 4, 2}},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(GetMeshTriangles(std::vector<Vec3>(c.vertices)), c.triangles) << c.vertices;
  }
  // m points give 2m visible vertices and 6(m - 1) indices.
  const std::vector<Vec3> hundred(100);
  EXPECT_EQ(GetMeshTriangles(SurfaceVertices(hundred)).size(), 6u * 99u);
}

// The sizes and repeat factors all differ, so a test fails if the code takes one field for
// another.
GroundUvSettings Settings() {
  GroundUvSettings s;
  s.surfaceTextureWidth = 256;
  s.surfaceTextureHeight = 128;
  s.underTextureWidth = 512;
  s.underTextureHeight = 100;
  s.zeminAltixTiling = 4;
  s.zeminAltiyTiling = 2;
  s.zeminYuksekligi = 64;
  return s;
}

TEST(SurfaceMeshTest, SurfaceUvRepeatsAlongXWithFixedBandV) {
  // The x is divided by the texture width: -64 / 256 = -0.25 and 128 / 256 = 0.5. The v values do
  // not depend on the height of the road, as the points at 10 and 11 get the same pair.
  const std::vector<Vec3> vertices = SurfaceVertices({{-64, 10, 0}, {128, 11, 0}});
  const std::vector<Vec2> uv = GetUVMapping(vertices, "Zemin", Settings());
  EXPECT_EQ(uv, (std::vector<Vec2>{{-0.25f, -0.5f}, {-0.25f, 1}, {0.5f, -0.5f}, {0.5f, 1}}));
}

TEST(SurfaceMeshTest, UnderGroundUvUsesItsTextureAndRepeatFactors) {
  // W = 512 / 4 = 128, H = 100 / 2 = 50.
  const std::vector<Vec3> vertices = {{64, -12, 0}, {3, 7, 0}};
  const std::vector<Vec2> uv = GetUVMapping(vertices, "ZeminAlti", Settings());
  EXPECT_EQ(uv, (std::vector<Vec2>{{0.5f, -12.0f / 50.0f}, {3.0f / 128.0f, 7.0f / 50.0f}}));
  // Division order x / (w / xTiling), in single precision.
  GroundUvSettings odd = Settings();
  odd.underTextureWidth = 300;
  odd.zeminAltixTiling = 7;
  const float x = 1.1f;
  // x * 7 / 300 could round differently in the last bit, so the expected value is written with the
  // same order of division.
  EXPECT_EQ(GetUVMapping({{x, 0, 0}}, "ZeminAlti", odd)[0].x, x / (300.0f / 7.0f));
  // Any other kind maps by coordinates, with size and repeat 1.
  EXPECT_EQ(GetUVMapping(vertices, "Baska", Settings()), (std::vector<Vec2>{{64, -12}, {3, 7}}));
}

TEST(SurfaceMeshTest, PhysicsUvRunsAlongTheLineFromTheFirstX) {
  // The length starts at the first x, 10, and each 3-4-5 step adds 5. The doubled vertex adds 0,
  // and v is taken from z.
  EXPECT_EQ(GetUVMapping({{10, 0, 0}, {13, 4, 0}, {13, 4, 0}, {16, 8, 0.5f}}, "ZeminFizik", Settings()),
            (std::vector<Vec2>{{10, 0}, {15, 0}, {15, 0}, {20, 0.5f}}));
  // While the length is exactly 0 it takes the x; no length is added after a vertex at the origin.
  EXPECT_EQ(GetUVMapping({{0, 0, 0}, {3, 4, 0}, {6, 8, 0}}, "ZeminFizik", Settings()),
            (std::vector<Vec2>{{0, 0}, {3, 0}, {8, 0}}));
}

TEST(SurfaceMeshTest, ColliderPointsAndLengths) {
  EXPECT_EQ(Get2DColliderVerts(kThreePoints), (std::vector<Vec2>{{0, 10}, {2, 11}, {5, 9.5f}}));
  EXPECT_EQ(GetLengthOfLine({1, 1}, {4, 5}), 5.0f);
}

// Box2D refuses chain vertices that lie closer together than its b2_linearSlop, 0.005 by default.
// The distance is measured from the last point kept: 0.004 is dropped, 0.008 is far enough from 0,
// and 0.012 is again only 0.004 away. The last pair differs in y alone, so both axes must count.
TEST(SurfaceMeshTest, ChainSafePointsAreFartherApartThanBox2dRequires) {
  const std::vector<Vec2> points = {{0, 0}, {0.004f, 0}, {0.008f, 0}, {0.012f, 0}, {0.012f, 0}, {1, 0}, {1, 0.0061f}};
  const std::vector<Vec2> safe = ChainSafePoints(points);
  EXPECT_EQ(safe, (std::vector<Vec2>{{0, 0}, {0.008f, 0}, {1, 0}, {1, 0.0061f}}));
  for (std::size_t i = 1; i < safe.size(); ++i) {
    const float dx = safe[i].x - safe[i - 1].x;
    const float dy = safe[i].y - safe[i - 1].y;
    EXPECT_GT(dx * dx + dy * dy, b2_linearSlop * b2_linearSlop);
  }
}

TEST(SurfaceMeshTest, BuildsAllThreePiecesOfABlock) {
  const GroundUvSettings settings = Settings();
  const GroundPieceMesh surface = BuildSurfaceMesh(kThreePoints, settings);
  EXPECT_EQ(surface.vertices.size(), 6u);
  EXPECT_EQ(surface.triangles.size(), 12u);
  EXPECT_EQ(surface.uv, GetUVMapping(surface.vertices, "Zemin", settings));

  const GroundPieceMesh under = BuildUnderGroundMesh(kThreePoints, true, 5, settings);
  EXPECT_EQ(under.position, UnderGroundPiecePosition(true, 5));
  EXPECT_EQ(under.vertices, UnderGroundVertices(kThreePoints, 5));
  EXPECT_EQ(under.uv, GetUVMapping(under.vertices, "ZeminAlti", settings));

  // A single point is no error: the piece keeps its vertex and its texture coordinate but has no
  // triangles.
  const GroundPieceMesh physics = BuildPhysicsMesh({{4, 2, 0}}, false, 1.25f, settings);
  EXPECT_EQ(physics.position, (Vec3{0, 1.25f, 0}));
  EXPECT_EQ(physics.vertices.size(), 1u);  // a one-point line
  EXPECT_TRUE(physics.triangles.empty());
  EXPECT_EQ(physics.uv, (std::vector<Vec2>{{4, 0}}));
}

}  // namespace
}  // namespace yokus
