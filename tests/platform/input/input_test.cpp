/*
 * Feeds hand-made SDL events to an Input and checks what game code would read back: axes, back and
 * submit presses, selection steps, pointers and typed text. The helpers at the top build zeroed
 * events with just the fields a test needs, so no window, device or SDL event queue is involved.
 * BeginFrame is the frame boundary: it clears what belongs to a single frame, such as presses,
 * steps, text and released pointers, while held keys, stick positions and pressed pointers carry
 * over. The place of each BeginFrame call among the events therefore decides what a test sees.
 */
#include "platform/input/input.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

namespace yokus {
namespace {

// The gamepad the event helpers use by default. Tests that need a different pad pass another
// instance id, such as 3 or 9.
constexpr SDL_JoystickID kPad = 7;

// The repeat flag marks the key-down events SDL sends while a key stays held; tests set it to tell
// auto-repeat from a real press.
SDL_Event KeyEvent(SDL_Scancode code, bool down, bool repeat = false) {
  SDL_Event e{};
  e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
  e.key.keysym.scancode = code;
  e.key.repeat = repeat;
  return e;
}

SDL_Event PadButton(Uint8 button, bool down, SDL_JoystickID pad = kPad) {
  SDL_Event e{};
  e.type = down ? SDL_CONTROLLERBUTTONDOWN : SDL_CONTROLLERBUTTONUP;
  e.cbutton.which = pad;
  e.cbutton.button = button;
  return e;
}

SDL_Event PadAxis(Uint8 axis, float value, SDL_JoystickID pad = kPad) {
  SDL_Event e{};
  e.type = SDL_CONTROLLERAXISMOTION;
  e.caxis.which = pad;
  e.caxis.axis = axis;
  // A Sint16 reaches from -32768 to 32767, so the two signs need different factors for -1 and 1 to
  // land exactly on the ends. The cast drops the fraction: 0.5 becomes 16383 rather than 16383.5,
  // so results derived from it need a small tolerance.
  e.caxis.value = static_cast<Sint16>(value * (value < 0 ? 32768 : 32767));
  return e;
}

// Passing SDL_TOUCH_MOUSEID as `which` makes the event look like one SDL derived from a touch; the
// default 0 stands for an ordinary mouse.
SDL_Event Mouse(Uint32 type, int x, int y, Uint32 which = 0) {
  SDL_Event e{};
  e.type = type;
  // Motion and button data are separate members of the SDL_Event union with different layouts, so
  // the coordinates must go into the member that matches the type.
  if (type == SDL_MOUSEMOTION) {
    e.motion.which = which;
    e.motion.x = x;
    e.motion.y = y;
  } else {
    e.button.which = which;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.x = x;
    e.button.y = y;
  }
  return e;
}

// x and y are fractions of the screen, as SDL reports touches; Input turns them into pixels with
// the size given to SetScreenSize.
SDL_Event Finger(Uint32 type, SDL_FingerID finger, float x, float y, SDL_TouchID touch = 1) {
  SDL_Event e{};
  e.type = type;
  e.tfinger.touchId = touch;
  e.tfinger.fingerId = finger;
  e.tfinger.x = x;
  e.tfinger.y = y;
  return e;
}

void Feed(Input& input, const std::vector<SDL_Event>& events) {
  for (const SDL_Event& e : events) input.HandleEvent(e);
}

// One row of the axis table. The events are fed in order within one frame and the axis is read
// once at the end. The name becomes part of the gtest name, so it must be unique and made of
// letters and digits.
struct AxisCase {
  const char* name;
  std::vector<SDL_Event> events;
  float expected;
};

class HorizontalAxis : public testing::TestWithParam<AxisCase> {};

// Asks for the axis by its literal name, so the string itself is pinned here and not just the
// constant the later tests use.
TEST_P(HorizontalAxis, ReadsKeysAndGamepad) {
  Input input;
  input.BeginFrame();
  Feed(input, GetParam().events);
  EXPECT_NEAR(input.GetAxis("Horizontal"), GetParam().expected, 1e-4f);
}

// What a half-pressed trigger should read: the travel beyond the dead zone is stretched back to
// 0..1, so the axis starts at 0 on the edge of the dead zone instead of jumping, and a full press
// still gives 1.
const float kHalfTrigger = (0.5f - Input::kTriggerDeadZone) / (1 - Input::kTriggerDeadZone);

// Two rules meet in this table. Between gas and brake on the same kind of device the brake wins,
// even when the gas is pressed deeper: right trigger 1 with left trigger 0.5 gives -kHalfTrigger.
// Between keys, triggers and stick the value furthest from 0 wins. The stick rows imply a dead
// zone of 0.2: 0.6 gives (0.6 - 0.2) / 0.8 = 0.5, and -0.9 gives -0.875, which beats a half
// trigger.
INSTANTIATE_TEST_SUITE_P(
    Inputs, HorizontalAxis,
    testing::Values(
        AxisCase{"Nothing", {}, 0}, AxisCase{"Right", {KeyEvent(SDL_SCANCODE_RIGHT, true)}, 1},
        AxisCase{"D", {KeyEvent(SDL_SCANCODE_D, true)}, 1}, AxisCase{"Left", {KeyEvent(SDL_SCANCODE_LEFT, true)}, -1},
        AxisCase{"A", {KeyEvent(SDL_SCANCODE_A, true)}, -1},
        AxisCase{"BothPedalsAreTheBrake", {KeyEvent(SDL_SCANCODE_D, true), KeyEvent(SDL_SCANCODE_LEFT, true)}, -1},
        AxisCase{"RightAndD", {KeyEvent(SDL_SCANCODE_RIGHT, true), KeyEvent(SDL_SCANCODE_D, true)}, 1},
        AxisCase{"ReleasedAgain", {KeyEvent(SDL_SCANCODE_RIGHT, true), KeyEvent(SDL_SCANCODE_RIGHT, false)}, 0},
        AxisCase{"RightTriggerIsGas", {PadAxis(SDL_CONTROLLER_AXIS_TRIGGERRIGHT, 1)}, 1},
        AxisCase{"LeftTriggerIsBrake", {PadAxis(SDL_CONTROLLER_AXIS_TRIGGERLEFT, 1)}, -1},
        AxisCase{"HalfTriggerPastTheDeadZone", {PadAxis(SDL_CONTROLLER_AXIS_TRIGGERRIGHT, 0.5f)}, kHalfTrigger},
        AxisCase{"BothTriggersAreTheBrake",
                 {PadAxis(SDL_CONTROLLER_AXIS_TRIGGERRIGHT, 1), PadAxis(SDL_CONTROLLER_AXIS_TRIGGERLEFT, 0.5f)},
                 -kHalfTrigger},
        AxisCase{"StickInsideTheDeadZone", {PadAxis(SDL_CONTROLLER_AXIS_LEFTX, 0.15f)}, 0},
        AxisCase{"StickPastTheDeadZone", {PadAxis(SDL_CONTROLLER_AXIS_LEFTX, 0.6f)}, 0.5f},
        AxisCase{"StickFullLeft", {PadAxis(SDL_CONTROLLER_AXIS_LEFTX, -1)}, -1},
        AxisCase{"OtherSticksDoNotSteer", {PadAxis(SDL_CONTROLLER_AXIS_RIGHTX, 1)}, 0},
        AxisCase{"FurthestPushWins",
                 {PadAxis(SDL_CONTROLLER_AXIS_TRIGGERRIGHT, 0.5f), PadAxis(SDL_CONTROLLER_AXIS_LEFTX, -0.9f)},
                 -0.875f},
        AxisCase{"KeyBeatsAHalfTrigger",
                 {PadAxis(SDL_CONTROLLER_AXIS_TRIGGERRIGHT, 0.5f), KeyEvent(SDL_SCANCODE_A, true)},
                 -1},
        AxisCase{"SecondGamepad", {PadAxis(SDL_CONTROLLER_AXIS_TRIGGERLEFT, 1, 9)}, -1}),
    [](const testing::TestParamInfo<AxisCase>& i) { return std::string(i.param.name); });

TEST(Input, AxisSurvivesFramesUntilReleased) {
  Input input;
  input.BeginFrame();
  input.HandleEvent(KeyEvent(SDL_SCANCODE_RIGHT, true));
  // The stick of another pad is pushed left at the same time. The held key hides it with its full
  // 1; once the key is released, the stick's -0.5 must show through without a new axis event.
  input.HandleEvent(PadAxis(SDL_CONTROLLER_AXIS_LEFTX, -0.6f, 3));
  input.BeginFrame();
  EXPECT_FLOAT_EQ(input.GetAxis(kHorizontalAxis), 1);
  input.HandleEvent(KeyEvent(SDL_SCANCODE_RIGHT, false));
  EXPECT_NEAR(input.GetAxis(kHorizontalAxis), -0.5f, 1e-4f);
}

TEST(Input, UnpluggedGamepadStopsSteering) {
  Input input;
  input.HandleEvent(PadAxis(SDL_CONTROLLER_AXIS_TRIGGERRIGHT, 1));
  input.HandleEvent(PadButton(SDL_CONTROLLER_BUTTON_B, true));
  // Starts a new frame so that the press of B is over. A press keeps BackHeld true for its own
  // frame even after a release, which would hide whether the removal let go of the button.
  input.BeginFrame();
  SDL_Event removed{};
  removed.type = SDL_CONTROLLERDEVICEREMOVED;
  // For a removal SDL puts the instance id here, the same id that button and axis events carry, so
  // Input can find the state to drop.
  removed.cdevice.which = kPad;
  input.HandleEvent(removed);
  EXPECT_EQ(input.GetAxis(kHorizontalAxis), 0);
  EXPECT_FALSE(input.BackHeld());
}

// The override replaces the keys rather than being combined with them, and it is clamped: 4 reads
// as 1. The left key stays down throughout, so clearing the override brings back -1. An axis name
// that Input does not know reads 0.
TEST(Input, AxisOverrideWinsUntilCleared) {
  Input input;
  input.HandleEvent(KeyEvent(SDL_SCANCODE_LEFT, true));
  input.SetAxisOverride(kHorizontalAxis, 0.3f);
  EXPECT_FLOAT_EQ(input.GetAxis(kHorizontalAxis), 0.3f);
  input.SetAxisOverride(kHorizontalAxis, 4.0f);
  EXPECT_FLOAT_EQ(input.GetAxis(kHorizontalAxis), 1);
  input.SetAxisOverride(kHorizontalAxis, std::nullopt);
  EXPECT_FLOAT_EQ(input.GetAxis(kHorizontalAxis), -1);
  EXPECT_EQ(input.GetAxis("Vertical"), 0);
}

// The matching press and release of one key or button, so that the same sequence can run for
// different sources.
struct ButtonCase {
  const char* name;
  SDL_Event down, up;
};

class BackKey : public testing::TestWithParam<ButtonCase> {};

// Pressed is true just in the frame of the key-down, while held lasts until the release.
TEST_P(BackKey, IsHeldAcrossFramesAndPressedInTheFirst) {
  Input input;
  input.BeginFrame();
  EXPECT_FALSE(input.BackHeld());
  input.HandleEvent(GetParam().down);
  EXPECT_TRUE(input.BackPressed());
  EXPECT_TRUE(input.BackHeld());
  input.BeginFrame();
  EXPECT_FALSE(input.BackPressed());
  EXPECT_TRUE(input.BackHeld());
  input.HandleEvent(GetParam().up);
  EXPECT_FALSE(input.BackHeld());
  // Down and up inside one frame still counts as a press, and holds the key for that frame.
  input.BeginFrame();
  input.HandleEvent(GetParam().down);
  input.HandleEvent(GetParam().up);
  EXPECT_TRUE(input.BackPressed());
  EXPECT_TRUE(input.BackHeld());
  // The key is already up here, so the hold that the quick tap was granted must end with its frame
  // instead of sticking.
  input.BeginFrame();
  EXPECT_FALSE(input.BackHeld());
  EXPECT_FALSE(input.SubmitPressed());
}

INSTANTIATE_TEST_SUITE_P(Sources, BackKey,
                         testing::Values(ButtonCase{"Escape", KeyEvent(SDL_SCANCODE_ESCAPE, true),
                                                    KeyEvent(SDL_SCANCODE_ESCAPE, false)},
                                         ButtonCase{"AndroidBack", KeyEvent(SDL_SCANCODE_AC_BACK, true),
                                                    KeyEvent(SDL_SCANCODE_AC_BACK, false)},
                                         ButtonCase{"PadB", PadButton(SDL_CONTROLLER_BUTTON_B, true),
                                                    PadButton(SDL_CONTROLLER_BUTTON_B, false)},
                                         ButtonCase{"PadBack", PadButton(SDL_CONTROLLER_BUTTON_BACK, true),
                                                    PadButton(SDL_CONTROLLER_BUTTON_BACK, false)},
                                         ButtonCase{"PadStart", PadButton(SDL_CONTROLLER_BUTTON_START, true),
                                                    PadButton(SDL_CONTROLLER_BUTTON_START, false)}),
                         [](const testing::TestParamInfo<ButtonCase>& i) { return std::string(i.param.name); });

// Escape went down in the earlier frame, so its repeat must not count as a press, though the key
// is still held. Return goes down in this frame, and the repeat that follows must not wipe out
// that press.
TEST(Input, KeyRepeatIsNoNewPress) {
  Input input;
  input.HandleEvent(KeyEvent(SDL_SCANCODE_ESCAPE, true));
  input.BeginFrame();
  input.HandleEvent(KeyEvent(SDL_SCANCODE_ESCAPE, true, true));
  input.HandleEvent(KeyEvent(SDL_SCANCODE_RETURN, true));
  input.HandleEvent(KeyEvent(SDL_SCANCODE_RETURN, true, true));
  EXPECT_FALSE(input.BackPressed());
  EXPECT_TRUE(input.BackHeld());
  EXPECT_TRUE(input.SubmitPressed());
}

// Up and left count as -1, down and right as 1. D steers on the horizontal axis but must not move
// the selection, unlike the right arrow.
TEST(Input, SubmitAndSelectionKeys) {
  struct Case {
    SDL_Event event;
    bool submit;
    int step, sideways;
  };
  const std::vector<Case> cases = {
      {KeyEvent(SDL_SCANCODE_RETURN, true), true, 0, 0},
      {KeyEvent(SDL_SCANCODE_KP_ENTER, true), true, 0, 0},
      {KeyEvent(SDL_SCANCODE_SPACE, true), true, 0, 0},
      {PadButton(SDL_CONTROLLER_BUTTON_A, true), true, 0, 0},
      {PadButton(SDL_CONTROLLER_BUTTON_DPAD_UP, true), false, -1, 0},
      {PadButton(SDL_CONTROLLER_BUTTON_DPAD_DOWN, true), false, 1, 0},
      {PadButton(SDL_CONTROLLER_BUTTON_DPAD_LEFT, true), false, 0, -1},
      {PadButton(SDL_CONTROLLER_BUTTON_DPAD_RIGHT, true), false, 0, 1},
      {KeyEvent(SDL_SCANCODE_UP, true), false, -1, 0},
      {KeyEvent(SDL_SCANCODE_DOWN, true), false, 1, 0},
      {KeyEvent(SDL_SCANCODE_LEFT, true), false, 0, -1},
      {KeyEvent(SDL_SCANCODE_RIGHT, true), false, 0, 1},
      {KeyEvent(SDL_SCANCODE_D, true), false, 0, 0},
      {KeyEvent(SDL_SCANCODE_RIGHT, true, true), false, 0, 0},  // a key repeat moves nothing
  };
  for (size_t i = 0; i < cases.size(); ++i) {
    // A new Input per row keeps a key held in one case from leaking into the next.
    Input input;
    input.BeginFrame();
    input.HandleEvent(cases[i].event);
    EXPECT_EQ(input.SubmitPressed(), cases[i].submit) << "case " << i;
    EXPECT_EQ(input.SelectionStep(), cases[i].step) << "case " << i;
    EXPECT_EQ(input.SelectionSideways(), cases[i].sideways) << "case " << i;
    EXPECT_FALSE(input.BackPressed()) << "case " << i;
    input.BeginFrame();
    EXPECT_FALSE(input.SubmitPressed()) << "case " << i;
    EXPECT_EQ(input.SelectionStep(), 0) << "case " << i;
    EXPECT_EQ(input.SelectionSideways(), 0) << "case " << i;
  }
}

// Three presses down and one up give 3 - 1 = 2, so quick taps between two frames are not lost. The
// releases count for nothing.
TEST(Input, SelectionStepsAddUpWithinAFrame) {
  Input input;
  for (int i = 0; i < 3; ++i) {
    input.HandleEvent(PadButton(SDL_CONTROLLER_BUTTON_DPAD_DOWN, true));
    input.HandleEvent(PadButton(SDL_CONTROLLER_BUTTON_DPAD_DOWN, false));
  }
  input.HandleEvent(KeyEvent(SDL_SCANCODE_UP, true));
  EXPECT_EQ(input.SelectionStep(), 2);
}

TEST(Pointers, MouseClickLivesOneFrameAfterRelease) {
  Input input;
  input.BeginFrame();
  input.HandleEvent(Mouse(SDL_MOUSEBUTTONDOWN, 100, 200));
  ASSERT_EQ(input.Pointers().size(), 1u);
  // Takes a copy, so the checks below look at the pointer as it was in the frame of the press.
  Pointer p = input.Pointers()[0];
  EXPECT_EQ(p.id, PointerList::kMouse);
  EXPECT_EQ(p.position, (Vec2{100, 200}));
  EXPECT_TRUE(p.pressed);
  EXPECT_FALSE(p.released);

  // The pointer stays listed while the button is held, but its pressed flag belongs to the first
  // frame.
  input.BeginFrame();
  input.HandleEvent(Mouse(SDL_MOUSEMOTION, 120, 210));
  ASSERT_EQ(input.Pointers().size(), 1u);
  EXPECT_FALSE(input.Pointers()[0].pressed);
  EXPECT_EQ(input.Pointers()[0].position, (Vec2{120, 210}));

  input.BeginFrame();
  // The pointer remains in the list for the frame of its release, so that game code can still see
  // where the click ended.
  input.HandleEvent(Mouse(SDL_MOUSEBUTTONUP, 130, 215));
  ASSERT_EQ(input.Pointers().size(), 1u);
  EXPECT_TRUE(input.Pointers()[0].released);
  EXPECT_EQ(input.Pointers()[0].position, (Vec2{130, 215}));

  input.BeginFrame();
  EXPECT_TRUE(input.Pointers().empty());
  input.HandleEvent(Mouse(SDL_MOUSEMOTION, 5, 5));  // hovering is no pointer
  EXPECT_TRUE(input.Pointers().empty());
}

// SDL's finger ids can be large, so Input hands out small ones starting at 1. Fractions are scaled
// by the 800 x 400 screen: (0.375, 0.5) becomes (300, 200).
TEST(Pointers, FingersGetSmallIdsInPixels) {
  Input input;
  input.SetScreenSize(800, 400);
  input.BeginFrame();
  input.HandleEvent(Finger(SDL_FINGERDOWN, 1001, 0.25f, 0.5f));
  input.HandleEvent(Finger(SDL_FINGERDOWN, 1002, 0.75f, 0.5f));
  input.HandleEvent(Finger(SDL_FINGERUP, 1001, 0.375f, 0.5f));
  input.HandleEvent(Finger(SDL_FINGERDOWN, 1003, 0.5f, 0.1f));  // id 1 is still listed
  ASSERT_EQ(input.Pointers().size(), 3u);
  EXPECT_EQ(input.Pointers()[0].id, 1);
  EXPECT_EQ(input.Pointers()[0].position, (Vec2{300, 200}));  // where it went up
  EXPECT_TRUE(input.Pointers()[0].pressed && input.Pointers()[0].released);
  EXPECT_EQ(input.Pointers()[1].id, 2);
  EXPECT_EQ(input.Pointers()[1].position, (Vec2{600, 200}));
  EXPECT_EQ(input.Pointers()[2].id, 3);

  // The new frame drops finger 1001, which leaves ids 2 and 3. The next finger gets the lowest
  // free id, 1, but joins the end of the list, so position in the list and id are not the same
  // thing.
  input.BeginFrame();
  input.HandleEvent(Finger(SDL_FINGERMOTION, 1002, 0.5f, 0.25f));
  input.HandleEvent(Finger(SDL_FINGERDOWN, 1004, 0.0f, 0.0f));
  ASSERT_EQ(input.Pointers().size(), 3u);
  EXPECT_EQ(input.Pointers()[0].id, 2);
  EXPECT_EQ(input.Pointers()[0].position, (Vec2{400, 100}));
  EXPECT_EQ(input.Pointers()[2].id, 1);  // freed once finger 1001 left
}

// SDL can report one touch as a mouse event too, and one click as a touch, marked by
// SDL_TOUCH_MOUSEID and SDL_MOUSE_TOUCHID. Counting those copies would double each tap, so four
// down events must leave two pointers.
TEST(Pointers, EmulatedEventsCountOnce) {
  Input input;
  input.HandleEvent(Finger(SDL_FINGERDOWN, 1, 0.5f, 0.5f));
  input.HandleEvent(Mouse(SDL_MOUSEBUTTONDOWN, 10, 10, SDL_TOUCH_MOUSEID));
  input.HandleEvent(Mouse(SDL_MOUSEBUTTONDOWN, 10, 10));
  input.HandleEvent(Finger(SDL_FINGERDOWN, 2, 0.5f, 0.5f, SDL_MOUSE_TOUCHID));
  ASSERT_EQ(input.Pointers().size(), 2u);
  EXPECT_EQ(input.Pointers()[0].id, 1);
  EXPECT_EQ(input.Pointers()[1].id, PointerList::kMouse);
}

// The real release may arrive late or not at all once the window has lost focus, so both pointers
// are released at once. They stay listed for this frame like after a normal release.
TEST(Pointers, LosingFocusReleasesThem) {
  Input input;
  input.HandleEvent(Finger(SDL_FINGERDOWN, 1, 0.5f, 0.5f));
  input.HandleEvent(Mouse(SDL_MOUSEBUTTONDOWN, 10, 10));
  SDL_Event focus{};
  focus.type = SDL_WINDOWEVENT;
  focus.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
  input.BeginFrame();
  input.HandleEvent(focus);
  ASSERT_EQ(input.Pointers().size(), 2u);
  EXPECT_TRUE(input.Pointers()[0].released && input.Pointers()[1].released);
  input.HandleEvent(Finger(SDL_FINGERUP, 1, 0.5f, 0.5f));  // late: changes nothing
  input.BeginFrame();
  EXPECT_TRUE(input.Pointers().empty());
}

// Text events append to one another. Backspace is the exception among keys in that its repeats
// count, so holding it keeps deleting: one press and one repeat make 2.
TEST(Input, TypedTextAndBackspacesLastOneFrame) {
  Input input;
  SDL_Event text{};
  text.type = SDL_TEXTINPUT;
  // SDL delivers text as UTF-8 in a small fixed array inside the event, so the sample must stay
  // short. The first letter takes two bytes, which checks that text passes through whole.
  std::strcpy(text.text.text, "ş1");
  input.HandleEvent(text);
  input.HandleEvent(text);
  input.HandleEvent(KeyEvent(SDL_SCANCODE_BACKSPACE, true));
  input.HandleEvent(KeyEvent(SDL_SCANCODE_BACKSPACE, true, true));
  EXPECT_EQ(input.TypedText(), "ş1ş1");
  EXPECT_EQ(input.Backspaces(), 2);
  input.BeginFrame();
  EXPECT_EQ(input.TypedText(), "");
  EXPECT_EQ(input.Backspaces(), 0);
}

}  // namespace
}  // namespace yokus
