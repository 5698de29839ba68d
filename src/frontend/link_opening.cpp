/*
 * Offers a link to the engine's LinkOpener service first, declines it in a headless run without
 * one, and otherwise hands it to SDL.
 */
#include "frontend/link_opening.h"

#include <SDL_error.h>
#include <SDL_misc.h>

#include <string>

#include "platform/core/engine.h"
#include "platform/core/log.h"

namespace yokus {

bool SdlLinkOpener::Open(std::string_view url) {
  // SDL needs a null-terminated string, which a string_view does not guarantee.
  const std::string address(url);
  if (SDL_OpenURL(address.c_str()) == 0) return true;
  Log("Could not open " + address + ": " + SDL_GetError());
  return false;
}

bool OpenLink(Engine& engine, std::string_view url) {
  if (auto* opener = engine.service<LinkOpener>()) return opener->Open(url);
  if (engine.config().headless) {
    LogDiagnostic("Headless run: link not opened: " + std::string(url));
    return false;
  }
  static SdlLinkOpener browser;
  return browser.Open(url);
}

}  // namespace yokus
