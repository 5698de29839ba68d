#pragma once
// Geometry of the three ground pieces of a road block (`ZeminCiz`, `ZeminAltiCiz`,
// `ZeminFizikCiz`) as plain arrays: vertices, triangle indices, texture coordinates, the
// piece's position under its block object and the points of the edge collider.
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/math.h"

namespace yokus {

inline constexpr std::string_view kSurfacePieceName = "MeshPieceyakup";
inline constexpr std::string_view kUnderGroundPieceName = "MeshPieceZeminAlti";
inline constexpr std::string_view kRoadPhysicsPieceName = "MeshPieceFizikyakup";

// The `tip` values of GetUVMapping.
inline constexpr std::string_view kUvZemin = "Zemin";
inline constexpr std::string_view kUvZeminAlti = "ZeminAlti";
inline constexpr std::string_view kUvZeminFizik = "ZeminFizik";

// Scene values the texture-coordinate rule reads; texture sizes are in pixels and positive,
// repeat factors non-zero.
struct GroundUvSettings {
  int surfaceTextureWidth = 1;  // main texture of `zeminmetaryeli`
  int surfaceTextureHeight = 1;
  int underTextureWidth = 1;  // main texture of `zeminaltimetaryeli`
  int underTextureHeight = 1;
  float zeminAltixTiling = 1.0f;
  float zeminAltiyTiling = 1.0f;
  float zeminYuksekligi = 1.0f;  // texture height reach of the surface band
};

// Vertex lists, two per point for the visible pieces (lower, then upper), one per point for
// the physics piece.
std::vector<Vec3> SurfaceVertices(const std::vector<Vec3>& points);
std::vector<Vec3> UnderGroundVertices(const std::vector<Vec3>& points, float depth);
std::vector<Vec3> PhysicsVertices(const std::vector<Vec3>& points);

// Positions of the pieces relative to their (unrotated, origin-placed) block object.
Vec3 SurfacePiecePosition();
Vec3 UnderGroundPiecePosition(bool tersmi, float altuzunluk);
Vec3 PhysicsPiecePosition(bool tersmi, float fizikcizgifarki);

// i, i+1, i+3, i+3, i+2, i for i = 0, 2, 4, ... while i + 4 <= n.
std::vector<int> GetMeshTriangles(const std::vector<Vec3>& planeVerticies);

// One texture coordinate per vertex by the rule of `tip` ("Zemin", "ZeminAlti", "ZeminFizik";
// any other text is mapped like "ZeminAlti" with texture size 1 and repeat 1).
std::vector<Vec2> GetUVMapping(const std::vector<Vec3>& planeVerticies, std::string_view tip,
                               const GroundUvSettings& settings);

std::vector<Vec2> Get2DColliderVerts(const std::vector<Vec3>& meshVertices);

float GetLengthOfLine(Vec2 lineStart, Vec2 lineEnd);

// Box2D aborts on a chain whose consecutive vertices are not farther apart than
// b2_linearSlop (0.005 world units). This drops every point closer than `minDistance` to the
// last point kept, so the rest can be handed to a chain shape safely. Road lists from the
// thinning never lose a point here (kept points are at least 0.2 apart).
inline constexpr float kChainMinPointDistance = 0.006f;
std::vector<Vec2> ChainSafePoints(const std::vector<Vec2>& points, float minDistance = kChainMinPointDistance);

// Everything one piece needs, in the order its builder sets it.
struct GroundPieceMesh {
  Vec3 position;
  std::vector<Vec3> vertices;
  std::vector<int> triangles;
  std::vector<Vec2> uv;
};

GroundPieceMesh BuildSurfaceMesh(const std::vector<Vec3>& points, const GroundUvSettings& settings);
GroundPieceMesh BuildUnderGroundMesh(const std::vector<Vec3>& gelen, bool tersmi, float altuzunluk,
                                     const GroundUvSettings& settings);
// The physics piece's mesh is never drawn; its vertices also give the edge collider.
GroundPieceMesh BuildPhysicsMesh(const std::vector<Vec3>& gelen, bool tersmi, float fizikcizgifarki,
                                 const GroundUvSettings& settings);

}  // namespace yokus
