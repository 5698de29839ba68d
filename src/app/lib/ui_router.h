#pragma once
// Hands the player's pointers, typed text and selection keys to the UI of a session, inside
// each frame (so a button may load a scene safely). It is installed as the session's UI input
// hook for as long as it lives.
#include "platform/core/math.h"
#include "platform/ui/ui.h"

namespace yokus {

class GameSession;

class UiRouter {
 public:
  explicit UiRouter(GameSession& session);
  ~UiRouter();
  UiRouter(const UiRouter&) = delete;
  UiRouter& operator=(const UiRouter&) = delete;

  // Where the painted part of the window begins (letterbox bars): pointers count from it.
  void SetOrigin(Vec2 origin) { origin_ = origin; }
  UiInput& ui() { return ui_; }

 private:
  void Route();
  GameSession& session_;
  UiInput ui_;
  uint64_t scene_;
  Vec2 origin_{0, 0};
};

}  // namespace yokus
