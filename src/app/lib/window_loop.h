#pragma once
// The game in a window: events, the UI's pointers and keys, frames at the display's pace.
#include <memory>
#include <optional>
#include <string>

namespace yokus {

class GameSession;
class Renderer;
class ScenePainter;

// Runs until the window closes or `frames` have passed.
void RunWindow(GameSession& session, Renderer& renderer, std::optional<int> frames);
// Paints every frame of the session while it lives (offscreen runs).
class ScreenshotPainting {
 public:
  ScreenshotPainting(GameSession& session, Renderer& renderer);
  ~ScreenshotPainting();

 private:
  GameSession& session_;
  std::unique_ptr<ScenePainter> painter_;
};

// Renders `frames` frames at the fixed frame time and writes the last one as a PNG.
bool RunScreenshot(GameSession& session, Renderer& renderer, int frames, const std::string& file);

}  // namespace yokus
