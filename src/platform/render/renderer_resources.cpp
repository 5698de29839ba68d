// Textures, texts and meshes of the renderer.
#include <SDL_image.h>

#include <algorithm>
#include <vector>

#include "platform/core/log.h"
#include "platform/render/renderer_impl.h"
#include "platform/render/texture_upload.h"

namespace yokus {
namespace {

// Texts change often (scores, counters); beyond this many cached texts the least recently
// drawn ones are dropped.
constexpr size_t kTextCacheLimit = 256;

}  // namespace

// The current frame number counts as the last draw, so DropUnusedTexts does not take a text made
// in this frame for an unused one.
TextureId Renderer::Impl::AddTexture(GLuint gl, TextureInfo info) {
  TextureId id = nextTexture++;
  textures[id] = GpuTexture{gl, info, frameNumber};
  return id;
}

const GpuTexture* Renderer::Impl::FindTexture(TextureId id) const {
  auto found = textures.find(id);
  return found == textures.end() ? nullptr : &found->second;
}

void Renderer::Impl::MarkDrawn(TextureId id) {
  auto found = textures.find(id);
  if (found != textures.end()) found->second.lastDrawnFrame = frameNumber;
}

// Only texts left out of the frame that just ended may go: that frame can still be painted
// again for a screenshot.
void Renderer::Impl::DropUnusedTexts() {
  if (texturesByText.size() <= kTextCacheLimit) return;
  std::vector<std::pair<uint64_t, decltype(texturesByText)::iterator>> unused;
  for (auto it = texturesByText.begin(); it != texturesByText.end(); ++it) {
    const GpuTexture* t = FindTexture(it->second);
    // Texts stamped with the current number belong to the frame that just ended and are not
    // candidates.
    if (t && t->lastDrawnFrame < frameNumber) unused.emplace_back(t->lastDrawnFrame, it);
  }
  std::sort(unused.begin(), unused.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  // With 260 texts the excess is 4: of 10 unused ones, the 4 drawn longest ago go. With only 2
  // unused, 258 stay cached, so the limit can be exceeded for a while.
  size_t excess = texturesByText.size() - kTextCacheLimit;
  for (size_t i = 0; i < unused.size() && i < excess; ++i) {
    TextureId id = unused[i].second->second;
    // The GL name is read from the record, so it has to be deleted before the record is erased.
    // Erasing one cache entry leaves the iterators to the others valid.
    glDeleteTextures(1, &textures[id].gl);
    textures.erase(id);
    texturesByText.erase(unused[i].second);
  }
}

// The cache key is the normalised path, so "a/./b.png" and "a/b.png" share one texture.
TextureId Renderer::LoadTexture(const std::filesystem::path& png) {
  Impl& r = *impl_;
  std::string key = png.lexically_normal().string();
  auto cached = r.texturesByPath.find(key);
  if (cached != r.texturesByPath.end()) return cached->second;
  TextureId id = 0;
  SurfacePtr picture(IMG_Load(key.c_str()));
  std::string error;
  if (!picture) {
    Log("Renderer: cannot load texture " + key + ": " + IMG_GetError());
  } else if (SurfacePtr prepared = PrepareForUpload(picture.get(), true, r.maxTextureSide, &error)) {
    // The info keeps the size of the file: a 300 x 200 picture is uploaded as 512 x 256, if the
    // side limit allows it, but still reports 300 x 200.
    id = r.AddTexture(UploadTexture(*prepared), TextureInfo{picture->w, picture->h});
  } else {
    Log("Renderer: cannot convert texture " + key + ": " + error);
  }
  // A failure is stored as 0 too, so a bad file is read and logged once and not on each call.
  r.texturesByPath[key] = id;
  return id;
}

// An unknown id gives a default TextureInfo.
TextureInfo Renderer::Info(TextureId texture) const {
  const GpuTexture* t = impl_->FindTexture(texture);
  return t ? t->info : TextureInfo{};
}

// The cache key holds the text and the size but not the font, so all cached texts have to go when
// the file changes. Ids handed out earlier are then unknown, and Paint skips overlay quads that
// still carry them.
void Renderer::SetFont(const std::filesystem::path& ttf) {
  Impl& r = *impl_;
  if (ttf == r.text.font()) return;
  for (auto& [key, id] : r.texturesByText) {
    glDeleteTextures(1, &r.textures[id].gl);
    r.textures.erase(id);
  }
  r.texturesByText.clear();
  r.text.SetFont(ttf);
}

// Returns 0 when there is nothing to draw or the text fails. A failure is not cached, so the next
// call with the same text tries again.
TextureId Renderer::TextTexture(const std::string& utf8, int pixelSize) {
  Impl& r = *impl_;
  if (utf8.empty() || pixelSize <= 0) return 0;
  auto key = std::make_pair(utf8, pixelSize);
  auto cached = r.texturesByText.find(key);
  if (cached != r.texturesByText.end()) {
    // A hit has to count as a draw, or a text shown in each frame would look unused and be
    // dropped.
    r.MarkDrawn(cached->second);
    return cached->second;
  }
  std::string error;
  SurfacePtr rendered = r.text.Render(utf8, pixelSize, &error);
  SurfacePtr prepared = rendered ? PrepareForUpload(rendered.get(), false, r.maxTextureSide, &error) : nullptr;
  if (!prepared) {
    // Once per font: a missing font would otherwise fill the log every frame.
    if (r.reportedFonts.insert(r.text.font().string()).second) Log("Renderer: text not drawn: " + error);
    return 0;
  }
  // The info gives the rendered size, even when PrepareForUpload had to shrink the picture to the
  // side limit.
  TextureId id = r.AddTexture(UploadTexture(*prepared), TextureInfo{rendered->w, rendered->h});
  r.texturesByText[key] = id;
  return id;
}

// The checks all come before the first glGenBuffers, so a refused mesh returns 0 and leaves no GL
// buffers behind.
MeshId Renderer::CreateMesh(std::span<const Vec3> vertices, std::span<const Vec2> uvs,
                            std::span<const uint32_t> indices) {
  Impl& r = *impl_;
  if (uvs.size() != vertices.size()) {
    Log("Renderer: mesh not made: " + std::to_string(vertices.size()) + " vertices but " + std::to_string(uvs.size()) +
        " texture coordinates");
    return 0;
  }
  for (uint32_t index : indices)
    if (index >= vertices.size()) {
      Log("Renderer: mesh not made: index " + std::to_string(index) + " beyond " + std::to_string(vertices.size()) +
          " vertices");
      return 0;
    }
  // The highest index into 65536 vertices is 65535, the largest 16-bit value; one more vertex
  // needs 32-bit indices.
  bool shortIndices = vertices.size() <= 65536;
  if (!shortIndices && !r.hasUintIndices) {
    Log("Renderer: mesh not made: " + std::to_string(vertices.size()) +
        " vertices need 32-bit indices, which this GL lacks");
    return 0;
  }
  std::vector<float> interleaved;
  interleaved.reserve(vertices.size() * 5);
  for (size_t i = 0; i < vertices.size(); ++i)
    interleaved.insert(interleaved.end(), {vertices[i].x, vertices[i].y, vertices[i].z, uvs[i].x, uvs[i].y});
  GpuMesh mesh;
  // Whole triangles only: a trailing one or two indices would make GL read past the triangle.
  size_t drawn = indices.size() / 3 * 3;
  // Of 8 indices 6 are kept. With fewer than 3 the mesh still gets an id, but DrawMeshNow skips
  // it.
  mesh.indexCount = static_cast<GLsizei>(drawn);
  glGenBuffers(1, &mesh.vertices);
  glBindBuffer(GL_ARRAY_BUFFER, mesh.vertices);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(interleaved.size() * sizeof(float)), interleaved.data(),
               GL_STATIC_DRAW);
  glGenBuffers(1, &mesh.indices);
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, mesh.indices);
  if (shortIndices) {
    // Each index was found to be below vertices.size() above, so narrowing loses no bits.
    std::vector<uint16_t> narrow(indices.begin(), indices.begin() + static_cast<std::ptrdiff_t>(drawn));
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(narrow.size() * sizeof(uint16_t)), narrow.data(),
                 GL_STATIC_DRAW);
    mesh.indexType = GL_UNSIGNED_SHORT;
  } else {
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(drawn * sizeof(uint32_t)), indices.data(),
                 GL_STATIC_DRAW);
    mesh.indexType = GL_UNSIGNED_INT;
  }
  MeshId id = r.nextMesh++;
  r.meshes[id] = mesh;
  return id;
}

// Negative indices are caught here because the cast would turn -1 into 4294967295. The remaining
// checks are left to the unsigned overload.
MeshId Renderer::CreateMesh(std::span<const Vec3> vertices, std::span<const Vec2> uvs, std::span<const int> indices) {
  std::vector<uint32_t> unsignedIndices;
  unsignedIndices.reserve(indices.size());
  for (int index : indices) {
    if (index < 0) {
      Log("Renderer: mesh not made: negative index " + std::to_string(index));
      return 0;
    }
    unsignedIndices.push_back(static_cast<uint32_t>(index));
  }
  return CreateMesh(vertices, uvs, std::span<const uint32_t>(unsignedIndices));
}

// An unknown id, such as one destroyed before, is ignored. A MeshDraw that still names a destroyed
// mesh draws nothing.
void Renderer::DestroyMesh(MeshId mesh) {
  auto found = impl_->meshes.find(mesh);
  if (found == impl_->meshes.end()) return;
  glDeleteBuffers(1, &found->second.vertices);
  glDeleteBuffers(1, &found->second.indices);
  impl_->meshes.erase(found);
}

}  // namespace yokus
