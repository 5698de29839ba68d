#include "editor/clipboard.h"

#include <SDL.h>

namespace yokus {

bool SystemClipboard::SetText(const std::string& text) {
  // SDL keeps the clipboard with its video subsystem, which only a window brings up.
  if (SDL_WasInit(SDL_INIT_VIDEO) == 0) return false;
  return SDL_SetClipboardText(text.c_str()) == 0;
}

std::optional<std::string> SystemClipboard::GetText() {
  if (SDL_WasInit(SDL_INIT_VIDEO) == 0 || !SDL_HasClipboardText()) return std::nullopt;
  char* text = SDL_GetClipboardText();
  if (!text) return std::nullopt;
  std::string copy(text);
  SDL_free(text);
  return copy;
}

}  // namespace yokus
