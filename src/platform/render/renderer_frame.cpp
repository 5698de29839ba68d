// Submission of a frame's items and their painting.
#include <cmath>

#include "platform/core/log.h"
#include "platform/render/renderer_impl.h"

namespace yokus {
namespace {

// Clamping first keeps bright or negative channels from wrapping around in the cast: 1.2 becomes
// 255, and 0.5 gives 127.5, which rounds to 128.
uint8_t ToByte(float channel) { return static_cast<uint8_t>(std::lround(Clamp01(channel) * 255.0f)); }

}  // namespace

// Expects a colour already multiplied by its alpha and does not do so itself.
QuadVertex MakeVertex(Vec3 p, Vec2 uv, Color c) {
  return {p.x, p.y, p.z, uv.x, uv.y, ToByte(c.r), ToByte(c.g), ToByte(c.b), ToByte(c.a)};
}

// Resets only the frame being gathered. The last ended one is untouched, so a screenshot can still
// be taken while new items come in.
void Renderer::BeginFrame(const CameraView& camera, Color clear) {
  impl_->current.Clear();
  impl_->current.camera = camera;
  impl_->current.clear = clear;
}

void Renderer::DrawMesh(MeshId mesh, TextureId texture, Color tint, const Transform2D& model, int queue,
                        int sortingOrder) {
  FrameData& f = impl_->current;
  impl_->MarkDrawn(texture);
  // Taken before the push, this is the item's own index. Keys and items grow in step, so after the
  // keys are sorted each still points to its item, and equal keys can fall back on submission
  // order.
  auto submission = static_cast<uint32_t>(f.items.size());
  f.keys.push_back(DrawKey{queue, sortingOrder, model.position.z, submission});
  f.items.push_back(WorldItemRef{true, static_cast<uint32_t>(f.meshes.size()), texture});
  f.meshes.push_back(MeshDraw{mesh, texture, Premultiplied(tint), ModelMatrix(model)});
}

// One depth stands for the whole quad, taken from its first corner; SpriteQuad gives all four the
// same z.
void Renderer::Impl::AddWorldQuad(TextureId texture, const Quad& quad, Color color, int queue, int sortingOrder) {
  MarkDrawn(texture);
  FrameData& f = current;
  auto submission = static_cast<uint32_t>(f.items.size());
  f.keys.push_back(DrawKey{queue, sortingOrder, quad.corners[0].z, submission});
  // Counts quads, not vertices: with 8 vertices stored, the new quad gets index 2. It must be read
  // before the four are added.
  f.items.push_back(WorldItemRef{false, static_cast<uint32_t>(f.worldQuads.size() / 4), texture});
  Color c = Premultiplied(color);
  for (int i = 0; i < 4; ++i) f.worldQuads.push_back(MakeVertex(quad.corners[i], quad.uvs[i], c));
}

// UI quads get no sort key, as their place in the list is their painting order.
void Renderer::Impl::AddUiQuad(TextureId texture, const Quad& quad, Color color) {
  MarkDrawn(texture);
  Color c = Premultiplied(color);
  UiQuad q{texture, {}};
  for (int i = 0; i < 4; ++i) q.vertices[i] = MakeVertex(quad.corners[i], quad.uvs[i], c);
  current.ui.push_back(q);
}

void Renderer::DrawSprite(TextureId texture, Vec3 position, float rotationZDegrees, Vec2 scale, Vec2 sizeWorld,
                          Color color, int sortingOrder, const UvRect& uv, Vec2 pivot) {
  impl_->AddWorldQuad(texture, SpriteQuad(position, rotationZDegrees, scale, sizeWorld, pivot, uv), color, kSpriteQueue,
                      sortingOrder);
}

void Renderer::DrawWorldText(const std::string& utf8, int pixelSize, Vec3 position, float worldUnitsPerPixel,
                             Color color, int sortingOrder, Vec2 pivot, float rotationZDegrees) {
  TextureId texture = TextTexture(utf8, pixelSize);
  if (!texture) return;
  TextureInfo info = Info(texture);
  // Text 200 pixels wide at 0.01 units per pixel stands 2 units wide in the world.
  Vec2 size{info.width * worldUnitsPerPixel, info.height * worldUnitsPerPixel};
  DrawSprite(texture, position, rotationZDegrees, {1, 1}, size, color, sortingOrder, {}, pivot);
}

void Renderer::DrawScreenQuad(TextureId texture, const PixelRect& rect, Color color, float rotationDegrees,
                              const UvRect& uv) {
  impl_->AddUiQuad(texture, ScreenQuad(rect, rotationDegrees, uv), color);
}

void Renderer::DrawScreenNineSlice(TextureId texture, const PixelRect& rect, const NineSlice& borders, Color color,
                                   float rotationDegrees) {
  TextureInfo info = Info(texture);
  if (info.width <= 0) {  // nothing to slice: plain quad (white for texture 0)
    DrawScreenQuad(texture, rect, color, rotationDegrees);
    return;
  }
  // The parts are added as separate UI quads, in rows from the top, all with the same texture and
  // colour.
  for (const Quad& q : NineSliceQuads(rect, borders, info, rotationDegrees)) impl_->AddUiQuad(texture, q, color);
}

void Renderer::DrawScreenText(const std::string& utf8, int pixelSize, Vec2 at, Color color, Vec2 pivot,
                              float rotationDegrees) {
  TextureId texture = TextTexture(utf8, pixelSize);
  if (!texture) return;
  TextureInfo info = Info(texture);
  auto w = static_cast<float>(info.width), h = static_cast<float>(info.height);
  // Moves the box so its pivot lands on the given point: at x 400, a text 100 wide with pivot 0.5
  // starts at 350.
  DrawScreenQuad(texture, PixelRect{at.x - pivot.x * w, at.y - pivot.y * h, w, h}, color, rotationDegrees);
}

void Renderer::EndFrame() {
  Impl& r = *impl_;
  // Sorted once before painting. The keys stay sorted when the frame is kept, so SavePng can paint
  // it again as it is.
  SortForDrawing(r.current.keys);
  r.Paint(r.current);
  // Nothing shows an offscreen frame, so nothing hands its commands to the driver either:
  // without the flush the software rasterizer keeps every frame queued and memory climbs.
  if (!r.config.offscreen) SDL_GL_SwapWindow(r.window);
  else glFlush();
  // Keeps the painted frame for screenshots without copying it. The older frame's lists come back
  // as the current ones, and clearing them leaves their storage ready for reuse.
  std::swap(r.current, r.last);
  r.current.Clear();
  r.anyFrameEnded = true;
  r.DropUnusedTexts();
  // Goes up last, so all the work above still counts as part of the frame being ended.
  ++r.frameNumber;
}

}  // namespace yokus
