#pragma once
// The player's input as the game reads it: the axis "Horizontal", the platform's back key,
// pointers (mouse and touch), and the keys that move and press the selected UI control.
//
// The axis is the pedals: positive is gas, negative is brake. Both pedals held read as the
// brake, as both on-screen pedals do (they reverse).
// Keyboard: Right or D = +1, Left or A = -1 (both: -1), Escape or the Android back key = back,
// Enter or Space = submit, the arrows = the control above, below or beside.
// Gamepad: right trigger = gas, left trigger = brake (both: brake), or the left stick's x, with
// a dead zone; B, Back or Start = back, A = submit, the d-pad = the control above, below or beside.
//
// Feed it every SDL event of a frame after BeginFrame(); it needs no window.
#include <SDL_events.h>
#include <SDL_gamecontroller.h>
#include <SDL_scancode.h>

#include <bitset>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/input/pointers.h"

namespace yokus {

inline constexpr std::string_view kHorizontalAxis = "Horizontal";

class Input {
 public:
  static constexpr float kStickDeadZone = 0.2f;
  static constexpr float kTriggerDeadZone = 0.1f;

  Input() = default;
  ~Input();  // closes the gamepads it opened
  Input(const Input&) = delete;
  Input& operator=(const Input&) = delete;

  // SDL reports touches as fractions of the window; this makes them pixels.
  void SetScreenSize(int width, int height);

  // Starts a frame: clears what happened last frame (presses, releases, typed text).
  void BeginFrame();
  void HandleEvent(const SDL_Event& event);

  // In [-1, 1]. The keyboard gives -1, 0 or +1 at once; a gamepad gives analog values beyond
  // its dead zone; of several inputs the one pushed furthest wins. Unknown axes read 0.
  float GetAxis(std::string_view axis) const;
  // Replaces an axis for tests and bots until cleared with nullopt; clamped to [-1, 1].
  void SetAxisOverride(std::string_view axis, std::optional<float> value);

  bool BackHeld() const;  // held down now, or tapped during this frame
  // A replay holds the back key as it was recorded; the player's own key stays readable.
  void SetBackOverride(std::optional<bool> held) { backOverride_ = held; }
  bool BackHeldByPlayer() const;
  bool BackPressed() const { return backPresses_ > 0; }  // went down this frame
  bool SubmitPressed() const { return submitPresses_ > 0; }
  // Presses this frame of next (+1, Down) minus previous (-1, Up) control.
  int SelectionStep() const { return selectionStep_; }
  // The same sideways: Right (+1) and Left (-1), which also hold the pedals.
  int SelectionSideways() const { return selectionSideways_; }

  const std::vector<Pointer>& Pointers() const { return pointers_.pointers(); }

  // Text typed this frame (UTF-8) and Backspace presses, key repeats included, for text fields.
  const std::string& TypedText() const { return typedText_; }
  int Backspaces() const { return backspaces_; }

 private:
  struct Gamepad {
    SDL_GameController* handle = nullptr;  // null for one we only heard events from
    float leftX = 0, leftTrigger = 0, rightTrigger = 0;
    std::bitset<SDL_CONTROLLER_BUTTON_MAX> held;
  };

  void Key(const SDL_KeyboardEvent& key, bool down);
  void PadButton(const SDL_ControllerButtonEvent& button, bool down);
  void PadAxis(const SDL_ControllerAxisEvent& axis);
  void PadAdded(int deviceIndex);
  void PadRemoved(SDL_JoystickID id);
  bool KeyHeld(SDL_Scancode code) const { return keys_[code]; }
  Vec2 TouchPosition(float x, float y) const;
  float Horizontal() const;

  std::bitset<SDL_NUM_SCANCODES> keys_;
  std::map<SDL_JoystickID, Gamepad> pads_;
  std::map<std::string, float, std::less<>> overrides_;
  std::optional<bool> backOverride_;
  PointerList pointers_;
  int screenWidth_ = 1, screenHeight_ = 1;
  int backPresses_ = 0, submitPresses_ = 0, selectionStep_ = 0, selectionSideways_ = 0, backspaces_ = 0;
  std::string typedText_;
};

}  // namespace yokus
