#pragma once
// Pictures written and read back by the renderer tests, and an offscreen renderer to draw with.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/render/renderer.h"

namespace yokus::test {

struct Rgba {
  uint8_t r = 0, g = 0, b = 0, a = 255;
  friend bool operator==(Rgba, Rgba) = default;
};

struct Picture {
  int width = 0, height = 0;
  std::vector<Rgba> pixels;  // rows top-down
  Rgba At(int x, int y) const { return pixels[static_cast<size_t>(y) * width + x]; }
};

std::filesystem::path OutputDir();
void WritePng(const std::filesystem::path& file, int width, int height, const std::function<Rgba(int x, int y)>& pixel);
Picture ReadPng(const std::filesystem::path& file);
// The last ended frame, through SavePng.
Picture Capture(Renderer& renderer, const std::string& name);
std::unique_ptr<Renderer> MakeOffscreenRenderer(int width, int height);

// Channel-wise closeness, for colours that pass through filtering and blending.
bool Near(Rgba a, Rgba b, int tolerance = 3);
std::string Describe(Rgba c);

}  // namespace yokus::test
