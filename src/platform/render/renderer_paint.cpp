// Painting of a submitted frame: the world in draw order, then the overlay.
#include "platform/render/renderer_impl.h"

namespace yokus {
namespace {

constexpr GLsizei kQuadVertexSize = sizeof(QuadVertex);
// Three position floats, then two texture coordinates: 20 bytes per vertex. CreateMesh interleaves
// its data in this same order, so the two have to change together.
constexpr GLsizei kMeshVertexSize = 5 * sizeof(float);
const Mat4 kIdentity;

}  // namespace

// Points the attributes at the shared quad buffer. Neighbouring quad runs skip this through
// streamBound, so code that rebinds the buffers or moves the pointers has to clear the flag, or
// the next quads would be read from the wrong buffer.
void Renderer::Impl::BindStreamAttributes() {
  if (streamBound) return;
  glBindBuffer(GL_ARRAY_BUFFER, streamBuffer);
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, quadIndices);
  glEnableVertexAttribArray(GlProgram::kColor);
  glVertexAttribPointer(GlProgram::kPosition, 3, GL_FLOAT, GL_FALSE, kQuadVertexSize,
                        reinterpret_cast<const void*>(offsetof(QuadVertex, x)));
  glVertexAttribPointer(GlProgram::kUv, 2, GL_FLOAT, GL_FALSE, kQuadVertexSize,
                        reinterpret_cast<const void*>(offsetof(QuadVertex, u)));
  glVertexAttribPointer(GlProgram::kColor, 4, GL_UNSIGNED_BYTE, GL_TRUE, kQuadVertexSize,
                        reinterpret_cast<const void*>(offsetof(QuadVertex, r)));
  streamBound = true;
}

// A texture that FindTexture does not know is replaced by the white one. Wrapping is stored in the
// GL texture itself, so wrapOf keeps the last mode set for each GL name and spares the calls while
// it stays the same.
void Renderer::Impl::BindTextureForDraw(TextureId texture, bool repeat) {
  const GpuTexture* t = FindTexture(texture);
  GLuint gl = t ? t->gl : white;
  glBindTexture(GL_TEXTURE_2D, gl);
  if (!t) return;
  GLint wrap = repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
  // -1 equals neither wrap mode, so a name that is new to the map gets its parameters set.
  auto [it, added] = wrapOf.try_emplace(gl, -1);
  if (it->second == wrap) return;
  it->second = wrap;
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
}

// Neighbouring quads with one texture share a run; a mesh or another texture starts a new one.
void Renderer::Impl::AddQuadToPaint(TextureId texture, const QuadVertex* vertices) {
  // A full batch is drawn at once together with the meshes queued so far, which keeps the draw
  // order. The quad below then starts a new run at quad 0.
  if (batch.size() >= kMaxBatchQuads * 4) RunCommands();
  // Four vertices make a quad: with 12 in the batch, the new one is quad 3.
  auto quad = static_cast<uint32_t>(batch.size() / 4);
  if (commands.empty() || commands.back().mesh || commands.back().texture != texture)
    commands.push_back(PaintCommand{nullptr, texture, quad, 0});
  ++commands.back().quadCount;
  batch.insert(batch.end(), vertices, vertices + 4);
}

// Only the address is kept, so the MeshDraw has to stay alive until RunCommands has drawn it.
void Renderer::Impl::AddMeshToPaint(const MeshDraw& mesh) { commands.push_back(PaintCommand{&mesh, 0, 0, 0}); }

// A mesh that is gone or has no whole triangle is skipped before any GL state changes.
void Renderer::Impl::DrawMeshNow(const MeshDraw& draw) {
  auto found = meshes.find(draw.mesh);
  if (found == meshes.end() || found->second.indexCount == 0) return;
  const GpuMesh& mesh = found->second;
  glBindBuffer(GL_ARRAY_BUFFER, mesh.vertices);
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, mesh.indices);
  glVertexAttribPointer(GlProgram::kPosition, 3, GL_FLOAT, GL_FALSE, kMeshVertexSize, nullptr);
  glVertexAttribPointer(GlProgram::kUv, 2, GL_FLOAT, GL_FALSE, kMeshVertexSize,
                        reinterpret_cast<const void*>(3 * sizeof(float)));
  // One tint for the whole mesh: a constant attribute instead of a colour per vertex.
  glDisableVertexAttribArray(GlProgram::kColor);
  glVertexAttrib4f(GlProgram::kColor, draw.tint.r, draw.tint.g, draw.tint.b, draw.tint.a);
  // The pointers now refer to this mesh and the colour array is off, so the next quad run has to
  // set up its attributes again.
  streamBound = false;
  SetModel(draw.model);
  BindTextureForDraw(draw.texture, true);
  glDrawElements(GL_TRIANGLES, mesh.indexCount, mesh.indexType, nullptr);
}

// Skips the upload when the program already holds this matrix. This works only while currentModel
// mirrors the uniform, which is why Paint sets both at its start.
void Renderer::Impl::SetModel(const Mat4& model) {
  if (model.m == currentModel.m) return;
  glUniformMatrix4fv(program.model, 1, GL_FALSE, model.m.data());
  currentModel = model;
}

// One upload for all quads of the list, then the draws in order.
void Renderer::Impl::RunCommands() {
  if (!batch.empty()) {
    glBindBuffer(GL_ARRAY_BUFFER, streamBuffer);
    streamBound = false;
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(batch.size() * sizeof(QuadVertex)), batch.data(),
                 GL_STREAM_DRAW);
  }
  for (const PaintCommand& c : commands) {
    if (c.mesh) {
      DrawMeshNow(*c.mesh);
      continue;
    }
    BindStreamAttributes();
    SetModel(kIdentity);
    BindTextureForDraw(c.texture, false);
    // Six 16-bit indices per quad: a run of 2 quads that starts at quad 3 draws 12 indices from
    // byte 36.
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(c.quadCount * 6), GL_UNSIGNED_SHORT,
                   reinterpret_cast<const void*>(static_cast<uintptr_t>(c.firstQuad) * 6 * sizeof(uint16_t)));
  }
  // Runs refer to quads by their place in the batch, so both lists are emptied together.
  commands.clear();
  batch.clear();
}

void Renderer::Impl::Paint(const FrameData& frame) {
  BindTarget();
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_CULL_FACE);
  glEnable(GL_BLEND);
  // Texture colours are already multiplied by alpha, so the source is added unscaled.
  glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  bool barred = area.width != width || area.height != height;
  // The whole target goes black first. The scissor then confines the second clear to the area,
  // because glClear ignores the viewport.
  if (barred) {
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    // GL counts rows from the bottom.
    GLint bottom = height - area.y - area.height;
    // With height 1080, area.y 30 and area.height 1000, bottom is 50.
    glViewport(area.x, bottom, area.width, area.height);
    glEnable(GL_SCISSOR_TEST);
    glScissor(area.x, bottom, area.width, area.height);
  }
  glClearColor(frame.clear.r, frame.clear.g, frame.clear.b, frame.clear.a);
  glClear(GL_COLOR_BUFFER_BIT);
  glUseProgram(program.id);
  glUniform1i(program.texture, 0);
  glActiveTexture(GL_TEXTURE0);
  glEnableVertexAttribArray(GlProgram::kPosition);
  glEnableVertexAttribArray(GlProgram::kUv);
  // Other code may have bound buffers since the last paint, as CreateMesh does, so the first quad
  // run starts afresh.
  streamBound = false;

  float aspect = area.height > 0 ? static_cast<float>(area.width) / static_cast<float>(area.height) : 1.0f;
  glUniformMatrix4fv(program.viewProjection, 1, GL_FALSE, ViewProjection(frame.camera, aspect).m.data());
  // Uploaded directly, because SetModel could skip it if currentModel happened to be the identity
  // already.
  glUniformMatrix4fv(program.model, 1, GL_FALSE, kIdentity.m.data());
  currentModel = kIdentity;
  for (const DrawKey& key : frame.keys) {
    const WorldItemRef& item = frame.items[key.submission];
    // An item whose texture is no longer known is left out instead of being drawn white; id 0
    // passes as untextured.
    if (item.texture && !FindTexture(item.texture)) continue;
    if (item.isMesh) AddMeshToPaint(frame.meshes[item.index]);
    else AddQuadToPaint(item.texture, &frame.worldQuads[item.index * 4]);
  }
  // The queued world has to be drawn before viewProjection changes, or it would be placed by the
  // pixel projection.
  RunCommands();

  glUniformMatrix4fv(program.viewProjection, 1, GL_FALSE, PixelProjection(area.width, area.height).m.data());
  for (const UiQuad& q : frame.ui)
    if (!q.texture || FindTexture(q.texture)) AddQuadToPaint(q.texture, q.vertices.data());
  RunCommands();
  if (barred) glDisable(GL_SCISSOR_TEST);
}

}  // namespace yokus
