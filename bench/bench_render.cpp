// Cost of one 1280×720 frame through the Renderer against bare GL drawing the same
// triangles, pictures and texts in the same context, with nothing around it: no per-frame
// submission, sorting or batching. Prints both and the ratio of the medians.
// On a busy machine add --benchmark_enable_random_interleaving=true, so that load that comes
// and goes does not fall on one side only.
#include <GLES2/gl2.h>
#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/render/camera_math.h"
#include "platform/render/gl_program.h"
#include "platform/render/mat4.h"
#include "platform/render/quad_geometry.h"
#include "platform/render/renderer.h"

namespace yokus {
namespace {

constexpr int kWidth = 1280, kHeight = 720;
// Each road point gives two vertices, so a piece has 202 of them and the bare path's 16-bit
// indices can reach them all. Beyond 32768 points per piece those indices would wrap.
constexpr int kRoadPieces = 10, kPointsPerPiece = 101;  // 10 × 100 quads = 2000 triangles
constexpr int kSprites = 50, kTexts = 20, kTextSize = 24;
const char* kFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

// Vertices and texture coordinates run in parallel. The depth is kept apart from the vertices
// because the two paths apply it differently: the Renderer gets it through a Transform2D, the bare
// path writes it into each vertex.
struct MeshData {
  std::vector<Vec3> vertices;
  std::vector<Vec2> uvs;
  std::vector<uint32_t> indices;
  // The same number also indexes Bench::textures and BareGl::textures, since both are filled in
  // the order of the pictures.
  int texture;  // index into Scene::pictures
  // 1 for ground, 2 for road surface. The bare path draws 1 before 2, so that surfaces cover the
  // ground.
  int queue;
  float z;
};

struct SpriteData {
  Vec3 position;
  float rotation;
  int texture;
};

// Positions are in screen pixels, not world units; both paths draw texts on top of the world.
struct TextData {
  std::string text;
  Vec2 at;
};

// Road pieces built like the game's: a band of two vertices per road point, quad
// triangulation, texture coordinates far beyond [0, 1].
struct Scene {
  std::vector<std::filesystem::path> pictures;
  std::vector<MeshData> meshes;
  std::vector<SpriteData> sprites;
  std::vector<TextData> texts;
  // Both paths take their view from this one camera; two separate views would cover different
  // pixels and spoil the comparison.
  CameraView camera{{0, 0, -20}};
};

// Paints a red and green gradient under a blue checkerboard of 8-pixel squares. A round picture
// gets alpha 0 outside the circle that touches its edges, which gives the blending transparent
// pixels to work on.
void WritePicture(const std::filesystem::path& file, int w, int h, bool roundSprite) {
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      // Rows are stepped by pitch, which SDL may make larger than 4 * w. RGBA32 fixes the byte
      // order as R, G, B, A on every machine.
      auto* p = static_cast<uint8_t*>(s->pixels) + y * s->pitch + 4 * x;
      // Measured from the pixel's centre, as a fraction of the picture from its middle. At x = y =
      // 0 of a 64-pixel picture both are about -0.49, the squares add up to 0.48, and the corner
      // is transparent.
      float dx = (x + 0.5f) / w - 0.5f, dy = (y + 0.5f) / h - 0.5f;
      bool inside = !roundSprite || dx * dx + dy * dy < 0.25f;
      p[0] = static_cast<uint8_t>(x * 255 / w);
      p[1] = static_cast<uint8_t>(y * 255 / h);
      p[2] = static_cast<uint8_t>(((x / 8 + y / 8) % 2) * 200);
      p[3] = inside ? 255 : 0;
    }
  IMG_SavePNG(s, file.string().c_str());
  SDL_FreeSurface(s);
}

Scene MakeScene() {
  Scene scene;
  std::filesystem::path dir = std::filesystem::path(YOKUS_BINARY_DIR) / "bench_output";
  std::filesystem::create_directories(dir);
  // The order is a contract: meshes name pictures 0 and 1, sprites alternate between 2 and 3.
  scene.pictures = {dir / "road.png", dir / "ground.png", dir / "box.png", dir / "ball.png"};
  // Sides must stay powers of two. The road textures repeat and have mipmaps, and OpenGL ES 2
  // allows neither for other sizes.
  WritePicture(scene.pictures[0], 256, 64, false);
  WritePicture(scene.pictures[1], 128, 128, false);
  WritePicture(scene.pictures[2], 64, 64, false);
  WritePicture(scene.pictures[3], 64, 64, true);

  for (int piece = 0; piece < kRoadPieces; ++piece) {
    bool surface = piece % 2 == 0;
    float baseY = -10 + 2.0f * piece;
    // Even pieces are surface (picture 0, queue 2), odd ones ground (picture 1, queue 1).
    MeshData m{{}, {}, {}, surface ? 0 : 1, surface ? 2 : 1, -0.1f};
    for (int i = 0; i < kPointsPerPiece; ++i) {
      // 101 points, 0.48 apart, span x from -24 to 24.
      float x = -24 + 0.48f * i, y = baseY + 2 * std::sin(x * 0.3f + piece);
      // A surface band is 2 high; a ground band starts 1 above the road line and reaches 50 down,
      // so it overlaps the lower half of a surface of the same height.
      float top = surface ? y + 2 : y + 1, bottom = surface ? y : y + 1 - 50;
      // Bottom before top: even indices are the lower edge and odd ones the upper, which the
      // triangulation below counts on.
      m.vertices.push_back({x, bottom, 0});
      m.vertices.push_back({x, top, 0});
      float w = surface ? 256 : 128;
      // At x = 24 the surface has u = 24 * 40 / 256 = 3.75 and the ground 7.5, so the pictures
      // repeat along the road.
      m.uvs.push_back({x * 40 / w, surface ? -0.5f : bottom / 8});
      m.uvs.push_back({x * 40 / w, surface ? 1.0f : top / 8});
    }
    // Writing i + 4 <= size avoids an unsigned underflow on a short mesh. With 202 vertices the
    // last quad starts at 198, which makes 100 quads and 600 indices.
    for (uint32_t i = 0; i + 4 <= m.vertices.size(); i += 2)
      for (uint32_t k : {0u, 1u, 3u, 3u, 2u, 0u}) m.indices.push_back(i + k);
    scene.meshes.push_back(std::move(m));
  }
  // Neighbours lie about 0.85 apart but are drawn 1.5 wide, so they overlap and their order shows.
  // Their pictures alternate, so no two neighbours can share a draw call.
  for (int i = 0; i < kSprites; ++i)
    scene.sprites.push_back({{-20 + 0.8f * i, -8 + 0.3f * static_cast<float>(i % 50), -0.5f}, 7.0f * i, 2 + i % 2});
  // Four columns and five rows. Every text is different, so the bare path needs a texture for
  // each.
  for (int i = 0; i < kTexts; ++i)
    scene.texts.push_back(
        {"Skor " + std::to_string(1000 * i) + " ığşİçöü", {20.0f + 300 * (i % 4), 20.0f + 40 * (i / 4)}});
  return scene;
}

struct Bench {
  Scene scene;
  std::unique_ptr<Renderer> renderer;
  std::vector<TextureId> textures;
  std::vector<MeshId> meshes;
};

// Built on first use and never deleted, so the context and its objects last for the whole run. If
// the Renderer can't be created the Bench comes back with a null renderer and no textures or
// meshes; callers must test for that.
Bench* Shared() {
  static Bench* bench = [] {
    auto* b = new Bench;
    b->scene = MakeScene();
    Renderer::Config config;
    config.width = kWidth;
    config.height = kHeight;
    config.offscreen = true;
    config.font = kFont;
    std::string error;
    b->renderer = Renderer::Create(config, &error);
    if (!b->renderer) {
      std::fprintf(stderr, "no renderer: %s\n", error.c_str());
      return b;
    }
    for (const auto& p : b->scene.pictures) b->textures.push_back(b->renderer->LoadTexture(p));
    for (const MeshData& m : b->scene.meshes)
      b->meshes.push_back(b->renderer->CreateMesh(m.vertices, m.uvs, m.indices));
    return b;
  }();
  return bench;
}

// Submits the whole scene again each frame. Clear colour, sprite sizes and text size must match
// those in the bare path, or the two no longer paint the same picture.
void RendererFrame(Bench& b) {
  Renderer& r = *b.renderer;
  const Color white{1, 1, 1, 1};
  r.BeginFrame(b.scene.camera, {0.4f, 0.6f, 0.9f, 1});
  for (size_t i = 0; i < b.meshes.size(); ++i) {
    const MeshData& m = b.scene.meshes[i];
    r.DrawMesh(b.meshes[i], b.textures[m.texture], white, Transform2D{{0, 0, m.z}}, m.queue, 5);
  }
  for (const SpriteData& s : b.scene.sprites)
    r.DrawSprite(b.textures[s.texture], s.position, s.rotation, {1, 1}, {1.5f, 1.5f}, white, 10);
  for (const TextData& t : b.scene.texts) r.DrawScreenText(t.text, kTextSize, t.at, white);
  r.EndFrame();
  glFinish();  // count the rasterising, not only the queueing of commands
}

void BM_RendererFrame(benchmark::State& state) {
  Bench& b = *Shared();
  if (!b.renderer) return state.SkipWithError("no GL ES 2 context");
  for (auto _ : state) RendererFrame(b);
}

// The same pictures and geometry as static GL objects, drawn with the fewest calls that
// paint the same picture: meshes by queue, sprites in order, texts one by one.
struct BareGl {
  GlProgram program;
  GLuint framebuffer = 0, target = 0;
  std::vector<GLuint> textures, textTextures;
  struct Buffer {
    GLuint vertices = 0, indices = 0;
    GLsizei count = 0;
    GLuint texture = 0;
  };
  // Neighbouring sprites that share a picture. firstIndex counts indices, not bytes; the draw call
  // converts it.
  struct Run {
    GLsizei firstIndex, count;
    GLuint texture;
  };
  std::vector<Buffer> meshes;
  GLuint spriteVertices = 0, spriteIndices = 0;
  std::vector<Run> spriteRuns;
  GLuint textVertices = 0, textIndices = 0;
};

// Uploads a converted copy and frees only that copy; the caller still owns the picture it passed
// in.
GLuint UploadRgba(SDL_Surface* picture, bool mipmaps) {
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(picture, SDL_PIXELFORMAT_RGBA32, 0);
  GLuint id;
  glGenTextures(1, &id);
  glBindTexture(GL_TEXTURE_2D, id);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, rgba->w, rgba->h, 0, GL_RGBA, GL_UNSIGNED_BYTE, rgba->pixels);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  // The mipmap branch keeps GL's default repeat wrapping, which the road needs. Text pictures come
  // in arbitrary sizes, and ES 2 samples such textures properly only when they are clamped and
  // without mipmaps.
  if (mipmaps) {
    glGenerateMipmap(GL_TEXTURE_2D);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
  } else {
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  }
  SDL_FreeSurface(rgba);
  return id;
}

// Five tightly packed floats; UseBuffer's stride and its offset of three floats to u depend on
// this layout.
struct Vertex {
  float x, y, z, u, v;
};

// Texture 0 is passed for the sprite and text buffers, whose draws bind their own textures.
BareGl::Buffer StaticBuffer(const std::vector<Vertex>& v, const std::vector<uint16_t>& indices, GLuint texture) {
  BareGl::Buffer b;
  glGenBuffers(1, &b.vertices);
  glBindBuffer(GL_ARRAY_BUFFER, b.vertices);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(v.size() * sizeof(Vertex)), v.data(), GL_STATIC_DRAW);
  glGenBuffers(1, &b.indices);
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, b.indices);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * 2), indices.data(), GL_STATIC_DRAW);
  b.count = static_cast<GLsizei>(indices.size());
  b.texture = texture;
  return b;
}

// The base is taken before the corners are added. A second quad starts at 4 and gets the indices
// 4, 5, 6, 6, 7, 4.
void AppendQuad(const Quad& q, std::vector<Vertex>& v, std::vector<uint16_t>& indices) {
  auto base = static_cast<uint16_t>(v.size());
  for (int i = 0; i < 4; ++i) v.push_back({q.corners[i].x, q.corners[i].y, q.corners[i].z, q.uvs[i].x, q.uvs[i].y});
  for (int k : {0, 1, 2, 2, 3, 0}) indices.push_back(static_cast<uint16_t>(base + k));
}

// Calls Shared first because these objects are made in the context the Renderer creates. Without a
// renderer it returns an empty BareGl, which must not be drawn.
BareGl* SharedBare() {
  static BareGl* bare = [] {
    auto* g = new BareGl;
    Bench& b = *Shared();
    if (!b.renderer) return g;
    std::string error;
    g->program = CreateTexturedProgram(&error);
    glGenTextures(1, &g->target);
    glBindTexture(GL_TEXTURE_2D, g->target);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, kWidth, kHeight, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glGenFramebuffers(1, &g->framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, g->framebuffer);
    // Only colour is attached, with no depth buffer, so paint order alone decides what covers
    // what.
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, g->target, 0);

    for (const auto& p : b.scene.pictures) {
      SDL_Surface* s = IMG_Load(p.string().c_str());
      g->textures.push_back(UploadRgba(s, true));
      SDL_FreeSurface(s);
    }
    // Queues other than 1 and 2 would be left out of the bare picture.
    for (int queue : {1, 2})
      for (const MeshData& m : b.scene.meshes) {
        if (m.queue != queue) continue;
        std::vector<Vertex> v;
        for (size_t i = 0; i < m.vertices.size(); ++i)
          v.push_back({m.vertices[i].x, m.vertices[i].y, m.z, m.uvs[i].x, m.uvs[i].y});
        g->meshes.push_back(
            StaticBuffer(v, std::vector<uint16_t>(m.indices.begin(), m.indices.end()), g->textures[m.texture]));
      }
    // Overlapping sprites must cover each other as in the Renderer's picture, so they keep
    // their order; only neighbours with the same picture share a draw call.
    {
      std::vector<Vertex> v;
      std::vector<uint16_t> indices;
      for (const SpriteData& s : b.scene.sprites) {
        GLuint texture = g->textures[s.texture];
        // A run must be opened before its quad is appended, while indices.size() is still its
        // first index. With alternating pictures, run i starts at 6 * i and holds 6 indices.
        if (g->spriteRuns.empty() || g->spriteRuns.back().texture != texture)
          g->spriteRuns.push_back({static_cast<GLsizei>(indices.size()), 0, texture});
        AppendQuad(SpriteQuad(s.position, s.rotation, {1, 1}, {1.5f, 1.5f}, {0.5f, 0.5f}, {}), v, indices);
        g->spriteRuns.back().count += 6;
      }
      BareGl::Buffer sprites = StaticBuffer(v, indices, 0);
      g->spriteVertices = sprites.vertices;
      g->spriteIndices = sprites.indices;
    }
    TTF_Font* font = TTF_OpenFont(kFont, kTextSize);
    std::vector<Vertex> v;
    std::vector<uint16_t> indices;
    for (const TextData& t : b.scene.texts) {
      SDL_Surface* s = TTF_RenderUTF8_Blended_Wrapped(font, t.text.c_str(), SDL_Color{255, 255, 255, 255}, 0);
      g->textTextures.push_back(UploadRgba(s, false));
      // The quad is as large as the rendered text, one texel to a pixel, so the surface may be
      // freed only after its size is read.
      AppendQuad(ScreenQuad({t.at.x, t.at.y, static_cast<float>(s->w), static_cast<float>(s->h)}, 0, {0, 1, 1, 0}), v,
                 indices);
      SDL_FreeSurface(s);
    }
    TTF_CloseFont(font);
    BareGl::Buffer texts = StaticBuffer(v, indices, 0);
    g->textVertices = texts.vertices;
    g->textIndices = texts.indices;
    return g;
  }();
  return bare;
}

// ES 2 ties an attribute pointer to the array buffer bound at the time of the call, so the bind
// must come first and the pointers must be set again for every buffer.
void UseBuffer(GLuint vertices, GLuint indices) {
  glBindBuffer(GL_ARRAY_BUFFER, vertices);
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indices);
  glVertexAttribPointer(GlProgram::kPosition, 3, GL_FLOAT, GL_FALSE, sizeof(Vertex), nullptr);
  glVertexAttribPointer(GlProgram::kUv, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex),
                        reinterpret_cast<void*>(3 * sizeof(float)));
}

// Sets target, viewport, blending, program and attributes anew each frame, because the Renderer
// draws in the same context and the two may alternate.
void BareGlFrame(Bench& b, BareGl& g) {
  // The cast keeps the division from being done in integers, where 1280 / 720 would give 1.
  const Mat4 world = ViewProjection(b.scene.camera, static_cast<float>(kWidth) / kHeight);
  const Mat4 pixels = PixelProjection(kWidth, kHeight), identity;
  glBindFramebuffer(GL_FRAMEBUFFER, g.framebuffer);
  glViewport(0, 0, kWidth, kHeight);
  glEnable(GL_BLEND);
  glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  glClearColor(0.4f, 0.6f, 0.9f, 1);
  glClear(GL_COLOR_BUFFER_BIT);
  glUseProgram(g.program.id);
  glUniformMatrix4fv(g.program.viewProjection, 1, GL_FALSE, world.m.data());
  glUniformMatrix4fv(g.program.model, 1, GL_FALSE, identity.m.data());
  glEnableVertexAttribArray(GlProgram::kPosition);
  glEnableVertexAttribArray(GlProgram::kUv);
  // The constant white below takes effect only while the colour array is disabled.
  glDisableVertexAttribArray(GlProgram::kColor);
  glVertexAttrib4f(GlProgram::kColor, 1, 1, 1, 1);
  for (const BareGl::Buffer& m : g.meshes) {
    UseBuffer(m.vertices, m.indices);
    glBindTexture(GL_TEXTURE_2D, m.texture);
    glDrawElements(GL_TRIANGLES, m.count, GL_UNSIGNED_SHORT, nullptr);
  }
  UseBuffer(g.spriteVertices, g.spriteIndices);
  for (const BareGl::Run& run : g.spriteRuns) {
    glBindTexture(GL_TEXTURE_2D, run.texture);
    // The offset is in bytes: a run that starts at index 12 begins at byte 24.
    glDrawElements(GL_TRIANGLES, run.count, GL_UNSIGNED_SHORT,
                   reinterpret_cast<void*>(static_cast<uintptr_t>(run.firstIndex) * sizeof(uint16_t)));
  }
  // Switching to pixels must wait until the meshes and sprites are drawn; the model matrix stays
  // the identity.
  glUniformMatrix4fv(g.program.viewProjection, 1, GL_FALSE, pixels.m.data());
  UseBuffer(g.textVertices, g.textIndices);
  for (size_t i = 0; i < g.textTextures.size(); ++i) {
    glBindTexture(GL_TEXTURE_2D, g.textTextures[i]);
    glDrawElements(GL_TRIANGLES, 6, GL_UNSIGNED_SHORT, reinterpret_cast<void*>(i * 6 * sizeof(uint16_t)));
  }
  glFinish();
}

void BM_BareGlFrame(benchmark::State& state) {
  Bench& b = *Shared();
  if (!b.renderer) return state.SkipWithError("no GL ES 2 context");
  // Fetched before the loop, so building the static objects isn't timed.
  BareGl& g = *SharedBare();
  for (auto _ : state) BareGlFrame(b, g);
}

// llvmpipe shares the machine's cores with everything else running, so single runs scatter;
// the ratio is taken between medians of repeated runs.
BENCHMARK(BM_RendererFrame)->Unit(benchmark::kMillisecond)->MinTime(0.5)->Repetitions(5);
BENCHMARK(BM_BareGlFrame)->Unit(benchmark::kMillisecond)->MinTime(0.5)->Repetitions(5);

// Keeps the median wall time per frame of each benchmark (or its only run), in ms.
class RatioReporter : public benchmark::ConsoleReporter {
 public:
  // With five repetitions, the single runs are passed over and only the median aggregate is kept.
  // A run without iterations has no time per frame and leaves no entry.
  void ReportRuns(const std::vector<Run>& runs) override {
    ConsoleReporter::ReportRuns(runs);
    for (const Run& run : runs) {
      bool median = run.run_type == Run::RT_Aggregate && run.aggregate_name == "median";
      bool single = run.run_type == Run::RT_Iteration && run.repetitions <= 1;
      if ((median || single) && run.iterations > 0)
        milliseconds[run.run_name.function_name] = run.GetAdjustedRealTime();
    }
  }
  std::map<std::string, double> milliseconds;
};

}  // namespace
}  // namespace yokus

int main(int argc, char** argv) {
  // Must come before Shared creates the Renderer. A driver already chosen in the environment is
  // kept.
  if (!SDL_getenv("SDL_VIDEODRIVER")) SDL_setenv("SDL_VIDEODRIVER", "offscreen", 0);
  benchmark::Initialize(&argc, argv);
  // Both paths draw a while first: llvmpipe builds shader variants and spins up its threads
  // on first use, which would otherwise be billed to whichever benchmark runs first.
  if (yokus::Bench& b = *yokus::Shared(); b.renderer) {
    yokus::BareGl& g = *yokus::SharedBare();
    for (int i = 0; i < 60; ++i) {
      yokus::RendererFrame(b);
      yokus::BareGlFrame(b, g);
    }
    // Saved so that the measured picture can be looked at; MakeScene has already created the
    // directory.
    b.renderer->SavePng(std::filesystem::path(YOKUS_BINARY_DIR) / "bench_output" / "renderer_frame.png");
  }
  yokus::RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  auto engine = reporter.milliseconds.find("BM_RendererFrame"), bare = reporter.milliseconds.find("BM_BareGlFrame");
  // A benchmark filter or a skipped run can leave either time missing; then no ratio is printed.
  if (engine != reporter.milliseconds.end() && bare != reporter.milliseconds.end() && bare->second > 0)
    std::printf("Renderer frame %.3f ms, bare GL frame %.3f ms, ratio %.2f\n", engine->second, bare->second,
                engine->second / bare->second);
  benchmark::Shutdown();
  return 0;
}
