/*
 * Passes a link to SDL to open; on failure it logs SDL's reason and returns false.
 */
#include "session/system_links.h"

#include <SDL.h>

#include <string>

#include "platform/core/log.h"

namespace yokus {

bool SystemLinkOpener::Open(std::string_view url) {
  std::string link(url);
  if (SDL_OpenURL(link.c_str()) == 0) return true;
  Log("Could not open " + link + ": " + SDL_GetError());
  return false;
}

}  // namespace yokus
