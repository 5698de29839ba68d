/*
 * Sizes the engine's screen to the renderer, then hangs a painter on the engine's render hook.
 */
#include "platform/paint/screenshot_painting.h"

#include "platform/core/engine.h"
#include "platform/paint/scene_painter.h"
#include "platform/render/renderer.h"

namespace yokus {

ScreenshotPainting::ScreenshotPainting(Engine& engine, Renderer& renderer)
    : engine_(engine), painter_(std::make_unique<ScenePainter>(renderer, engine)) {
  engine.set_screenSize({static_cast<float>(renderer.Width()), static_cast<float>(renderer.Height())});
  engine.SetRenderHook([this] { painter_->Paint(); });
}

// The hook captures `this`, so it is emptied before the painter goes.
ScreenshotPainting::~ScreenshotPainting() { engine_.SetRenderHook({}); }

}  // namespace yokus
