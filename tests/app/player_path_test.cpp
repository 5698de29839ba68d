// A new player's whole way through the game, pressing what a player presses.
#include <gtest/gtest.h>

#include "app/lib/press_list.h"
#include "platform/physics/rigidbody.h"
#include "platform/store/store.h"
#include "platform/ui/ui.h"
#include "support/session_fixture.h"
#include "vehicle/car_controller.h"

namespace yokus {
namespace {

// An empty string from RunPresses means every press worked; otherwise it holds the error, which
// the failed comparison prints.
void Press(GameSession& s, const char* list) {
  PressList p = ParsePressList(list);
  ASSERT_TRUE(p.error.empty()) << p.error;
  ASSERT_EQ(RunPresses(s, p), "") << list;
}

std::string Caption(GameSession& s) {
  SceneObject* o = s.engine().Find("LevelTXT");
  // With no caption in the scene this gives an empty string. Taking its first three characters is
  // still valid, so the caller's comparison fails without an exception.
  return o ? o->GetComponent<UiText>()->text : "";
}

TEST(PlayerPath, MenuToTheFirstWinToTheNextLevelAndBack) {
  GameSession s(testing::HeadlessConfig());
  s.LoadScene("ilkmenu");
  s.RunFrames(2);
  Press(s, "PlayButton, Dunya1, 0|1");
  for (int i = 0; i < 120 && s.engine().activeSceneName() != "Level0"; ++i) s.RunFrames(1);
  ASSERT_EQ(s.engine().activeSceneName(), "Level0");
  EXPECT_EQ(Caption(s).substr(0, 3), "1. ");
  // Drive most of the way, then set the car down in the parking area (parking itself is the
  // autopilot's test) and let the count-down run out.
  float parkX = s.engine().FindIncludingInactive("ParkingArea")->position().x;
  s.HoldPedals(Pedal::Gas);
  // At most 1200 frames of driving, ending once the car is within 60 units of the parking area.
  // The check after it allows 61, one unit of slack, and fails if the car got stuck on the way.
  for (int i = 0; i < 60 * 20 && PlayerBody(s.engine())->position().x < parkX - 60; ++i) s.RunFrames(1);
  s.HoldPedals(Pedal::None);
  EXPECT_GT(PlayerBody(s.engine())->position().x, parkX - 61);
  SceneObject* car = PlayerBody(s.engine())->parent();
  float dx = parkX - PlayerBody(s.engine())->position().x;
  // Each part moves by the same amount, so the parts keep their places relative to one another.
  // Speed and spin are cleared so that the car does not roll out of the parking area again.
  for (SceneObject* part : car->children()) {
    Vec3 p = part->position();
    part->set_position({p.x + dx, p.y + 0.5f, p.z});
    if (auto* rb = part->GetComponent<Rigidbody2D>()) {
      rb->set_velocity({0, 0});
      rb->set_angularVelocity(0);
    }
  }
  s.RunSeconds(5);
  ASSERT_EQ(s.Car().state, "won");
  s.RunSeconds(1);  // the win panel opens and the progress is written
  // Winning level 1 raises the stored number to 2. The default of 1, returned when nothing was
  // written, would fail here.
  EXPECT_EQ(s.store().GetInt("HangiLeveldeyizDunya1", 1), 2);
  Press(s, "SButton");
  s.RunFrames(2);
  EXPECT_EQ(Caption(s).substr(0, 3), "2. ");
  Press(s, "PauseButton, KapatButton");
  s.RunFrames(2);
  EXPECT_EQ(s.engine().activeSceneName(), "DunyaSec");
  Press(s, "GeriButton");
  s.RunFrames(2);
  EXPECT_EQ(s.engine().activeSceneName(), "ilkmenu");
}

TEST(PressList, ParsesNamesAndRefusesEmptyEntries) {
  EXPECT_EQ(ParsePressList("Dunya1, 0|1").names, (std::vector<std::string>{"Dunya1", "0|1"}));
  EXPECT_EQ(ParsePressList("  PlayButton ").names, (std::vector<std::string>{"PlayButton"}));
  // Entries are counted from one, so the gap between the two commas is entry 2. An empty list is
  // refused as well.
  EXPECT_NE(ParsePressList("Dunya1,,0|1").error.find("entry 2"), std::string::npos);
  EXPECT_FALSE(ParsePressList("").error.empty());
}

TEST(PressList, AButtonThatNeverShowsIsAnError) {
  GameSession s(testing::HeadlessConfig());
  s.LoadScene("ilkmenu");
  s.RunFrames(1);
  // The error must name both the button and the scene that was open, so that a mistyped list can
  // be corrected from the message alone.
  std::string error = RunPresses(s, ParsePressList("Nope"), 0.5f);
  EXPECT_NE(error.find("\"Nope\""), std::string::npos);
  EXPECT_NE(error.find("ilkmenu"), std::string::npos);
}

}  // namespace
}  // namespace yokus
