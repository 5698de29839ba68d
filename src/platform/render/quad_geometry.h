#pragma once
// Corner positions and texture coordinates of the quads the renderer batches: world sprites,
// screen rectangles and 9-slice images. Corners run bottom-left, bottom-right, top-right,
// top-left as the picture is seen.
#include <array>
#include <vector>

#include "platform/core/math.h"
#include "platform/render/render_types.h"

namespace yokus {

struct Quad {
  std::array<Vec3, 4> corners;
  std::array<Vec2, 4> uvs;
};

// A picture of `size` world units, scaled, turned counter-clockwise about z around `pivot`
// (fractions of the picture, (0.5, 0.5) = centre) and moved to `position`.
Quad SpriteQuad(Vec3 position, float rotationZDegrees, Vec2 scale, Vec2 size, Vec2 pivot, const UvRect& uv);

// A screen rectangle (y down) turned counter-clockwise as seen, about its centre.
Quad ScreenQuad(const PixelRect& rect, float rotationDegrees, const UvRect& uv);

// The rectangle cut into up to nine parts whose borders keep the picture's pixel widths;
// borders wider than the rectangle shrink in proportion. Empty parts are left out.
// Every part is turned about the centre of the whole rectangle.
std::vector<Quad> NineSliceQuads(const PixelRect& rect, const NineSlice& borders, TextureInfo texture,
                                 float rotationDegrees);

}  // namespace yokus
