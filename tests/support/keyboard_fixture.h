#pragma once
// A headless game whose UI takes keys as the window hands them over: each press a key going
// down and up on frames of its own.
#include <SDL_events.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "app/lib/ui_router.h"
#include "platform/core/engine.h"
#include "platform/input/input.h"
#include "support/session_fixture.h"

namespace yokus {

class KeyboardMenus : public ::testing::Test {
 protected:
  std::unique_ptr<GameSession> s = std::make_unique<GameSession>(testing::HeadlessConfig());
  UiRouter router{*s};

  void SetUp() override { s->engine().set_screenSize({1280, 720}); }

  // One frame with the key going down, one with it coming up.
  void Press(SDL_Scancode code) {
    for (bool down : {true, false}) {
      SDL_Event e{};
      e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
      e.key.keysym.scancode = code;
      s->input().BeginFrame();
      s->input().HandleEvent(e);
      s->Frame(GameSession::kFrameSeconds);
    }
  }
  void Wait(float seconds) {
    for (int i = 0; i < static_cast<int>(seconds * 60); ++i) {
      s->input().BeginFrame();
      s->Frame(GameSession::kFrameSeconds);
    }
  }
  std::string Selected() {
    UiButton* b = router.ui().selected();
    return b ? b->gameObject().name() : "(none)";
  }
  bool Shown(const char* name) {
    SceneObject* o = s->engine().FindIncludingInactive(name);
    return o && o->activeInHierarchy();
  }
};

}  // namespace yokus
