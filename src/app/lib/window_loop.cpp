#include "app/lib/window_loop.h"

#include <SDL.h>

#include <algorithm>

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#endif

#include "app/lib/ui_router.h"
#include "platform/input/input.h"
#include "platform/paint/scene_painter.h"
#include "platform/render/renderer.h"
#include "platform/ui/ui.h"
#include "session/game_session.h"

namespace yokus {

namespace {

// One frame of the window: its events, then the game's frame. Returns false once the game quits
// or the frame budget is spent.
class WindowFrames {
 public:
  WindowFrames(GameSession& session, Renderer& renderer, std::optional<int> frames)
      : session_(session),
        renderer_(renderer),
        engine_(session.engine()),
        painter_(renderer, engine_),
        router_(session),
        frames_(frames) {
    painter_.ShowSelection([this] { return router_.ui().selected(); });
    engine_.SetRenderHook([this] { painter_.Paint(); });
    // The screen never dims while the game runs.
    SDL_DisableScreenSaver();
    // Gamepads: the input module opens each one as it is plugged in.
    SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER);
    SDL_StartTextInput();
    last_ = SDL_GetPerformanceCounter();
  }
  ~WindowFrames() {
    SDL_StopTextInput();
    engine_.SetRenderHook({});
  }

  bool Step() {
    if (frames_ && frame_ >= *frames_) return false;
    ++frame_;
    session_.input().BeginFrame();
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
      if (event.type == SDL_QUIT) engine_.Quit();
      if (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_FOCUS_LOST)
        engine_.SetApplicationFocus(false);
      if (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED)
        engine_.SetApplicationFocus(true);
      if (event.type == SDL_APP_WILLENTERBACKGROUND) engine_.SetApplicationPaused(true);
      if (event.type == SDL_APP_DIDENTERFOREGROUND) engine_.SetApplicationPaused(false);
      renderer_.HandleEvent(event);
      ToWindowPixels(event);
      session_.input().HandleEvent(event);
    }
    if (engine_.quitRequested()) return false;
    engine_.set_screenSize({static_cast<float>(renderer_.Width()), static_cast<float>(renderer_.Height())});
    router_.SetOrigin(renderer_.Origin());
    Vec2 window = renderer_.WindowSize();
    session_.input().SetScreenSize(static_cast<int>(window.x), static_cast<int>(window.y));
    uint64_t now = SDL_GetPerformanceCounter();
    float dt = static_cast<float>((now - last_) / ticksPerSecond_);
    last_ = now;
    // A stall (a dragged window, a breakpoint) must not become one huge step.
    session_.Frame(std::clamp(dt, 0.0f, 0.1f));
    return true;
  }

 private:
  // Mouse positions come in the window's units, the game's in its pixels: more of them where
  // the window has a high pixel ratio (a browser page on a phone).
  void ToWindowPixels(SDL_Event& event) const {
    const bool motion = event.type == SDL_MOUSEMOTION;
    if (!motion && event.type != SDL_MOUSEBUTTONDOWN && event.type != SDL_MOUSEBUTTONUP) return;
    SDL_Window* window = SDL_GetWindowFromID(motion ? event.motion.windowID : event.button.windowID);
    int w = 0, h = 0;
    if (window) SDL_GetWindowSize(window, &w, &h);
    const Vec2 pixels = renderer_.WindowSize();
    if (w <= 0 || h <= 0 || (w == static_cast<int>(pixels.x) && h == static_cast<int>(pixels.y))) return;
    const float sx = pixels.x / static_cast<float>(w), sy = pixels.y / static_cast<float>(h);
    int& x = motion ? event.motion.x : event.button.x;
    int& y = motion ? event.motion.y : event.button.y;
    x = static_cast<int>(static_cast<float>(x) * sx);
    y = static_cast<int>(static_cast<float>(y) * sy);
  }

  GameSession& session_;
  Renderer& renderer_;
  Engine& engine_;
  ScenePainter painter_;
  UiRouter router_;
  std::optional<int> frames_;
  int frame_ = 0;
  uint64_t last_ = 0;
  double ticksPerSecond_ = static_cast<double>(SDL_GetPerformanceFrequency());
};

}  // namespace

#ifdef __EMSCRIPTEN__
// A browser page must get control back after every frame: the browser calls each frame in turn,
// at the display's pace, and this function never returns (the caller's objects stay alive).
void RunWindow(GameSession& session, Renderer& renderer, std::optional<int> frames) {
  auto* window = new WindowFrames(session, renderer, frames);
  emscripten_set_main_loop_arg(
      [](void* arg) {
        auto* w = static_cast<WindowFrames*>(arg);
        if (!w->Step()) {
          emscripten_cancel_main_loop();
          delete w;
        }
      },
      window, 0, true);
}
#else
void RunWindow(GameSession& session, Renderer& renderer, std::optional<int> frames) {
  WindowFrames window(session, renderer, frames);
  while (window.Step()) {
  }
}
#endif

}  // namespace yokus
