#include "app/lib/window_loop.h"

#include <SDL.h>

#include <algorithm>

#include "app/lib/game_session.h"
#include "app/lib/scene_painter.h"
#include "platform/core/ui.h"
#include "platform/input/input.h"
#include "platform/render/renderer.h"

namespace yokus {

namespace {

// Pointers, typed text and the selected control go to the UI. Pointers are in window pixels;
// the UI counts from the corner of the painted part, inside any letterbox bars.
void RouteInput(GameSession& session, UiInput& ui, Vec2 origin) {
  Input& input = session.input();
  for (const Pointer& p : input.Pointers()) {
    float x = p.position.x - origin.x, y = p.position.y - origin.y;
    if (p.pressed) ui.PointerDown(p.id, x, y);
    if (p.released) ui.PointerUp(p.id, x, y);
  }
  if (!input.TypedText().empty()) ui.TextInput(input.TypedText());
  for (int i = 0; i < input.Backspaces(); ++i) ui.Backspace();
  if (input.SelectionStep() != 0) ui.SelectNext(input.SelectionStep());
  if (input.SubmitPressed()) ui.SubmitSelected();
}

}  // namespace

void RunWindow(GameSession& session, Renderer& renderer, std::optional<int> frames) {
  Engine& engine = session.engine();
  ScenePainter painter(renderer, engine);
  UiInput ui(engine);
  engine.SetRenderHook([&] { painter.Paint(); });
  uint64_t scene = engine.sceneLoadCount();
  // The UI hears pointers inside the frame, so a button may load a scene safely.
  session.SetUiInputHook([&] {
    // A new scene (a retry reloads the same one) leaves no pointer on a freed button.
    if (engine.sceneLoadCount() != scene) {
      ui.ClearAll();
      scene = engine.sceneLoadCount();
    }
    RouteInput(session, ui, renderer.Origin());
  });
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
  session.SetUiInputHook({});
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
