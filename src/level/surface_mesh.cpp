/*
 * Builds the meshes of a road block's three ground pieces from its list of road points. Each Build
 * function first sets the position and vertices, then derives triangles and texture coordinates
 * from those vertices, so the vertex order made here is shared by all later steps. The two visible
 * pieces use pairs of lower and upper vertices, while the physics piece uses the line itself.
 * Separate helpers turn vertices into 2D points and drop those too close together for a chain.
 */
#include "level/surface_mesh.h"

#include <cmath>

namespace yokus {
namespace {

constexpr float kSurfaceBandHeight = 2.0f;
constexpr float kVisibleDepth = -0.1f;  // visible pieces lie just in front of the collider
constexpr float kUpsideDownPhysicsDrop = 0.59f;

// The lower vertex lands on an even index and the upper one on the odd index after it.
// GetMeshTriangles and the \"Zemin\" texture rule both rely on this order.
std::vector<Vec3> PairedVertices(const std::vector<Vec3>& gelen, float rise) {
  std::vector<Vec3> vertices;
  vertices.reserve(gelen.size() * 2);
  for (const Vec3& p : gelen) {
    vertices.push_back(p);
    vertices.push_back({p.x, p.y + rise, p.z});
  }
  return vertices;
}

struct TextureFrame {
  float width = 1;   // world units per texture repeat along x
  float height = 1;  // and along y
};

// A larger repeat factor shrinks the frame: 512 pixels with a factor of 2 give 256 units per
// repeat. The physics tip matches neither branch and keeps a frame of 1 by 1.
TextureFrame FrameFor(std::string_view tip, const GroundUvSettings& settings) {
  float xTiling = 1.0f;
  float yTiling = 1.0f;
  int w = 1;
  int h = 1;
  if (tip == kUvZemin) {
    w = settings.surfaceTextureWidth;
    h = settings.surfaceTextureHeight;
  } else if (tip == kUvZeminAlti) {
    xTiling = settings.zeminAltixTiling;
    yTiling = settings.zeminAltiyTiling;
    w = settings.underTextureWidth;
    h = settings.underTextureHeight;
  }
  return {static_cast<float>(w) / xTiling, static_cast<float>(h) / yTiling};
}

}  // namespace

std::vector<Vec3> SurfaceVertices(const std::vector<Vec3>& points) {
  return PairedVertices(points, kSurfaceBandHeight);
}

std::vector<Vec3> UnderGroundVertices(const std::vector<Vec3>& points, float depth) {
  return PairedVertices(points, depth);
}

std::vector<Vec3> PhysicsVertices(const std::vector<Vec3>& points) { return points; }

Vec3 SurfacePiecePosition() { return {0, 0, kVisibleDepth}; }

// With altuzunluk 50 the piece sits at y = -49 and its vertices reach from the line to 50 above
// it, so the mass spans -49 to 1 around the line. Upside down it spans 1 to 51.
Vec3 UnderGroundPiecePosition(bool tersmi, float altuzunluk) {
  // Upside down the ground mass hangs above the line instead of below it.
  return {0, tersmi ? 1.0f : 1.0f - altuzunluk, kVisibleDepth};
}

Vec3 PhysicsPiecePosition(bool tersmi, float fizikcizgifarki) {
  // Upside down, a fizikcizgifarki of 1.34 becomes 0.75.
  return {0, tersmi ? fizikcizgifarki - kUpsideDownPhysicsDrop : fizikcizgifarki, 0};
}

std::vector<int> GetMeshTriangles(const std::vector<Vec3>& planeVerticies) {
  std::vector<int> triangles;
  const std::size_t n = planeVerticies.size();
  // The guard matters because the sizes are unsigned: with no vertices, n / 2 - 1 would wrap to a
  // huge number. Six vertices make two quads and 12 indices.
  if (n >= 4) triangles.reserve((n / 2 - 1) * 6);
  for (std::size_t i = 0; i + 4 <= n; i += 2) {
    const int k = static_cast<int>(i);
    // Lower, upper, next upper, then next upper, next lower, lower: where x increases, both
    // triangles turn clockwise, so a changed order would flip the side they face.
    triangles.insert(triangles.end(), {k, k + 1, k + 3, k + 3, k + 2, k});
  }
  return triangles;
}

std::vector<Vec2> GetUVMapping(const std::vector<Vec3>& planeVerticies, std::string_view tip,
                               const GroundUvSettings& settings) {
  const TextureFrame frame = FrameFor(tip, settings);
  std::vector<Vec2> uv;
  uv.reserve(planeVerticies.size());
  if (tip == kUvZeminFizik) {
    // Distance along the line, starting from the first x.
    float length = 0;
    Vec3 previous;
    // Slopes count with their real length: from a first point (10, 0) to (13, 4) the distance is
    // 5, so the length goes from 10 to 15.
    for (const Vec3& v : planeVerticies) {
      if (length == 0) length = v.x;
      if (!(previous.x == 0 && previous.y == 0 && previous.z == 0)) {
        length += GetLengthOfLine({v.x, v.y}, {previous.x, previous.y});
      }
      uv.push_back({length / frame.width, v.z / frame.height});
      previous = v;
    }
  } else if (tip == kUvZemin) {
    // The upper edge is fixed at 1 and the lower edge goes below 0: a zeminYuksekligi of 512 on a
    // frame 256 high gives -2.
    const float lowerV = -settings.zeminYuksekligi / frame.height;
    for (std::size_t i = 0; i < planeVerticies.size(); ++i) {
      uv.push_back({planeVerticies[i].x / frame.width, i % 2 == 1 ? 1.0f : lowerV});
    }
  } else {
    // The vertex's own x and y are used, before the piece's position is added, so the texture does
    // not stretch on slopes.
    for (const Vec3& v : planeVerticies) uv.push_back({v.x / frame.width, v.y / frame.height});
  }
  return uv;
}

std::vector<Vec2> Get2DColliderVerts(const std::vector<Vec3>& meshVertices) {
  std::vector<Vec2> points;
  points.reserve(meshVertices.size());
  for (const Vec3& v : meshVertices) points.push_back({v.x, v.y});
  return points;
}

float GetLengthOfLine(Vec2 lineStart, Vec2 lineEnd) {
  const float dx = lineStart.x - lineEnd.x;
  const float dy = lineStart.y - lineEnd.y;
  return std::sqrt(dx * dx + dy * dy);
}

std::vector<Vec2> ChainSafePoints(const std::vector<Vec2>& points, float minDistance) {
  std::vector<Vec2> safe;
  safe.reserve(points.size());
  for (const Vec2& p : points) {
    // Compared with the last kept point, so a run of close points cannot add up unnoticed: with
    // 0.006, x = 0, 0.004, 0.008 keeps 0 and 0.008.
    if (!safe.empty() && GetLengthOfLine(p, safe.back()) < minDistance) continue;
    safe.push_back(p);
  }
  return safe;
}

GroundPieceMesh BuildSurfaceMesh(const std::vector<Vec3>& points, const GroundUvSettings& settings) {
  GroundPieceMesh mesh{SurfacePiecePosition(), SurfaceVertices(points), {}, {}};
  mesh.triangles = GetMeshTriangles(mesh.vertices);
  mesh.uv = GetUVMapping(mesh.vertices, kUvZemin, settings);
  return mesh;
}

GroundPieceMesh BuildUnderGroundMesh(const std::vector<Vec3>& gelen, bool tersmi, float altuzunluk,
                                     const GroundUvSettings& settings) {
  GroundPieceMesh mesh{UnderGroundPiecePosition(tersmi, altuzunluk), UnderGroundVertices(gelen, altuzunluk), {}, {}};
  mesh.triangles = GetMeshTriangles(mesh.vertices);
  mesh.uv = GetUVMapping(mesh.vertices, kUvZeminAlti, settings);
  return mesh;
}

GroundPieceMesh BuildPhysicsMesh(const std::vector<Vec3>& gelen, bool tersmi, float fizikcizgifarki,
                                 const GroundUvSettings& settings) {
  GroundPieceMesh mesh{PhysicsPiecePosition(tersmi, fizikcizgifarki), PhysicsVertices(gelen), {}, {}};
  // The list has one vertex per point here, so each quad joins four neighbouring road points;
  // fewer than four points give no triangles, but the vertices remain.
  mesh.triangles = GetMeshTriangles(mesh.vertices);
  mesh.uv = GetUVMapping(mesh.vertices, kUvZeminFizik, settings);
  return mesh;
}

}  // namespace yokus
