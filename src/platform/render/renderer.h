#pragma once
// Draws one frame of submitted items with OpenGL ES 2 through SDL2: the world through a
// perspective camera looking along +z, then a pixel-space overlay for the UI. It knows no scene
// objects; the engine submits what is to be seen every frame.
//
// Painting: alpha blending with premultiplied alpha, no depth test. World items are painted
// in draw order (draw_order.h): draw queue, sorting order, farther z first, submission order.
// UI items follow in submission order. Items whose texture or mesh is unknown are skipped;
// texture 0 paints plain white, so the colour alone shows.
#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>
#include <string>

#include "platform/core/math.h"
#include "platform/render/render_types.h"

union SDL_Event;

namespace yokus {

class Renderer {
 public:
  struct Config {
    int width = 1280, height = 720;
    bool fullscreen = false;
    // No window is shown; frames go to a picture of the given size (screenshots, tests).
    bool offscreen = false;
    std::string title = "Yokuş";
    bool resizable = true;
    bool vsync = true;
    std::filesystem::path font;  // the one font for all text; may be set later with SetFont
    // Paints in the middle of a window whose shape is outside 4:3 to 64:27, with black bars
    // (game_area.h); Width() and Height() are then the painted part's size.
    bool letterbox = false;
  };

  // Null, with the reason in *error, when no GL ES 2 context can be made.
  static std::unique_ptr<Renderer> Create(const Config& config, std::string* error);
  ~Renderer();
  Renderer(const Renderer&) = delete;
  Renderer& operator=(const Renderer&) = delete;

  // --- Textures -----------------------------------------------------------------------
  // A PNG file, loaded once per path. 0 when it cannot be read (one log line per path).
  TextureId LoadTexture(const std::filesystem::path& png);
  // Pixel size as loaded (text: the rendered size); {0, 0} for 0 or an unknown id.
  TextureInfo Info(TextureId texture) const;

  // --- Text ---------------------------------------------------------------------------
  void SetFont(const std::filesystem::path& ttf);
  // A white picture of the text at the font's pixel size, cached by (text, size). 0 for empty
  // text, and 0 with one log line per font when the font cannot be used. Lines break at "\n".
  // The cache drops the least recently drawn texts once it grows large; a dropped id then
  // draws nothing, so hold text as a string and ask again rather than keeping the id.
  TextureId TextTexture(const std::string& utf8, int pixelSize);

  // --- Meshes -------------------------------------------------------------------------
  // Static buffers: one texture coordinate per vertex, three indices per triangle. Fewer than
  // three indices make a valid mesh that draws nothing. 0 (one log line) for mismatched sizes
  // or an index beyond the vertices.
  MeshId CreateMesh(std::span<const Vec3> vertices, std::span<const Vec2> uvs, std::span<const uint32_t> indices);
  MeshId CreateMesh(std::span<const Vec3> vertices, std::span<const Vec2> uvs, std::span<const int> indices);
  void DestroyMesh(MeshId mesh);

  // --- A frame ------------------------------------------------------------------------
  void BeginFrame(const CameraView& camera, Color clear);
  // `queue` is the material's draw-queue value.
  void DrawMesh(MeshId mesh, TextureId texture, Color tint, const Transform2D& model, int queue, int sortingOrder);
  // A picture `sizeWorld` units large, scaled, turned about z around `pivot` (fractions of the
  // picture, (0.5, 0.5) the centre) and placed at `position`. Draw queue kSpriteQueue.
  void DrawSprite(TextureId texture, Vec3 position, float rotationZDegrees, Vec2 scale, Vec2 sizeWorld, Color color,
                  int sortingOrder, const UvRect& uv = {}, Vec2 pivot = {0.5f, 0.5f});
  // Text standing in the world, each text pixel `worldUnitsPerPixel` large.
  void DrawWorldText(const std::string& utf8, int pixelSize, Vec3 position, float worldUnitsPerPixel, Color color,
                     int sortingOrder, Vec2 pivot = {0.5f, 0.5f}, float rotationZDegrees = 0);
  // UI overlay, in pixels (origin top-left, y down), painted after the world in submission
  // order. Rotation is counter-clockwise as seen, about the rectangle's centre.
  void DrawScreenQuad(TextureId texture, const PixelRect& rect, Color color, float rotationDegrees = 0,
                      const UvRect& uv = {});
  void DrawScreenNineSlice(TextureId texture, const PixelRect& rect, const NineSlice& borders, Color color,
                           float rotationDegrees = 0);
  // `pivot` is the point of the text's box placed at `at`: (0, 0) top-left, (1, 1) bottom-right.
  void DrawScreenText(const std::string& utf8, int pixelSize, Vec2 at, Color color, Vec2 pivot = {0, 0},
                      float rotationDegrees = 0);
  // Paints the frame and shows it (a window) or keeps it (offscreen).
  void EndFrame();

  // Paints the last ended frame again and writes it as PNG (before anything is shown).
  // False, with one log line, when no frame has ended yet or the file cannot be written.
  bool SavePng(const std::filesystem::path& file);

  // Size of what is painted, in pixels.
  int Width() const;
  int Height() const;
  // Where the painted part begins in the window (the bars' width or height), in pixels.
  Vec2 Origin() const;
  // The whole window (or offscreen picture), bars included.
  Vec2 WindowSize() const;
  float Aspect() const;
  // Sets the window (or offscreen picture) size.
  void Resize(int width, int height);
  // Follows size changes of the window made by the user or the system.
  void HandleEvent(const SDL_Event& event);

 private:
  struct Impl;
  explicit Renderer(std::unique_ptr<Impl> impl);
  std::unique_ptr<Impl> impl_;
};

}  // namespace yokus
