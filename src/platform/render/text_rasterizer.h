#pragma once
// UTF-8 text to white pictures with SDL2_ttf; the draw tint gives them their colour. One font
// file for all text, opened once per pixel size.
#include <filesystem>
#include <map>
#include <string>

#include "platform/render/sdl_handles.h"

namespace yokus {

class TextRasterizer {
 public:
  void SetFont(std::filesystem::path file);
  const std::filesystem::path& font() const { return file_; }
  // Fonts must be closed before SDL_ttf shuts down.
  void CloseFonts() { fonts_.clear(); }
  // Null for empty text (nothing to draw); null and *error when the font or the text fails.
  // Lines break at "\n" only.
  SurfacePtr Render(const std::string& utf8, int pixelSize, std::string* error);

 private:
  TTF_Font* FontOfSize(int pixelSize, std::string* error);
  std::filesystem::path file_;
  std::map<int, FontPtr> fonts_;
};

}  // namespace yokus
