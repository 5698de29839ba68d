/*
 * Sets up and tears down the window, the GL context and the GL objects that all drawing shares,
 * and tracks the size of what is painted. Creation goes step by step on an Impl held by a
 * unique_ptr; a failed step returns null, and the destructor then releases just what was made so
 * far. The whole window size and the painted area are worked out together, at setup and after each
 * size change. A screenshot repaints the last ended frame and reads the pixels back from GL.
 */
#include "platform/render/renderer.h"

#include <SDL_image.h>
#include <SDL_ttf.h>

#include <cstring>
#include <string_view>
#include <vector>

#include "platform/core/log.h"
#include "platform/render/renderer_impl.h"

namespace yokus {
namespace {

// Returns false so that a bool function can give its reason and fail in one statement. Callers
// that want no reason may pass null.
bool Fail(std::string* error, const std::string& what) {
  if (error) *error = what;
  return false;
}

}  // namespace

// Empties the lists but keeps their capacity, so steady frames need few allocations. The camera
// and clear colour stay until the next BeginFrame overwrites them.
void FrameData::Clear() {
  keys.clear();
  items.clear();
  meshes.clear();
  worldQuads.clear();
  ui.clear();
}

// Also runs on a half-built Impl. GL objects go before their context, the context before its
// window, and the fonts before SDL_ttf shuts down, since each needs the next one alive.
Renderer::Impl::~Impl() {
  if (context) {
    for (auto& [id, t] : textures) glDeleteTextures(1, &t.gl);
    for (auto& [id, m] : meshes) {
      glDeleteBuffers(1, &m.vertices);
      glDeleteBuffers(1, &m.indices);
    }
    glDeleteTextures(1, &white);
    glDeleteBuffers(1, &streamBuffer);
    glDeleteBuffers(1, &quadIndices);
    if (offscreenFramebuffer) glDeleteFramebuffers(1, &offscreenFramebuffer);
    if (offscreenColor) glDeleteTextures(1, &offscreenColor);
    if (program.id) glDeleteProgram(program.id);
    SDL_GL_DeleteContext(context);
  }
  if (window) SDL_DestroyWindow(window);
  text.CloseFonts();
  if (ownsTtf) TTF_Quit();
  if (ownsVideo) SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

std::unique_ptr<Renderer> Renderer::Create(const Config& config, std::string* error) {
  auto impl = std::make_unique<Impl>();
  impl->config = config;
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    Fail(error, std::string("SDL video: ") + SDL_GetError());
    return nullptr;
  }
  // Set only after success, so the destructor's quit call pairs with exactly one init. ownsTtf
  // works the same way.
  impl->ownsVideo = true;
  // With no display SDL falls back to a driver that shows nothing; unless that driver was
  // asked for, a window there would run the game where nobody sees it.
  const std::string_view driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
  // Offscreen runs are happy with such a driver, and a set hint means it was chosen on purpose.
  // Only a visible window without a hint is refused.
  if (!config.offscreen && !SDL_GetHint(SDL_HINT_VIDEODRIVER) && (driver == "offscreen" || driver == "dummy")) {
    Fail(error, "no display was found (SDL could only open its " + std::string(driver) + " video driver)");
    return nullptr;
  }
  if (TTF_Init() != 0) {
    Fail(error, std::string("SDL_ttf: ") + TTF_GetError());
    return nullptr;
  }
  impl->ownsTtf = true;
  IMG_Init(IMG_INIT_PNG);

  // SDL reads these attributes when it makes the window and context, so they must be set before
  // both.
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
  SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
  SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
  SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);
  // No depth buffer is requested, because painting order alone decides what covers what.
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);

  Uint32 flags = SDL_WINDOW_OPENGL;
  if (config.offscreen) flags |= SDL_WINDOW_HIDDEN;
  else {
    if (config.resizable) flags |= SDL_WINDOW_RESIZABLE;
    if (config.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
#ifdef __EMSCRIPTEN__
    // A browser canvas gets the device's own pixels, so text stays crisp on a phone.
    flags |= SDL_WINDOW_ALLOW_HIGHDPI;
#endif
  }
  impl->window = SDL_CreateWindow(config.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, config.width,
                                  config.height, flags);
  if (!impl->window) {
    Fail(error, std::string("window: ") + SDL_GetError());
    return nullptr;
  }
  impl->context = SDL_GL_CreateContext(impl->window);
  if (!impl->context) {
    Fail(error, std::string("GL ES 2 context: ") + SDL_GetError());
    return nullptr;
  }
  // Acts on the current context, which SDL_GL_CreateContext has just made current.
  if (!config.offscreen) SDL_GL_SetSwapInterval(config.vsync ? 1 : 0);
  if (!impl->InitGl(error)) return nullptr;
  impl->text.SetFont(config.font);
  return std::unique_ptr<Renderer>(new Renderer(std::move(impl)));
}

Renderer::Renderer(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}
Renderer::~Renderer() = default;

bool Renderer::Impl::InitGl(std::string* error) {
  glGetIntegerv(GL_MAX_TEXTURE_SIZE, &maxTextureSide);
  const char* extensions = reinterpret_cast<const char*>(glGetString(GL_EXTENSIONS));
  // Core ES 2 draws only with 8-bit and 16-bit indices; 32-bit ones need this extension. The
  // string can be null, hence the check before the search.
  hasUintIndices = extensions && std::strstr(extensions, "GL_OES_element_index_uint");
  program = CreateTexturedProgram(error);
  if (!program.id) return false;

  glGenBuffers(1, &streamBuffer);
  std::vector<uint16_t> indices;
  indices.reserve(kMaxBatchQuads * 6);
  // Each quad becomes two triangles over its four corners: quad 1 gives 4, 5, 6, 6, 7, 4. The last
  // quad, 4095, ends at vertex 16383, well within 16 bits. The pattern never changes, so it is
  // uploaded once.
  for (int q = 0; q < kMaxBatchQuads; ++q) {
    auto base = static_cast<uint16_t>(q * 4);
    for (int k : {0, 1, 2, 2, 3, 0}) indices.push_back(static_cast<uint16_t>(base + k));
  }
  glGenBuffers(1, &quadIndices);
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, quadIndices);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * sizeof(uint16_t)), indices.data(),
               GL_STATIC_DRAW);

  // A single white texel leaves the tint unchanged when multiplied, so untextured items can use
  // the same shader.
  const uint8_t opaqueWhite[4] = {255, 255, 255, 255};
  glGenTextures(1, &white);
  glBindTexture(GL_TEXTURE_2D, white);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, opaqueWhite);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);

  // Must come before the offscreen target is made, which takes its size from width and height.
  UpdateDrawableSize();
  if (config.offscreen && !MakeOffscreenTarget()) return Fail(error, "offscreen frame buffer is incomplete");
  GLenum problem = glGetError();
  if (problem != GL_NO_ERROR) return Fail(error, "GL error " + std::to_string(problem) + " while setting up");
  return true;
}

// The drawable can have more pixels than the window size SDL was asked for on high-density
// screens, so the size is queried rather than taken from the config.
void Renderer::Impl::UpdateDrawableSize() {
  if (config.offscreen) {
    width = config.width;
    height = config.height;
  } else {
    SDL_GL_GetDrawableSize(window, &width, &height);
  }
  area = config.letterbox ? LetterboxedArea(width, height) : GameArea{0, 0, width, height};
}

// The offscreen window's own surface has the size it was created with, so offscreen frames
// go to a texture we can resize and read back at any time.
bool Renderer::Impl::MakeOffscreenTarget() {
  // Both names are made once and reused. A later call, after a resize, only gives the texture new
  // storage of the new size.
  if (!offscreenFramebuffer) glGenFramebuffers(1, &offscreenFramebuffer);
  if (!offscreenColor) glGenTextures(1, &offscreenColor);
  glBindTexture(GL_TEXTURE_2D, offscreenColor);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
  // ES 2 samples textures whose sides are not powers of two only with clamped edges and no
  // mipmaps, and a frame can have any size.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  glBindFramebuffer(GL_FRAMEBUFFER, offscreenFramebuffer);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, offscreenColor, 0);
  return glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
}

// The viewport spans the whole target, bars included, not just the painted area.
void Renderer::Impl::BindTarget() const {
  glBindFramebuffer(GL_FRAMEBUFFER, offscreenFramebuffer);  // 0 = the window
  glViewport(0, 0, width, height);
}

int Renderer::Width() const { return impl_->area.width; }
int Renderer::Height() const { return impl_->area.height; }
Vec2 Renderer::WindowSize() const { return {static_cast<float>(impl_->width), static_cast<float>(impl_->height)}; }
Vec2 Renderer::Origin() const { return {static_cast<float>(impl_->area.x), static_cast<float>(impl_->area.y)}; }
float Renderer::Aspect() const {
  const GameArea& a = impl_->area;
  // A zero height would divide by zero, so a neutral square shape is reported.
  return a.height > 0 ? static_cast<float>(a.width) / static_cast<float>(a.height) : 1.0f;
}

// Sizes of zero or less are ignored and the old size stays. Offscreen, the target texture is made
// anew; otherwise the window is resized and its real pixel size read back.
void Renderer::Resize(int width, int height) {
  if (width <= 0 || height <= 0) return;
  impl_->config.width = width;
  impl_->config.height = height;
  if (impl_->config.offscreen) {
    impl_->UpdateDrawableSize();
    if (!impl_->MakeOffscreenTarget()) Log("Renderer: offscreen frame buffer incomplete after resize");
    return;
  }
  SDL_SetWindowSize(impl_->window, width, height);
  impl_->UpdateDrawableSize();
}

void Renderer::HandleEvent(const SDL_Event& event) {
  if (event.type != SDL_WINDOWEVENT || event.window.event != SDL_WINDOWEVENT_SIZE_CHANGED) return;
  // Events of other windows are ignored. Offscreen the hidden window's size has no bearing on the
  // picture, so it must not change it.
  if (event.window.windowID != SDL_GetWindowID(impl_->window) || impl_->config.offscreen) return;
  impl_->UpdateDrawableSize();
}

bool Renderer::SavePng(const std::filesystem::path& file) {
  Impl& r = *impl_;
  if (!r.anyFrameEnded) {
    Log("Renderer: no frame to save as " + file.string());
    return false;
  }
  // After a buffer swap the back buffer's contents are undefined, so the frame is painted anew
  // before it is read.
  r.Paint(r.last);
  SurfacePtr picture(SDL_CreateRGBSurfaceWithFormat(0, r.width, r.height, 32, SDL_PIXELFORMAT_RGBA32));
  if (!picture) {
    Log(std::string("Renderer: cannot save ") + file.string() + ": " + SDL_GetError());
    return false;
  }
  // Rows of four-byte pixels are already multiples of 4, so GL adds no padding and rowBytes is the
  // exact step between rows.
  glPixelStorei(GL_PACK_ALIGNMENT, 4);
  std::vector<uint8_t> pixels(static_cast<size_t>(r.width) * r.height * 4);
  glReadPixels(0, 0, r.width, r.height, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
  // GL rows run bottom-up; a picture's rows top-down. The screen is opaque.
  auto* out = static_cast<uint8_t*>(picture->pixels);
  size_t rowBytes = static_cast<size_t>(r.width) * 4;
  for (int y = 0; y < r.height; ++y) {
    // The surface may pad its rows, so the step here is its pitch, not rowBytes. With a height of
    // 720, row 0 is filled from GL row 719.
    uint8_t* row = out + static_cast<size_t>(y) * picture->pitch;
    std::memcpy(row, pixels.data() + static_cast<size_t>(r.height - 1 - y) * rowBytes, rowBytes);
    for (int x = 0; x < r.width; ++x) row[4 * x + 3] = 255;
  }
  if (IMG_SavePNG(picture.get(), file.string().c_str()) != 0) {
    Log(std::string("Renderer: cannot save ") + file.string() + ": " + IMG_GetError());
    return false;
  }
  return true;
}

}  // namespace yokus
