/*
 * Readies a decoded picture for GL and uploads it. PrepareForUpload works on its own RGBA copy,
 * which it premultiplies, resizes where needed and flips. UploadTexture takes the result and picks
 * wrapping and mipmaps from its size alone; it needs a current GL context.
 */
#include "platform/render/texture_upload.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <vector>

namespace yokus {
namespace {

void PremultiplyRgba(SDL_Surface& s) {
  for (int y = 0; y < s.h; ++y) {
    auto* row = static_cast<uint8_t*>(s.pixels) + y * s.pitch;
    for (int x = 0; x < s.w; ++x) {
      uint8_t* p = row + 4 * x;
      unsigned a = p[3];
      // Adding 127 rounds to the nearest value: 200 at alpha 128 gives 25727 / 255 = 100, and 255
      // at alpha 255 stays 255.
      for (int c = 0; c < 3; ++c) p[c] = static_cast<uint8_t>((p[c] * a + 127) / 255);
    }
  }
}

void FlipRows(SDL_Surface& s) {
  std::vector<uint8_t> line(static_cast<size_t>(s.pitch));
  auto* pixels = static_cast<uint8_t*>(s.pixels);
  // With an odd number of rows the middle one stays in place.
  for (int top = 0, bottom = s.h - 1; top < bottom; ++top, --bottom) {
    std::memcpy(line.data(), pixels + top * s.pitch, line.size());
    std::memcpy(pixels + top * s.pitch, pixels + bottom * s.pitch, line.size());
    std::memcpy(pixels + bottom * s.pitch, line.data(), line.size());
  }
}

// With a limit of 2048 and powers of two asked for, 300 becomes 512 and 3000 becomes 2048 instead
// of 4096. Each side is capped on its own, so the proportions can change.
int TargetSide(int side, bool toPowerOfTwo, int maxSide) {
  int target = toPowerOfTwo ? NextPowerOfTwo(side) : side;
  if (target > maxSide) target = toPowerOfTwo ? maxSide : std::min(side, maxSide);
  return target;
}

}  // namespace

// A power of two has a single bit set: 8 & 7 is 0, but 12 & 11 is 8.
bool IsPowerOfTwo(int n) { return n > 0 && (n & (n - 1)) == 0; }

// Stops at 1 << 30, as one more shift would overflow an int.
int NextPowerOfTwo(int n) {
  int p = 1;
  while (p < n && p < (1 << 30)) p <<= 1;
  return p;
}

SurfacePtr PrepareForUpload(SDL_Surface* source, bool toPowerOfTwo, int maxSide, std::string* error) {
  SurfacePtr rgba(SDL_ConvertSurfaceFormat(source, SDL_PIXELFORMAT_RGBA32, 0));
  if (!rgba) {
    if (error) *error = SDL_GetError();
    return nullptr;
  }
  // Done before the stretch, so that the colour of transparent pixels does not bleed into their
  // neighbours.
  PremultiplyRgba(*rgba);
  int w = TargetSide(rgba->w, toPowerOfTwo, maxSide), h = TargetSide(rgba->h, toPowerOfTwo, maxSide);
  if (w != rgba->w || h != rgba->h) {
    SurfacePtr resized(SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32));
    if (!resized || SDL_SoftStretchLinear(rgba.get(), nullptr, resized.get(), nullptr) != 0) {
      if (error) *error = SDL_GetError();
      return nullptr;
    }
    rgba = std::move(resized);
  }
  FlipRows(*rgba);
  return rgba;
}

GLuint UploadTexture(const SDL_Surface& prepared) {
  bool repeats = IsPowerOfTwo(prepared.w) && IsPowerOfTwo(prepared.h);
  GLuint id = 0;
  glGenTextures(1, &id);
  glBindTexture(GL_TEXTURE_2D, id);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 4);  // RGBA rows are always 4-byte aligned
  // SDL pads nothing for 32-bit rows, and GL ES 2 has no row-length setting, so pitch == 4w.
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, prepared.w, prepared.h, 0, GL_RGBA, GL_UNSIGNED_BYTE, prepared.pixels);
  GLint wrap = repeats ? GL_REPEAT : GL_CLAMP_TO_EDGE;
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  if (repeats) {
    glGenerateMipmap(GL_TEXTURE_2D);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
  } else {
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  }
  return id;
}

}  // namespace yokus
