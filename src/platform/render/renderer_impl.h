#pragma once
// Inside of Renderer, shared by its source files; nothing outside this folder includes it.
#include <GLES2/gl2.h>
#include <SDL.h>

#include <array>
#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/render/draw_order.h"
#include "platform/render/game_area.h"
#include "platform/render/gl_program.h"
#include "platform/render/mat4.h"
#include "platform/render/quad_geometry.h"
#include "platform/render/renderer.h"
#include "platform/render/text_rasterizer.h"

namespace yokus {

// Largest batch of quads per draw call, so 16-bit indices always suffice.
constexpr int kMaxBatchQuads = 4096;

// Vertex of the batched quads: position, texture coordinate, premultiplied colour.
struct QuadVertex {
  float x, y, z, u, v;
  uint8_t r, g, b, a;
};

struct GpuTexture {
  GLuint gl = 0;
  TextureInfo info;
  uint64_t lastDrawnFrame = 0;
};

struct GpuMesh {
  GLuint vertices = 0, indices = 0;
  GLsizei indexCount = 0;
  GLenum indexType = GL_UNSIGNED_SHORT;
};

struct MeshDraw {
  MeshId mesh;
  TextureId texture;
  Color tint;  // premultiplied
  Mat4 model;
};

// One world item: a mesh draw or four vertices of worldQuads.
struct WorldItemRef {
  bool isMesh;
  uint32_t index;
  TextureId texture;
};

struct UiQuad {
  TextureId texture;
  std::array<QuadVertex, 4> vertices;
};

// Everything submitted for one frame, kept after painting so a screenshot can paint it again.
struct FrameData {
  CameraView camera;
  Color clear{0, 0, 0, 1};
  std::vector<DrawKey> keys;  // sorted when the frame ends
  std::vector<WorldItemRef> items;
  std::vector<MeshDraw> meshes;
  std::vector<QuadVertex> worldQuads;
  std::vector<UiQuad> ui;
  void Clear();
};

struct Renderer::Impl {
  Config config;
  SDL_Window* window = nullptr;
  SDL_GLContext context = nullptr;
  bool ownsVideo = false, ownsTtf = false;
  int width = 0, height = 0;  // the whole window or picture
  GameArea area;              // the part painted (all of it unless letterboxed)
  GLint maxTextureSide = 2048;
  bool hasUintIndices = false;

  GlProgram program;
  GLuint streamBuffer = 0, quadIndices = 0, white = 0;
  GLuint offscreenFramebuffer = 0, offscreenColor = 0;

  std::unordered_map<TextureId, GpuTexture> textures;
  std::map<std::string, TextureId> texturesByPath;  // 0 remembers a file that failed
  std::map<std::pair<std::string, int>, TextureId> texturesByText;
  std::set<std::string> reportedFonts;
  TextureId nextTexture = 1;
  TextRasterizer text;

  std::unordered_map<MeshId, GpuMesh> meshes;
  MeshId nextMesh = 1;

  FrameData current, last;
  bool anyFrameEnded = false;
  uint64_t frameNumber = 1;
  // The painter's work list: quads are gathered into one buffer upload, then drawn in runs.
  struct PaintCommand {
    const MeshDraw* mesh;  // null for a run of quads
    TextureId texture;
    uint32_t firstQuad, quadCount;
  };
  std::vector<QuadVertex> batch;
  std::vector<PaintCommand> commands;
  bool streamBound = false;
  Mat4 currentModel;  // last value sent to the model uniform: resending an equal one costs a driver round

  ~Impl();
  bool InitGl(std::string* error);
  void UpdateDrawableSize();
  bool MakeOffscreenTarget();
  void BindTarget() const;

  TextureId AddTexture(GLuint gl, TextureInfo info);
  const GpuTexture* FindTexture(TextureId id) const;
  void MarkDrawn(TextureId id);
  void DropUnusedTexts();
  void AddWorldQuad(TextureId texture, const Quad& quad, Color color, int queue, int sortingOrder);
  void AddUiQuad(TextureId texture, const Quad& quad, Color color);

  void Paint(const FrameData& frame);
  void AddQuadToPaint(TextureId texture, const QuadVertex* vertices);
  void AddMeshToPaint(const MeshDraw& mesh);
  void RunCommands();
  void DrawMeshNow(const MeshDraw& draw);
  void SetModel(const Mat4& model);
  void BindStreamAttributes();
  // Meshes repeat their texture (road coordinates run far past 1); quads clamp it, so a
  // picture's ink on one edge never bleeds onto the opposite edge.
  void BindTextureForDraw(TextureId texture, bool repeat);
  std::unordered_map<GLuint, GLint> wrapOf;
};

QuadVertex MakeVertex(Vec3 p, Vec2 uv, Color premultiplied);

}  // namespace yokus
