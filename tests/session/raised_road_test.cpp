// World 2 played headless: shape the ramp with its buttons, drive, push the parked car off.
#include <gtest/gtest.h>

#include "platform/physics/colliders.h"
#include "platform/ui/ui.h"
#include "play/yol_ciz.h"
#include "support/session_fixture.h"

namespace yokus {
namespace {

using testing::StartLevel;

// Shapes the ramp and drives the car as a player would, by clicking buttons and holding pedals in
// a running session. Press sends its clicks first and then runs one frame, so the checks see the
// ramp after the last click. RampTop measures the result on the collision line, and Drive works
// the pedals frame by frame until a condition holds. Shaping has to come first: once
// YolCizimBitirButon is clicked, the pedals take over from the shaping buttons.
void Press(GameSession& s, const char* button, int times) {
  for (int i = 0; i < times; ++i) ASSERT_TRUE(ClickButton(s.engine(), button)) << button;
  s.RunFrames(1);
}

// The highest point of the ramp's collision line.
float RampTop(Engine& e) {
  SceneObject* block = e.Find("AnaParca1");
  EXPECT_TRUE(block);
  // Far lower than the road, so the first point replaces it; it is also the answer when the block
  // is missing.
  float top = -1e9f;
  if (!block) return top;
  for (SceneObject* piece : block->children())
    if (auto* edge = piece->GetComponent<EdgeCollider2D>())
      for (Vec2 p : edge->points()) top = std::max(top, piece->TransformPoint(p).y);
  return top;
}

TEST(RaisedRoadTest, TheButtonsRebuildOneRampAtTheNewHeight) {
  // Raising lowers the number: one press up gives 300, one down 320. After 27 presses the height
  // is at an end, 40 or 1020, and three more must not pass it.
  const struct {
    const char* button;
    int presses;
    float height;
  } cases[] = {
      {"YolYukseltButon", 1, 300}, {"YolAlcaltButon", 1, 320},   {"YolYukseltButon", 27, 40},
      {"YolYukseltButon", 30, 40}, {"YolAlcaltButon", 27, 1020}, {"YolAlcaltButon", 30, 1020},
  };
  for (const auto& c : cases) {
    auto s = StartLevel(2, 1);
    s->RunFrames(10);
    Press(*s, c.button, c.presses);
    EXPECT_EQ(FindYolCiz(s->engine())->slopeHeight(), c.height) << c.button << " x" << c.presses;
    // Rebuilding has to replace the block; thirty presses must not leave thirty ramps.
    EXPECT_EQ(s->engine().FindAllNamed("AnaParca1", true).size(), 1u) << c.button << " x" << c.presses;
    EXPECT_FALSE(s->engine().FindIncludingInactive("Anaparcasil")) << c.button << " x" << c.presses;
    EXPECT_EQ(FindYolCiz(s->engine())->roadBlocks(), 2);
  }
}

TEST(RaisedRoadTest, ALowerSlopeHeightMakesTheRampRiseHigher) {
  auto s = StartLevel(2, 1);
  s->RunFrames(10);
  float first = RampTop(s->engine());
  Press(*s, "YolYukseltButon", 10);
  float steeper = RampTop(s->engine());
  // Counted from the raised ramp: 25 presses undo the ten and go on below the first shape.
  Press(*s, "YolAlcaltButon", 25);
  float flatter = RampTop(s->engine());
  EXPECT_GT(steeper, first + 1);
  EXPECT_LT(flatter, first - 1);
  // Pressing at the end (1020) still rebuilds, to the same shape.
  Press(*s, "YolAlcaltButon", 30);
  float again = RampTop(s->engine());
  Press(*s, "YolAlcaltButon", 1);
  EXPECT_EQ(RampTop(s->engine()), again);
  EXPECT_EQ(s->engine().FindAllNamed("AnaParca1", true).size(), 1u);
}

TEST(RaisedRoadTest, ShapingHandsOverToThePedals) {
  auto s = StartLevel(2, 1);
  s->RunFrames(10);
  YolCiz* y = FindYolCiz(s->engine());
  EXPECT_TRUE(y->sceneObjects().yolcizbuton->activeSelf());
  EXPECT_FALSE(y->sceneObjects().gazfiren->activeSelf());
  EXPECT_FALSE(PressButton(s->engine(), "GasButton"));
  Press(*s, "YolCizimBitirButon", 1);
  EXPECT_FALSE(y->sceneObjects().yolcizbuton->activeSelf());
  EXPECT_TRUE(y->sceneObjects().gazfiren->activeSelf());
  EXPECT_FALSE(ClickButton(s->engine(), "YolYukseltButon"));
  float slope = y->slopeHeight();
  s->HoldPedals(Pedal::Gas);
  s->RunSeconds(1);
  EXPECT_GT(s->Car().speed, 5);
  EXPECT_EQ(y->slopeHeight(), slope);
}

// Holds about `speed` up to `brakeAt`, then brakes to a stop.
void Drive(GameSession& s, float speed, float brakeAt, float seconds, const std::function<bool()>& done) {
  Pedal held = Pedal::None;
  auto hold = [&](Pedal p) {
    if (p != held) s.HoldPedals(held = p);
  };
  // Braking never turns back into gas, even if the car rolls back behind brakeAt.
  bool braking = false;
  for (int f = 0; f < static_cast<int>(seconds * 60) && !done(); ++f) {
    CarState c = s.Car();
    if (!braking) {
      hold(c.speed < speed ? Pedal::Gas : Pedal::None);
      braking = c.x > brakeAt;
    } else {
      // Held at a standstill the brake would reverse the car, so it is let go at 0.5.
      hold(c.speed > 0.5f ? Pedal::Brake : Pedal::None);
    }
    s.RunFrames(1);
  }
}

TEST(RaisedRoadTest, AFlatterRampJumpsTheGapAndThePushedCarWinsFourSecondsAfterItFell) {
  auto s = StartLevel(2, 2);
  s->RunSeconds(0.5f);
  Press(*s, "YolAlcaltButon", 6);
  ASSERT_EQ(FindYolCiz(s->engine())->slopeHeight(), 390);
  Press(*s, "YolCizimBitirButon", 1);
  SceneObject* parked = s->engine().Find("_Dunya3Gecici");
  ASSERT_TRUE(parked);
  ASSERT_EQ(parked->children().size(), 1u);
  int frames = 0;
  // The condition counts its own calls, one before each frame; the limit of 20 s allows 1200
  // frames.
  Drive(*s, 35, 185, 20, [&] {
    ++frames;
    return parked->children().empty();
  });
  ASSERT_TRUE(parked->children().empty()) << "the parked car is still on the road";
  int fellAt = frames;
  EXPECT_GT(s->Car().x, 150);  // the car made the jump
  EXPECT_EQ(s->Car().state, "running");
  for (int f = 0; f < 6 * 60 && s->Car().state == "running"; ++f, ++frames) s->RunFrames(1);
  EXPECT_EQ(s->Car().state, "won");
  // Both counts include the same one extra check, so their difference is in frames: 240 for four
  // seconds, give or take 3.
  EXPECT_NEAR(frames - fellAt, 4 * 60, 3);
}

}  // namespace
}  // namespace yokus
