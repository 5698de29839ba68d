#pragma once
// Plain values handed to the renderer each frame. World units: x right, y up, z away from a
// camera that looks along +z. Texture coordinates: (0, 0) is the picture's bottom-left corner.
#include <cstdint>

#include "platform/core/math.h"
#include "platform/core/resources.h"  // Color

namespace yokus {

using TextureId = uint32_t;  // 0 = none: draws as plain white, so the tint shows
using MeshId = uint32_t;     // 0 = none

// Pixel size of the picture as it was loaded; the road texture rule divides by it.
struct TextureInfo {
  int width = 0, height = 0;
};

struct CameraView {
  Vec3 position;
  float fovYDegrees = 60;  // full vertical opening angle
  float nearZ = 0.3f, farZ = 1000;
};

// Placement of a mesh: scaled, then turned about z, then moved.
struct Transform2D {
  Vec3 position;
  float rotationZDegrees = 0;
  Vec2 scale{1, 1};
};

// A screen rectangle in pixels: origin at the top-left corner of the window, y down.
struct PixelRect {
  float x = 0, y = 0, w = 0, h = 0;
};

// Part of a picture in texture coordinates.
struct UvRect {
  float u0 = 0, v0 = 0, u1 = 1, v1 = 1;
};

// Border widths, in the picture's pixels, that a 9-slice image keeps unstretched.
struct NineSlice {
  float left = 0, top = 0, right = 0, bottom = 0;
};

// Premultiplied tint: what the shaders multiply the (premultiplied) texel by.
inline Color Premultiplied(Color c) { return {c.r * c.a, c.g * c.a, c.b * c.a, c.a}; }

}  // namespace yokus
