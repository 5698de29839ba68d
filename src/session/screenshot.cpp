#include "session/screenshot.h"

#include <algorithm>

#include "platform/paint/screenshot_painting.h"
#include "platform/render/renderer.h"
#include "session/game_session.h"

namespace yokus {

bool RunScreenshot(GameSession& session, Renderer& renderer, int frames, const std::string& file) {
  // The painting lives until the picture is written: the last frame's meshes are its own.
  ScreenshotPainting painting(session.engine(), renderer);
  session.RunFrames(std::max(1, frames));
  return renderer.SavePng(file);
}

}  // namespace yokus
