#include "app/lib/window_loop.h"

#include <SDL.h>

#include <algorithm>

#include "app/lib/game_session.h"
#include "app/lib/scene_painter.h"
#include "app/lib/ui_router.h"
#include "platform/core/ui.h"
#include "platform/input/input.h"
#include "platform/render/renderer.h"

namespace yokus {

void RunWindow(GameSession& session, Renderer& renderer, std::optional<int> frames) {
  Engine& engine = session.engine();
  ScenePainter painter(renderer, engine);
  UiRouter router(session);
  painter.ShowSelection([&router] { return router.ui().selected(); });
  engine.SetRenderHook([&] { painter.Paint(); });
  // The screen never dims while the game runs.
  SDL_DisableScreenSaver();
  // Gamepads: the input module opens each one as it is plugged in.
  SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER);
  SDL_StartTextInput();
  uint64_t last = SDL_GetPerformanceCounter();
  double ticksPerSecond = static_cast<double>(SDL_GetPerformanceFrequency());
  for (int frame = 0; !frames || frame < *frames; ++frame) {
    session.input().BeginFrame();
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
      if (event.type == SDL_QUIT) engine.Quit();
      if (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) engine.SetApplicationFocus(false);
      if (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) engine.SetApplicationFocus(true);
      if (event.type == SDL_APP_WILLENTERBACKGROUND) engine.SetApplicationPaused(true);
      if (event.type == SDL_APP_DIDENTERFOREGROUND) engine.SetApplicationPaused(false);
      renderer.HandleEvent(event);
      session.input().HandleEvent(event);
    }
    if (engine.quitRequested()) break;
    engine.set_screenSize({static_cast<float>(renderer.Width()), static_cast<float>(renderer.Height())});
    router.SetOrigin(renderer.Origin());
    Vec2 window = renderer.WindowSize();
    session.input().SetScreenSize(static_cast<int>(window.x), static_cast<int>(window.y));
    uint64_t now = SDL_GetPerformanceCounter();
    float dt = static_cast<float>((now - last) / ticksPerSecond);
    last = now;
    // A stall (a dragged window, a breakpoint) must not become one huge step.
    session.Frame(std::clamp(dt, 0.0f, 0.1f));
  }
  SDL_StopTextInput();
  engine.SetRenderHook({});
}

ScreenshotPainting::ScreenshotPainting(GameSession& session, Renderer& renderer)
    : session_(session), painter_(std::make_unique<ScenePainter>(renderer, session.engine())) {
  Engine& engine = session.engine();
  engine.set_screenSize({static_cast<float>(renderer.Width()), static_cast<float>(renderer.Height())});
  engine.SetRenderHook([this] { painter_->Paint(); });
}

ScreenshotPainting::~ScreenshotPainting() { session_.engine().SetRenderHook({}); }

bool RunScreenshot(GameSession& session, Renderer& renderer, int frames, const std::string& file) {
  Engine& engine = session.engine();
  ScenePainter painter(renderer, engine);
  engine.set_screenSize({static_cast<float>(renderer.Width()), static_cast<float>(renderer.Height())});
  engine.SetRenderHook([&] { painter.Paint(); });
  session.RunFrames(std::max(1, frames));
  engine.SetRenderHook({});
  return renderer.SavePng(file);
}

}  // namespace yokus
