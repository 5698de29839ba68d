// Submission of a frame's items and their painting.
#include <cmath>

#include "platform/core/log.h"
#include "platform/render/renderer_impl.h"

namespace yokus {
namespace {

uint8_t ToByte(float channel) { return static_cast<uint8_t>(std::lround(Clamp01(channel) * 255.0f)); }

constexpr GLsizei kQuadVertexSize = sizeof(QuadVertex);
constexpr GLsizei kMeshVertexSize = 5 * sizeof(float);

}  // namespace

QuadVertex MakeVertex(Vec3 p, Vec2 uv, Color c) {
  return {p.x, p.y, p.z, uv.x, uv.y, ToByte(c.r), ToByte(c.g), ToByte(c.b), ToByte(c.a)};
}

void Renderer::BeginFrame(const CameraView& camera, Color clear) {
  impl_->current.Clear();
  impl_->current.camera = camera;
  impl_->current.clear = clear;
}

void Renderer::DrawMesh(MeshId mesh, TextureId texture, Color tint, const Transform2D& model, int queue,
                        int sortingOrder) {
  FrameData& f = impl_->current;
  impl_->MarkDrawn(texture);
  auto submission = static_cast<uint32_t>(f.items.size());
  f.keys.push_back(DrawKey{queue, sortingOrder, model.position.z, submission});
  f.items.push_back(WorldItemRef{true, static_cast<uint32_t>(f.meshes.size()), texture});
  f.meshes.push_back(MeshDraw{mesh, texture, Premultiplied(tint), ModelMatrix(model)});
}

void Renderer::Impl::AddWorldQuad(TextureId texture, const Quad& quad, Color color, int queue,
                                  int sortingOrder) {
  MarkDrawn(texture);
  FrameData& f = current;
  auto submission = static_cast<uint32_t>(f.items.size());
  f.keys.push_back(DrawKey{queue, sortingOrder, quad.corners[0].z, submission});
  f.items.push_back(WorldItemRef{false, static_cast<uint32_t>(f.worldQuads.size() / 4), texture});
  Color c = Premultiplied(color);
  for (int i = 0; i < 4; ++i) f.worldQuads.push_back(MakeVertex(quad.corners[i], quad.uvs[i], c));
}

void Renderer::Impl::AddUiQuad(TextureId texture, const Quad& quad, Color color) {
  MarkDrawn(texture);
  Color c = Premultiplied(color);
  UiQuad q{texture, {}};
  for (int i = 0; i < 4; ++i) q.vertices[i] = MakeVertex(quad.corners[i], quad.uvs[i], c);
  current.ui.push_back(q);
}

void Renderer::DrawSprite(TextureId texture, Vec3 position, float rotationZDegrees, Vec2 scale, Vec2 sizeWorld,
                          Color color, int sortingOrder, const UvRect& uv, Vec2 pivot) {
  impl_->AddWorldQuad(texture, SpriteQuad(position, rotationZDegrees, scale, sizeWorld, pivot, uv), color,
                      kSpriteQueue, sortingOrder);
}

void Renderer::DrawWorldText(const std::string& utf8, int pixelSize, Vec3 position, float worldUnitsPerPixel,
                             Color color, int sortingOrder, Vec2 pivot, float rotationZDegrees) {
  TextureId texture = TextTexture(utf8, pixelSize);
  if (!texture) return;
  TextureInfo info = Info(texture);
  Vec2 size{info.width * worldUnitsPerPixel, info.height * worldUnitsPerPixel};
  DrawSprite(texture, position, rotationZDegrees, {1, 1}, size, color, sortingOrder, {}, pivot);
}

void Renderer::DrawScreenQuad(TextureId texture, const PixelRect& rect, Color color, float rotationDegrees,
                              const UvRect& uv) {
  impl_->AddUiQuad(texture, ScreenQuad(rect, rotationDegrees, uv), color);
}

void Renderer::DrawScreenNineSlice(TextureId texture, const PixelRect& rect, const NineSlice& borders,
                                   Color color, float rotationDegrees) {
  TextureInfo info = Info(texture);
  if (info.width <= 0) {  // nothing to slice: plain quad (white for texture 0)
    DrawScreenQuad(texture, rect, color, rotationDegrees);
    return;
  }
  for (const Quad& q : NineSliceQuads(rect, borders, info, rotationDegrees)) impl_->AddUiQuad(texture, q, color);
}

void Renderer::DrawScreenText(const std::string& utf8, int pixelSize, Vec2 at, Color color, Vec2 pivot,
                              float rotationDegrees) {
  TextureId texture = TextTexture(utf8, pixelSize);
  if (!texture) return;
  TextureInfo info = Info(texture);
  auto w = static_cast<float>(info.width), h = static_cast<float>(info.height);
  DrawScreenQuad(texture, PixelRect{at.x - pivot.x * w, at.y - pivot.y * h, w, h}, color, rotationDegrees);
}

void Renderer::EndFrame() {
  Impl& r = *impl_;
  SortForDrawing(r.current.keys);
  r.Paint(r.current);
  if (!r.config.offscreen) SDL_GL_SwapWindow(r.window);
  std::swap(r.current, r.last);
  r.current.Clear();
  r.anyFrameEnded = true;
  r.DropUnusedTexts();
  ++r.frameNumber;
}

void Renderer::Impl::BindStreamAttributes() {
  glBindBuffer(GL_ARRAY_BUFFER, streamBuffer);
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, quadIndices);
  glEnableVertexAttribArray(GlProgram::kColor);
  glVertexAttribPointer(GlProgram::kPosition, 3, GL_FLOAT, GL_FALSE, kQuadVertexSize,
                        reinterpret_cast<const void*>(offsetof(QuadVertex, x)));
  glVertexAttribPointer(GlProgram::kUv, 2, GL_FLOAT, GL_FALSE, kQuadVertexSize,
                        reinterpret_cast<const void*>(offsetof(QuadVertex, u)));
  glVertexAttribPointer(GlProgram::kColor, 4, GL_UNSIGNED_BYTE, GL_TRUE, kQuadVertexSize,
                        reinterpret_cast<const void*>(offsetof(QuadVertex, r)));
}

void Renderer::Impl::BindTextureForDraw(TextureId texture) {
  const GpuTexture* t = FindTexture(texture);
  glBindTexture(GL_TEXTURE_2D, t ? t->gl : white);
}

void Renderer::Impl::FlushBatch(TextureId texture) {
  if (batch.empty()) return;
  BindStreamAttributes();
  // Orphaning the buffer each batch keeps the driver from waiting on the previous draw.
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(batch.size() * sizeof(QuadVertex)), batch.data(),
               GL_STREAM_DRAW);
  BindTextureForDraw(texture);
  glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(batch.size() / 4 * 6), GL_UNSIGNED_SHORT, nullptr);
  batch.clear();
}

void Renderer::Impl::Paint(const FrameData& frame) {
  BindTarget();
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_CULL_FACE);
  glEnable(GL_BLEND);
  glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  glClearColor(frame.clear.r, frame.clear.g, frame.clear.b, frame.clear.a);
  glClear(GL_COLOR_BUFFER_BIT);
  glUseProgram(program.id);
  glUniform1i(program.texture, 0);
  glActiveTexture(GL_TEXTURE0);
  glEnableVertexAttribArray(GlProgram::kPosition);
  glEnableVertexAttribArray(GlProgram::kUv);

  float aspect = height > 0 ? static_cast<float>(width) / static_cast<float>(height) : 1.0f;
  const Mat4 identity;
  glUniformMatrix4fv(program.viewProjection, 1, GL_FALSE, ViewProjection(frame.camera, aspect).m.data());
  glUniformMatrix4fv(program.model, 1, GL_FALSE, identity.m.data());

  // Neighbouring quads with one texture go in one draw call; a mesh or a texture change ends it.
  TextureId batchTexture = 0;
  bool modelIsIdentity = true;
  for (const DrawKey& key : frame.keys) {
    const WorldItemRef& item = frame.items[key.submission];
    if (item.texture && !FindTexture(item.texture)) continue;
    if (!item.isMesh) {
      if (!batch.empty() && (item.texture != batchTexture || batch.size() >= kMaxBatchQuads * 4))
        FlushBatch(batchTexture);
      if (!modelIsIdentity) {
        glUniformMatrix4fv(program.model, 1, GL_FALSE, identity.m.data());
        modelIsIdentity = true;
      }
      batchTexture = item.texture;
      const QuadVertex* v = &frame.worldQuads[item.index * 4];
      batch.insert(batch.end(), v, v + 4);
      continue;
    }
    FlushBatch(batchTexture);
    const MeshDraw& draw = frame.meshes[item.index];
    auto found = meshes.find(draw.mesh);
    if (found == meshes.end() || found->second.indexCount == 0) continue;
    const GpuMesh& mesh = found->second;
    glBindBuffer(GL_ARRAY_BUFFER, mesh.vertices);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, mesh.indices);
    glVertexAttribPointer(GlProgram::kPosition, 3, GL_FLOAT, GL_FALSE, kMeshVertexSize, nullptr);
    glVertexAttribPointer(GlProgram::kUv, 2, GL_FLOAT, GL_FALSE, kMeshVertexSize,
                          reinterpret_cast<const void*>(3 * sizeof(float)));
    // One tint for the whole mesh: a constant attribute instead of a colour per vertex.
    glDisableVertexAttribArray(GlProgram::kColor);
    glVertexAttrib4f(GlProgram::kColor, draw.tint.r, draw.tint.g, draw.tint.b, draw.tint.a);
    glUniformMatrix4fv(program.model, 1, GL_FALSE, draw.model.m.data());
    modelIsIdentity = false;
    BindTextureForDraw(draw.texture);
    glDrawElements(GL_TRIANGLES, mesh.indexCount, mesh.indexType, nullptr);
  }
  FlushBatch(batchTexture);

  glUniformMatrix4fv(program.viewProjection, 1, GL_FALSE, PixelProjection(width, height).m.data());
  glUniformMatrix4fv(program.model, 1, GL_FALSE, identity.m.data());
  batchTexture = 0;
  for (const UiQuad& q : frame.ui) {
    if (q.texture && !FindTexture(q.texture)) continue;
    if (!batch.empty() && (q.texture != batchTexture || batch.size() >= kMaxBatchQuads * 4))
      FlushBatch(batchTexture);
    batchTexture = q.texture;
    batch.insert(batch.end(), q.vertices.begin(), q.vertices.end());
  }
  FlushBatch(batchTexture);
}

}  // namespace yokus
