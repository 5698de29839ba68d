/*
 * Works out corner positions and texture coordinates for flat pictures, without touching the
 * graphics library. World sprites are built around their pivot with y up, then turned and moved;
 * screen rectangles are turned in pixel space with y down. A 9-slice is cut into cells first, and
 * each cell takes the same turning path as a single rectangle, but about the centre of the whole.
 * Positions and texture coordinates follow one corner order throughout, so the two arrays of a
 * quad always match index by index.
 */
#include "platform/render/quad_geometry.h"

#include <algorithm>
#include <cmath>

namespace yokus {
namespace {

// Starts at the picture's bottom-left, where v0 lies, and goes counter-clockwise.
std::array<Vec2, 4> UvCorners(const UvRect& uv) {
  return {Vec2{uv.u0, uv.v0}, Vec2{uv.u1, uv.v0}, Vec2{uv.u1, uv.v1}, Vec2{uv.u0, uv.v1}};
}

// Screen y grows downwards, so a counter-clockwise turn as seen uses the negated angle.
Vec3 TurnOnScreen(float x, float y, Vec2 centre, float c, float s) {
  // With a turn of 90 degrees c is 0 and s is 1, so a point 10 pixels right of the centre (dx 10,
  // dy 0) lands at dy -10, which is above it on screen.
  float dx = x - centre.x, dy = y - centre.y;
  return {centre.x + dx * c + dy * s, centre.y - dx * s + dy * c, 0};
}

Quad TurnedScreenQuad(const PixelRect& r, Vec2 centre, float rotationDegrees, const UvRect& uv) {
  float c = std::cos(rotationDegrees * kDegToRad), s = std::sin(rotationDegrees * kDegToRad);
  Quad q;
  // The larger y, r.y + r.h, is the bottom edge here, so it comes first to match v0.
  q.corners = {TurnOnScreen(r.x, r.y + r.h, centre, c, s), TurnOnScreen(r.x + r.w, r.y + r.h, centre, c, s),
               TurnOnScreen(r.x + r.w, r.y, centre, c, s), TurnOnScreen(r.x, r.y, centre, c, s)};
  q.uvs = UvCorners(uv);
  return q;
}

}  // namespace

Quad SpriteQuad(Vec3 position, float rotationZDegrees, Vec2 scale, Vec2 size, Vec2 pivot, const UvRect& uv) {
  float w = size.x * scale.x, h = size.y * scale.y;
  // Puts the pivot at the local origin, which is the point the turn below leaves in place. A width
  // of 2 with pivot 0.5 runs from -1 to 1.
  float left = -pivot.x * w, bottom = -pivot.y * h;
  const std::array<Vec2, 4> local = {Vec2{left, bottom}, Vec2{left + w, bottom}, Vec2{left + w, bottom + h},
                                     Vec2{left, bottom + h}};
  Quad q;
  for (int i = 0; i < 4; ++i) {
    Vec2 p = Rotate(local[i], rotationZDegrees);
    q.corners[i] = {position.x + p.x, position.y + p.y, position.z};
  }
  q.uvs = UvCorners(uv);
  return q;
}

Quad ScreenQuad(const PixelRect& rect, float rotationDegrees, const UvRect& uv) {
  return TurnedScreenQuad(rect, {rect.x + rect.w / 2, rect.y + rect.h / 2}, rotationDegrees, uv);
}

std::vector<Quad> NineSliceQuads(const PixelRect& rect, const NineSlice& borders, TextureInfo texture,
                                 float rotationDegrees) {
  std::vector<Quad> quads;
  // The size is a divisor for the texture coordinates below, so an unloaded picture gives no
  // quads.
  if (texture.width <= 0 || texture.height <= 0) return quads;
  float tw = static_cast<float>(texture.width), th = static_cast<float>(texture.height);
  // Borders of 40 and 40 in a rectangle 40 wide give 0.5: each is drawn 20 wide and the middle
  // column vanishes. The texture coordinates keep the full borders, so the picture is squeezed,
  // not cropped.
  float fitX = borders.left + borders.right > rect.w ? rect.w / (borders.left + borders.right) : 1.0f;
  float fitY = borders.top + borders.bottom > rect.h ? rect.h / (borders.top + borders.bottom) : 1.0f;
  const float xs[4] = {rect.x, rect.x + borders.left * fitX, rect.x + rect.w - borders.right * fitX, rect.x + rect.w};
  const float us[4] = {0, borders.left / tw, 1 - borders.right / tw, 1};
  // Rows run down the screen, texture v runs up the picture.
  const float ys[4] = {rect.y, rect.y + borders.top * fitY, rect.y + rect.h - borders.bottom * fitY, rect.y + rect.h};
  const float vs[4] = {1, 1 - borders.top / th, borders.bottom / th, 0};
  Vec2 centre{rect.x + rect.w / 2, rect.y + rect.h / 2};
  for (int row = 0; row < 3; ++row)
    for (int col = 0; col < 3; ++col) {
      PixelRect cell{xs[col], ys[row], xs[col + 1] - xs[col], ys[row + 1] - ys[row]};
      if (cell.w <= 0 || cell.h <= 0) continue;
      // The cell's lower edge on screen is row + 1, and vs falls from 1 to 0, so that entry is the
      // smaller v and becomes v0.
      UvRect uv{us[col], vs[row + 1], us[col + 1], vs[row]};
      quads.push_back(TurnedScreenQuad(cell, centre, rotationDegrees, uv));
    }
  return quads;
}

}  // namespace yokus
