/*
 * Turns UTF-8 text into white surfaces that the caller owns. Render checks its input and asks
 * FontOfSize for the font, which is opened on the first use of a size and then kept. Setting
 * another file closes the open sizes.
 */
#include "platform/render/text_rasterizer.h"

namespace yokus {

void TextRasterizer::SetFont(std::filesystem::path file) {
  if (file == file_) return;
  file_ = std::move(file);
  fonts_.clear();
}

// The font still belongs to fonts_ and is valid until that map is cleared. A failed open is not
// stored, so the next call tries again.
TTF_Font* TextRasterizer::FontOfSize(int pixelSize, std::string* error) {
  auto found = fonts_.find(pixelSize);
  if (found != fonts_.end()) return found->second.get();
  if (file_.empty()) {
    if (error) *error = "no font file set";
    return nullptr;
  }
  FontPtr font(TTF_OpenFont(file_.string().c_str(), pixelSize));
  if (!font) {
    if (error) *error = "cannot open font " + file_.string() + ": " + TTF_GetError();
    return nullptr;
  }
  return fonts_.emplace(pixelSize, std::move(font)).first->second.get();
}

SurfacePtr TextRasterizer::Render(const std::string& utf8, int pixelSize, std::string* error) {
  if (utf8.empty() || pixelSize <= 0) return nullptr;
  TTF_Font* font = FontOfSize(pixelSize, error);
  if (!font) return nullptr;
  SDL_Color white{255, 255, 255, 255};
  // Wrap length 0 breaks lines only at newlines.
  SurfacePtr surface(TTF_RenderUTF8_Blended_Wrapped(font, utf8.c_str(), white, 0));
  if (!surface && error) *error = std::string("cannot render text: ") + TTF_GetError();
  return surface;
}

}  // namespace yokus
