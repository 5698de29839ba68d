// The keyboard in a level: the arrow keys are the pedals, and the back key pauses and resumes.
// Keys arrive as the window hands them over, as SDL events, held for frames at a time.
#include <SDL_events.h>
#include <gtest/gtest.h>

#include <cstring>

#include "platform/core/engine.h"
#include "platform/input/input.h"
#include "platform/physics/joints.h"
#include "platform/physics/rigidbody.h"
#include "play/pause.h"
#include "play/yol_ciz.h"
#include "replay/replay_format.h"
#include "support/session_fixture.h"
#include "vehicle/car_controller.h"
#include "vehicle/car_input.h"

namespace yokus {
namespace {

using testing::StartLevel;

// Exact comparison by bit pattern: unlike == on floats, this tells 0.0 from -0.0 and lets a NaN
// match itself. memcpy reads the bytes without breaking the aliasing rules.
uint32_t Bits(float f) {
  uint32_t b;
  std::memcpy(&b, &f, sizeof b);
  return b;
}

// Only the scancode identifies the key; the keycode and modifiers stay zero from the value
// initialisation, so these events suit input that goes by key position.
SDL_Event Key(SDL_Scancode code, bool down, bool repeat = false) {
  SDL_Event e{};
  e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
  e.key.keysym.scancode = code;
  e.key.repeat = repeat ? 1 : 0;
  return e;
}

// Holds `code` for `frames` frames with the system's key repeat, then lets it go.
void PressFor(GameSession& s, SDL_Scancode code, int frames) {
  // One real press, then repeat events on every second frame from the third on: 8 frames give
  // repeats at i = 2, 4 and 6.
  s.input().HandleEvent(Key(code, true));
  for (int i = 0; i < frames; ++i) {
    if (i > 0 && i % 2 == 0) s.input().HandleEvent(Key(code, true, true));
    s.RunFrames(1);
  }
  // The release goes in after the last frame, so no frame has run with the key up when this
  // returns. A caller that wants to see its effect must run at least one more.
  s.input().HandleEvent(Key(code, false));
}

// A name that is not in the scene reads as not shown, the same as an object that is inactive or
// has an inactive parent.
bool Shown(GameSession& s, const char* name) {
  SceneObject* o = s.engine().FindIncludingInactive(name);
  return o && o->activeInHierarchy();
}

CarController& Controller(GameSession& s) { return *PlayerBody(s.engine())->GetComponent<CarController>(); }

// The same level from the same start, pedals held on screen or with keys.
struct Hold {
  // Doubles as the test's name suffix, so it must be unique and hold only letters, digits or
  // underscores, as GoogleTest requires.
  const char* name;
  Pedal pedal;
  std::vector<SDL_Scancode> keys;
};

class KeysAsPedals : public ::testing::TestWithParam<Hold> {};

TEST_P(KeysAsPedals, DriveBitForBitAsTheOnScreenPedals) {
  const Hold& h = GetParam();
  // Two separate sessions are stepped in turn, so each has run the same number of frames whenever
  // they are compared; an extra frame on one side alone would break the bit equality below.
  auto byButton = StartLevel(0, 1);
  auto byKey = StartLevel(0, 1);
  byButton->HoldPedals(h.pedal);
  for (SDL_Scancode k : h.keys) byKey->input().HandleEvent(Key(k, true));
  for (int i = 0; i < 60 * 4; ++i) {
    byButton->RunFrames(1);
    byKey->RunFrames(1);
  }
  EXPECT_EQ(Shown(*byKey, "GazText"), Shown(*byButton, "GazText")) << h.name;
  EXPECT_EQ(Shown(*byKey, "BrakeText"), Shown(*byButton, "BrakeText")) << h.name;
  // Both let go before the comparison, so the second of coasting must match too, not just the four
  // seconds under power.
  byButton->HoldPedals(Pedal::None);
  for (SDL_Scancode k : h.keys) byKey->input().HandleEvent(Key(k, false));
  byButton->RunSeconds(1);
  byKey->RunSeconds(1);
  CarState a = byButton->Car(), b = byKey->Car();
  EXPECT_EQ(Bits(b.x), Bits(a.x)) << h.name << ": " << b.x << " vs " << a.x;
  EXPECT_EQ(Bits(b.y), Bits(a.y)) << h.name;
  // Two cars that both stood still would also agree bit for bit. The distance is absolute because
  // the brake cases drive backwards from the start at 55.5.
  EXPECT_GT(std::abs(b.x - 55.5f), 5) << h.name << ": the car never moved";
  EXPECT_TRUE(Shown(*byKey, "GazText"));
  EXPECT_TRUE(Shown(*byKey, "BrakeText"));
  // Let go, the motors idle as after a finger leaves the pedal.
  EXPECT_TRUE(Controller(*byKey).motorBosta);
}

// The lambda replaces the numeric index, so a failing case ends in /RightArrow or /D rather than
// /0 or /1.
INSTANTIATE_TEST_SUITE_P(Keys, KeysAsPedals,
                         ::testing::Values(Hold{"RightArrow", Pedal::Gas, {SDL_SCANCODE_RIGHT}},
                                           Hold{"D", Pedal::Gas, {SDL_SCANCODE_D}},
                                           Hold{"LeftArrow", Pedal::Brake, {SDL_SCANCODE_LEFT}},
                                           Hold{"A", Pedal::Brake, {SDL_SCANCODE_A}}),
                         [](const auto& i) { return std::string(i.param.name); });

// A plain TEST under the fixture's name does not use the fixture: it runs once, without a
// parameter, while the parameterised runs are listed under Keys/KeysAsPedals.
TEST(KeysAsPedals, HeldKeysHideTheLabelsAtOnceButWaitForTheCar) {
  auto s = StartLevel(0, 1);
  s->input().HandleEvent(Key(SDL_SCANCODE_RIGHT, true));
  s->RunFrames(6);  // 0.1 s: inside the start wait
  EXPECT_FALSE(Shown(*s, "GazText"));
  EXPECT_TRUE(Controller(*s).motorBosta);
  EXPECT_EQ(Controller(*s).HoriTemp, 0);
  // With the six frames before it this makes 0.6 s from the start, which is past the wait; the key
  // has been down all along and needs no second press.
  s->RunSeconds(0.5f);
  EXPECT_FALSE(Controller(*s).motorBosta);
  EXPECT_EQ(Controller(*s).HoriTemp, 1);
  s->input().HandleEvent(Key(SDL_SCANCODE_RIGHT, false));
  s->RunFrames(1);
  EXPECT_TRUE(Shown(*s, "GazText"));
  EXPECT_TRUE(Controller(*s).motorBosta);
  // The axles no longer drive: they only roll against resistance.
  for (auto* j : PlayerBody(s->engine())->GetComponents<WheelJoint2D>()) {
    // Zero motor speed alone could also be a motor braking hard; the low torque limit is what
    // shows the wheels are left to roll.
    EXPECT_EQ(j->motor().motorSpeed, 0);
    EXPECT_LT(j->motor().maxMotorTorque, 100);
  }
}

// The axis carries one pedal: both keys read as the brake, which is what both pedals do.
TEST(KeysAsPedals, BothKeysTogetherReverse) {
  auto s = StartLevel(0, 1);
  // Gets the start wait over and the car settled, so the x taken next is a resting position and
  // the later change comes from the keys.
  s->RunSeconds(1);
  float x = s->Car().x;
  // The gas goes down first and stays down, so -1 below means that the brake overrides a pedal
  // already held. An arrow and a letter are mixed on purpose, one from each key set.
  s->input().HandleEvent(Key(SDL_SCANCODE_RIGHT, true));
  s->input().HandleEvent(Key(SDL_SCANCODE_A, true));
  s->RunSeconds(1.5f);
  EXPECT_EQ(Controller(*s).HoriTemp, -1);
  EXPECT_FALSE(Shown(*s, "BrakeText"));
  EXPECT_LT(s->Car().x, x - 1);
}

TEST(KeysAsPedals, TheGasKeyTurnsTheNoseUpInTheAir) {
  auto s = StartLevel(0, 1);
  s->RunSeconds(1);
  testing::LiftCar(*s, 15);  // well above the road
  // Lets the controller notice that the wheels have left the road before isGrounded is read.
  s->RunFrames(2);
  ASSERT_FALSE(Controller(*s).isGrounded);
  auto* rb = PlayerBody(s->engine())->GetComponent<Rigidbody2D>();
  float before = rb->rotation();
  // 18 frames are 0.3 s, short enough for a car lifted this high. As no frame follows the release,
  // sagadon still shows the state of the last held frame.
  PressFor(*s, SDL_SCANCODE_RIGHT, 18);
  EXPECT_TRUE(Controller(*s).sagadon);
  EXPECT_GT(rb->rotation(), before + 5);
}

// A hand-written replay of five seconds of the keyboard axis alone, as a recording has it.
TEST(KeysAsPedals, AReplayHoldingOnlyTheAxisDrivesTheCar) {
  auto s = StartLevel(0, 1);
  // One frame is enough to get a recording of this level to build on; its steps are then replaced
  // by one axis step and 300 frames, 300 / 60 = 5 s.
  s->RunFrames(1);
  Replay run = *s->LastRun();
  run.steps = {AxisStep(1), FramesStep(GameSession::kFrameSeconds, 300)};
  // The recorded result belongs to the one-frame run and would not fit the new steps.
  run.result.reset();
  GameSession fresh(testing::HeadlessConfig());
  // The replay goes through its text form and back, so a step that the format loses or rounds
  // would show up here as well.
  fresh.Watch(ParseReplay(FormatReplay(run)).replay);
  // The guard ends the loop if the replay never finishes; 1000 frames leave ample room for the 300
  // recorded.
  for (int guard = 0; fresh.Watching() && guard < 1000; ++guard) fresh.Frame(GameSession::kFrameSeconds);
  EXPECT_EQ(fresh.watchError(), "");
  EXPECT_GT(fresh.Car().x, 55.5f + 100);
  EXPECT_EQ(fresh.Car().state, "running");
}

TEST(KeysAsPedals, ARunDrivenWithKeysReplaysBitForBit) {
  auto s = StartLevel(0, 1);
  PressFor(*s, SDL_SCANCODE_RIGHT, 150);
  // Frames with no key down lie between and after the presses (150 + 20 + 90 + 30 = 290), so the
  // replay must get the releases right as well as the presses.
  s->RunFrames(20);
  PressFor(*s, SDL_SCANCODE_LEFT, 90);
  s->RunFrames(30);
  CarState end = s->Car();
  Replay run = *s->LastRun();
  GameSession fresh(testing::HeadlessConfig());
  fresh.Watch(ParseReplay(FormatReplay(run)).replay);
  for (int guard = 0; fresh.Watching() && guard < 1000; ++guard) fresh.Frame(GameSession::kFrameSeconds);
  EXPECT_EQ(fresh.watchError(), "");
  EXPECT_EQ(Bits(fresh.Car().x), Bits(end.x)) << fresh.Car().x << " vs " << end.x;
  EXPECT_EQ(Bits(fresh.Car().y), Bits(end.y));
}

Pause& PauseMenu(GameSession& s) { return *s.engine().FindIncludingInactive("Canvas")->GetComponent<Pause>(); }

// Each press is held for eight frames with repeats, so a menu that answered to repeats would
// toggle more than once. The second that follows lets the opening wait pass before timeScale is
// read.
TEST(BackKey, OnePressPausesTheLevelAndTheNextResumesIt) {
  auto s = StartLevel(0, 1);
  s->RunSeconds(1);
  PressFor(*s, SDL_SCANCODE_ESCAPE, 8);
  s->RunSeconds(1);
  EXPECT_EQ(s->engine().activeSceneName(), "Level0");
  EXPECT_TRUE(PauseMenu(*s).IsOpen());
  EXPECT_EQ(s->engine().time().timeScale, 0);
  PressFor(*s, SDL_SCANCODE_ESCAPE, 8);
  s->RunFrames(2);
  EXPECT_EQ(s->engine().activeSceneName(), "Level0");
  EXPECT_FALSE(PauseMenu(*s).IsOpen());
  EXPECT_EQ(s->engine().time().timeScale, 1);
  // The game goes on: the gas key drives again.
  float x = s->Car().x;
  PressFor(*s, SDL_SCANCODE_RIGHT, 120);
  EXPECT_GT(s->Car().x, x + 5);
}

TEST(BackKey, ATapShorterThanAFrameStillPauses) {
  auto s = StartLevel(0, 1);
  s->RunSeconds(1);
  // Press and release both go in before the frame runs, so no frame finds the key down. The pause
  // can only come from the press itself being remembered.
  s->input().BeginFrame();
  s->input().HandleEvent(Key(SDL_SCANCODE_ESCAPE, true));
  s->input().HandleEvent(Key(SDL_SCANCODE_ESCAPE, false));
  s->Frame(GameSession::kFrameSeconds);
  s->RunFrames(2);
  EXPECT_TRUE(PauseMenu(*s).IsOpen());
}

TEST(BackKey, HeldDownItDoesNotRepeat) {
  auto s = StartLevel(0, 1);
  s->RunSeconds(1);
  // 180 frames bring 89 repeat events after the real press; if they counted, the menu would open
  // and close over and over.
  PressFor(*s, SDL_SCANCODE_ESCAPE, 180);
  s->RunFrames(2);
  EXPECT_EQ(s->engine().activeSceneName(), "Level0");
  EXPECT_TRUE(PauseMenu(*s).IsOpen());
}

TEST(BackKey, TheGamepadStartButtonPausesToo) {
  auto s = StartLevel(0, 1);
  s->RunSeconds(1);
  SDL_Event e{};
  e.type = SDL_CONTROLLERBUTTONDOWN;
  e.cbutton.button = SDL_CONTROLLER_BUTTON_START;
  s->input().HandleEvent(e);
  s->RunFrames(8);
  // The same event is reused: the button stays set and only the type changes, which makes it the
  // release of that button.
  e.type = SDL_CONTROLLERBUTTONUP;
  s->input().HandleEvent(e);
  s->RunFrames(1);
  EXPECT_TRUE(PauseMenu(*s).IsOpen());
}

TEST(BackKey, LeavesALevelEndPanelAlone) {
  auto s = StartLevel(0, 1);
  s->RunSeconds(1);
  // Calls the failure directly instead of driving into one; the second after it gives the panel
  // time to come up before the key is pressed.
  FindYolCiz(s->engine())->levelfailedgetir();
  s->RunSeconds(1);
  PressFor(*s, SDL_SCANCODE_ESCAPE, 8);
  s->RunFrames(30);
  EXPECT_FALSE(PauseMenu(*s).IsOpen());
  EXPECT_EQ(s->engine().activeSceneName(), "Level0");
}

}  // namespace
}  // namespace yokus
