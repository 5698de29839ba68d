/*
 * Gives the renderer tests a way to turn a drawn frame into pixels they can check. Input pictures
 * are painted by a callback into a PNG, the renderer draws them, and Capture saves the frame and
 * reads it back as rows of Rgba. All pixel traffic uses the RGBA32 byte order, which is what lets
 * rows be copied straight into Rgba values.
 */
#include "render_test_support.h"

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>

namespace yokus::test {

std::filesystem::path OutputDir() {
  std::filesystem::path dir = std::filesystem::path(YOKUS_BINARY_DIR) / "test_output" / "render";
  std::filesystem::create_directories(dir);
  return dir;
}

// A failed ASSERT here leaves this helper but not the calling test, which goes on.
void WritePng(const std::filesystem::path& file, int width, int height,
              const std::function<Rgba(int x, int y)>& pixel) {
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
  ASSERT_NE(s, nullptr);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) {
      Rgba c = pixel(x, y);
      // Rows are found by the surface's pitch, since a row may be padded beyond 4 * width bytes.
      uint8_t* p = static_cast<uint8_t*>(s->pixels) + y * s->pitch + 4 * x;
      p[0] = c.r, p[1] = c.g, p[2] = c.b, p[3] = c.a;
    }
  EXPECT_EQ(IMG_SavePNG(s, file.string().c_str()), 0) << IMG_GetError();
  SDL_FreeSurface(s);
}

// An unreadable file gives a 0 × 0 picture without pixels, so check the size before calling At.
Picture ReadPng(const std::filesystem::path& file) {
  Picture picture;
  SDL_Surface* loaded = IMG_Load(file.string().c_str());
  if (!loaded) return picture;
  SDL_Surface* s = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(loaded);
  picture.width = s->w;
  picture.height = s->h;
  picture.pixels.resize(static_cast<size_t>(s->w) * s->h);
  for (int y = 0; y < s->h; ++y)
    std::memcpy(&picture.pixels[static_cast<size_t>(y) * s->w], static_cast<uint8_t*>(s->pixels) + y * s->pitch,
                static_cast<size_t>(s->w) * 4);
  SDL_FreeSurface(s);
  return picture;
}

Picture Capture(Renderer& renderer, const std::string& name) {
  std::filesystem::path file = OutputDir() / (name + ".png");
  EXPECT_TRUE(renderer.SavePng(file));
  return ReadPng(file);
}

std::unique_ptr<Renderer> MakeOffscreenRenderer(int width, int height) {
  Renderer::Config config;
  config.width = width;
  config.height = height;
  config.offscreen = true;
  config.font = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
  std::string error;
  auto renderer = Renderer::Create(config, &error);
  EXPECT_NE(renderer, nullptr) << error;
  return renderer;
}

// Alpha is not compared. The bytes are promoted to int before subtracting, so a negative
// difference does not wrap.
bool Near(Rgba a, Rgba b, int tolerance) {
  return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance && std::abs(a.b - b.b) <= tolerance;
}

std::string Describe(Rgba c) {
  return "(" + std::to_string(c.r) + ", " + std::to_string(c.g) + ", " + std::to_string(c.b) + ")";
}

}  // namespace yokus::test
