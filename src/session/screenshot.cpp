#include "session/screenshot.h"

#include <algorithm>

#include "platform/paint/screenshot_painting.h"
#include "platform/render/renderer.h"
#include "session/game_session.h"

namespace yokus {

bool RunScreenshot(GameSession& session, Renderer& renderer, int frames, const std::string& file) {
  {
    ScreenshotPainting painting(session.engine(), renderer);
    session.RunFrames(std::max(1, frames));
  }
  return renderer.SavePng(file);
}

}  // namespace yokus
