/*
 * Passes one frame of input to the UI in a fixed order: pointers, typed text, backspaces, then
 * selection moves and submit. The scene check comes before them all, so no event reaches a button
 * of the old scene.
 */
#include "app/lib/ui_router.h"

#include <cstdlib>

#include "platform/input/input.h"
#include "session/game_session.h"

namespace yokus {

UiRouter::UiRouter(GameSession& session)
    : session_(session), ui_(session.engine()), scene_(session.engine().sceneLoadCount()) {
  session_.SetUiInputHook([this] { Route(); });
}

// The hook captured `this`, so it must be gone before the router is.
UiRouter::~UiRouter() { session_.SetUiInputHook({}); }

void UiRouter::Route() {
  Engine& engine = session_.engine();
  // A new scene (a retry reloads the same one) leaves no pointer on a freed button.
  if (engine.sceneLoadCount() != scene_) {
    ui_.ClearAll();
    scene_ = engine.sceneLoadCount();
  }
  Input& input = session_.input();
  for (const Pointer& p : input.Pointers()) {
    float x = p.position.x - origin_.x, y = p.position.y - origin_.y;
    // Down before up, so a tap that begins and ends within one frame still counts.
    if (p.pressed) ui_.PointerDown(p.id, x, y);
    if (p.released) ui_.PointerUp(p.id, x, y);
  }
  if (!input.TypedText().empty()) ui_.TextInput(input.TypedText());
  for (int i = 0; i < input.Backspaces(); ++i) ui_.Backspace();
  ui_.KeepSelectionShown();
  int down = input.SelectionStep(), right = input.SelectionSideways();
  // Several steps in one frame are replayed singly: -2 moves up twice.
  for (int i = 0; i < std::abs(down); ++i) ui_.Navigate(0, down > 0 ? 1 : -1);
  for (int i = 0; i < std::abs(right); ++i) ui_.Navigate(right > 0 ? 1 : -1, 0);
  if (input.SubmitPressed()) ui_.SubmitSelected();
}

}  // namespace yokus
