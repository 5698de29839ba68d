#pragma once
// Paints every frame of an engine while it lives, for runs without a window (screenshots,
// rendered soaks).
#include <memory>

namespace yokus {

class Engine;
class Renderer;
class ScenePainter;

class ScreenshotPainting {
 public:
  ScreenshotPainting(Engine& engine, Renderer& renderer);
  ~ScreenshotPainting();
  ScreenshotPainting(const ScreenshotPainting&) = delete;
  ScreenshotPainting& operator=(const ScreenshotPainting&) = delete;

 private:
  Engine& engine_;
  std::unique_ptr<ScenePainter> painter_;
};

}  // namespace yokus
