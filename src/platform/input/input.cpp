/*
 * Folds SDL events into counters for the current frame and state that lasts across frames.
 * BeginFrame zeroes the counters and typed text, HandleEvent routes events to the key, gamepad and
 * pointer handlers, and the const queries read the result, so a frame runs in that order. Held
 * keys, buttons, sticks and triggers keep their last value until another event changes them.
 * Overrides are applied only when a query reads them, so device state goes on being recorded
 * underneath.
 */
#include "platform/input/input.h"

#include <algorithm>
#include <cmath>

namespace yokus {
namespace {

// 0 inside the dead zone, then rising to 1 so the first movement past it is not a jump.
float BeyondDeadZone(float value, float deadZone) {
  const float magnitude = std::fabs(value);
  if (magnitude <= deadZone) return 0;
  // With a dead zone of 0.2, a stick at -0.6 gives (0.6 - 0.2) / 0.8 = 0.5, and copysign makes it
  // -0.5.
  return std::copysign(std::min((magnitude - deadZone) / (1 - deadZone), 1.0f), value);
}

// A Sint16 runs from -32768 to 32767, so each side has its own divisor and both ends land exactly
// on -1 and 1.
float StickValue(Sint16 raw) { return raw >= 0 ? raw / 32767.0f : raw / 32768.0f; }

bool IsBack(SDL_Scancode code) { return code == SDL_SCANCODE_ESCAPE || code == SDL_SCANCODE_AC_BACK; }
bool IsSubmit(SDL_Scancode code) {
  return code == SDL_SCANCODE_RETURN || code == SDL_SCANCODE_KP_ENTER || code == SDL_SCANCODE_SPACE;
}
bool IsPadBack(Uint8 button) {
  return button == SDL_CONTROLLER_BUTTON_B || button == SDL_CONTROLLER_BUTTON_BACK ||
         button == SDL_CONTROLLER_BUTTON_START;
}

// Gas and brake held together read as the brake: that is what the two pedals do together.
float Pedals(float gas, float brake) { return brake > 0 ? -brake : gas; }

}  // namespace

Input::~Input() {
  for (auto& [id, pad] : pads_)
    if (pad.handle) SDL_GameControllerClose(pad.handle);
}

void Input::SetScreenSize(int width, int height) {
  screenWidth_ = width;
  screenHeight_ = height;
}

void Input::BeginFrame() {
  pointers_.BeginFrame();
  backPresses_ = submitPresses_ = selectionStep_ = selectionSideways_ = backspaces_ = 0;
  typedText_.clear();
}

void Input::HandleEvent(const SDL_Event& e) {
  switch (e.type) {
    case SDL_KEYDOWN: Key(e.key, true); break;
    case SDL_KEYUP: Key(e.key, false); break;
    case SDL_TEXTINPUT: typedText_ += e.text.text; break;
    case SDL_CONTROLLERBUTTONDOWN: PadButton(e.cbutton, true); break;
    case SDL_CONTROLLERBUTTONUP: PadButton(e.cbutton, false); break;
    case SDL_CONTROLLERAXISMOTION: PadAxis(e.caxis); break;
    case SDL_CONTROLLERDEVICEADDED: PadAdded(e.cdevice.which); break;
    case SDL_CONTROLLERDEVICEREMOVED: PadRemoved(e.cdevice.which); break;
    // Touches also arrive as emulated mouse events (and the reverse); each counts once.
    case SDL_MOUSEBUTTONDOWN:
      if (e.button.which != SDL_TOUCH_MOUSEID && e.button.button == SDL_BUTTON_LEFT)
        pointers_.MouseDown({float(e.button.x), float(e.button.y)});
      break;
    case SDL_MOUSEBUTTONUP:
      if (e.button.which != SDL_TOUCH_MOUSEID && e.button.button == SDL_BUTTON_LEFT)
        pointers_.MouseUp({float(e.button.x), float(e.button.y)});
      break;
    case SDL_MOUSEMOTION:
      if (e.motion.which != SDL_TOUCH_MOUSEID) pointers_.MouseMove({float(e.motion.x), float(e.motion.y)});
      break;
    case SDL_FINGERDOWN:
      if (e.tfinger.touchId != SDL_MOUSE_TOUCHID)
        pointers_.FingerDown(e.tfinger.fingerId, TouchPosition(e.tfinger.x, e.tfinger.y));
      break;
    case SDL_FINGERMOTION:
      if (e.tfinger.touchId != SDL_MOUSE_TOUCHID)
        pointers_.FingerMove(e.tfinger.fingerId, TouchPosition(e.tfinger.x, e.tfinger.y));
      break;
    case SDL_FINGERUP:
      if (e.tfinger.touchId != SDL_MOUSE_TOUCHID)
        pointers_.FingerUp(e.tfinger.fingerId, TouchPosition(e.tfinger.x, e.tfinger.y));
      break;
    case SDL_WINDOWEVENT:
      // A pointer held when the window loses focus never reports going up.
      if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) pointers_.ReleaseAll();
      break;
    default: break;
  }
}

void Input::Key(const SDL_KeyboardEvent& key, bool down) {
  const SDL_Scancode code = key.keysym.scancode;
  // The scancode indexes keys_ directly, so one outside the bitset must stop here.
  if (code < 0 || code >= SDL_NUM_SCANCODES) return;
  // Counted before the repeat check below, so a held Backspace adds one for each key repeat.
  if (down && code == SDL_SCANCODE_BACKSPACE) ++backspaces_;
  keys_[code] = down;
  if (!down || key.repeat) return;
  if (IsBack(code)) ++backPresses_;
  if (IsSubmit(code)) ++submitPresses_;
  // Steps add up within a frame: Up and Down both pressed leave 0, two Downs leave 2.
  if (code == SDL_SCANCODE_UP) --selectionStep_;
  if (code == SDL_SCANCODE_DOWN) ++selectionStep_;
  if (code == SDL_SCANCODE_LEFT) --selectionSideways_;
  if (code == SDL_SCANCODE_RIGHT) ++selectionSideways_;
}

void Input::PadButton(const SDL_ControllerButtonEvent& button, bool down) {
  if (button.button >= SDL_CONTROLLER_BUTTON_MAX) return;
  // An unknown instance id gets a new entry with a null handle, so its input counts even though no
  // handle was opened for it here.
  Gamepad& pad = pads_[button.which];
  const bool wasHeld = pad.held[button.button];
  pad.held[button.button] = down;
  // Button events carry no repeat flag as keys do, so the earlier state tells a new press from a
  // repeated down.
  if (!down || wasHeld) return;
  if (IsPadBack(button.button)) ++backPresses_;
  if (button.button == SDL_CONTROLLER_BUTTON_A) ++submitPresses_;
  if (button.button == SDL_CONTROLLER_BUTTON_DPAD_UP) --selectionStep_;
  if (button.button == SDL_CONTROLLER_BUTTON_DPAD_DOWN) ++selectionStep_;
  if (button.button == SDL_CONTROLLER_BUTTON_DPAD_LEFT) --selectionSideways_;
  if (button.button == SDL_CONTROLLER_BUTTON_DPAD_RIGHT) ++selectionSideways_;
}

void Input::PadAxis(const SDL_ControllerAxisEvent& axis) {
  Gamepad& pad = pads_[axis.which];
  const float value = StickValue(axis.value);
  switch (axis.axis) {
    case SDL_CONTROLLER_AXIS_LEFTX: pad.leftX = BeyondDeadZone(value, kStickDeadZone); break;
    case SDL_CONTROLLER_AXIS_TRIGGERLEFT: pad.leftTrigger = BeyondDeadZone(value, kTriggerDeadZone); break;
    case SDL_CONTROLLER_AXIS_TRIGGERRIGHT: pad.rightTrigger = BeyondDeadZone(value, kTriggerDeadZone); break;
    default: break;
  }
}

void Input::PadAdded(int deviceIndex) {
  // SDL only reports a gamepad's buttons and axes once it is open.
  SDL_GameController* handle = SDL_GameControllerOpen(deviceIndex);
  if (!handle) return;
  // The added event carries a device index, but button, axis and removal events carry the instance
  // id, so the pad is stored under that id.
  const SDL_JoystickID id = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(handle));
  Gamepad& pad = pads_[id];
  // SDL counts each open of the same controller. Closing the earlier one leaves a single
  // reference, which PadRemoved or the destructor gives back.
  if (pad.handle) SDL_GameControllerClose(pad.handle);
  pad.handle = handle;
}

void Input::PadRemoved(SDL_JoystickID id) {
  auto it = pads_.find(id);
  if (it == pads_.end()) return;
  if (it->second.handle) SDL_GameControllerClose(it->second.handle);
  // Erasing the entry also forgets its held buttons and axes, so a pad unplugged with the trigger
  // down stops giving gas.
  pads_.erase(it);
}

Vec2 Input::TouchPosition(float x, float y) const {
  // Until SetScreenSize is called both sizes are 1, and positions stay fractions of the window.
  return {x * static_cast<float>(screenWidth_), y * static_cast<float>(screenHeight_)};
}

float Input::Horizontal() const {
  float best = Pedals(float(KeyHeld(SDL_SCANCODE_RIGHT) || KeyHeld(SDL_SCANCODE_D)),
                      float(KeyHeld(SDL_SCANCODE_LEFT) || KeyHeld(SDL_SCANCODE_A)));
  auto consider = [&best](float v) {
    // The comparison is strict, so on a tie the earlier input stays: a keyboard +1 is not
    // displaced by a trigger at -1.
    if (std::fabs(v) > std::fabs(best)) best = v;
  };
  for (const auto& [id, pad] : pads_) {
    consider(Pedals(pad.rightTrigger, pad.leftTrigger));
    consider(pad.leftX);
  }
  return best;
}

float Input::GetAxis(std::string_view axis) const {
  // An override answers for whatever name it was set under, even one that would otherwise read 0.
  if (auto it = overrides_.find(axis); it != overrides_.end()) return it->second;
  return axis == kHorizontalAxis ? Horizontal() : 0.0f;
}

void Input::SetAxisOverride(std::string_view axis, std::optional<float> value) {
  if (value) overrides_[std::string(axis)] = std::clamp(*value, -1.0f, 1.0f);
  else if (auto it = overrides_.find(axis); it != overrides_.end()) overrides_.erase(it);
}

// An override of false counts too: it hides a back key the player is really holding, which
// BackHeldByPlayer still reports.
bool Input::BackHeld() const { return backOverride_ ? *backOverride_ : BackHeldByPlayer(); }

bool Input::BackHeldByPlayer() const {
  // A tap shorter than a frame still holds the key for the frame it fell in.
  if (backPresses_ > 0 || KeyHeld(SDL_SCANCODE_ESCAPE) || KeyHeld(SDL_SCANCODE_AC_BACK)) return true;
  for (const auto& [id, pad] : pads_)
    for (int b = 0; b < SDL_CONTROLLER_BUTTON_MAX; ++b)
      if (pad.held[b] && IsPadBack(static_cast<Uint8>(b))) return true;
  return false;
}

}  // namespace yokus
