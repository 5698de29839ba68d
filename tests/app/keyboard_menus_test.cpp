// The menus and panels worked with keys alone, as the window hands them over: from the main
// menu to a level, then its pause menu, each press a key going down and up on its own frame.
#include <gtest/gtest.h>

#include "support/keyboard_fixture.h"

namespace yokus {
namespace {

TEST_F(KeyboardMenus, FromTheMainMenuToALevelAndItsPauseMenu) {
  s->LoadScene("ilkmenu");
  Wait(0.5f);
  EXPECT_EQ(Selected(), "(none)") << "nothing is ringed before a key is used";
  Press(SDL_SCANCODE_DOWN);
  EXPECT_EQ(Selected(), "PlayButton");
  Press(SDL_SCANCODE_DOWN);
  EXPECT_NE(Selected(), "PlayButton") << "down goes to the row of buttons below";
  Press(SDL_SCANCODE_UP);
  EXPECT_EQ(Selected(), "PlayButton");
  Press(SDL_SCANCODE_RETURN);
  Wait(0.5f);
  ASSERT_EQ(s->engine().activeSceneName(), "DunyaSec");
  EXPECT_EQ(Selected(), "Dunya1") << "the new screen starts on its first world";
  Press(SDL_SCANCODE_RIGHT);
  EXPECT_EQ(Selected(), "Dunya2");
  Press(SDL_SCANCODE_LEFT);
  Press(SDL_SCANCODE_RETURN);
  Wait(0.5f);
  ASSERT_TRUE(Shown("Leveller"));
  EXPECT_EQ(Selected(), "0|1");
  Press(SDL_SCANCODE_KP_ENTER);
  Wait(2);
  ASSERT_EQ(s->engine().activeSceneName(), "Level0");

  // Driving: the arrows hold the pedals and ring nothing.
  Press(SDL_SCANCODE_RIGHT);
  EXPECT_EQ(Selected(), "(none)");
  Press(SDL_SCANCODE_ESCAPE);
  Wait(0.5f);
  ASSERT_TRUE(Shown("PauseMenu"));
  EXPECT_EQ(Selected(), "ResumeButton") << "the pause menu starts on resume";
  Press(SDL_SCANCODE_RIGHT);
  EXPECT_EQ(Selected(), "RetryButton");
  Press(SDL_SCANCODE_LEFT);
  Press(SDL_SCANCODE_LEFT);
  EXPECT_EQ(Selected(), "KapatButton");
  Press(SDL_SCANCODE_RIGHT);
  Press(SDL_SCANCODE_SPACE);
  Wait(0.2f);
  EXPECT_FALSE(Shown("PauseMenu"));
  EXPECT_EQ(s->engine().time().timeScale, 1);
}

TEST_F(KeyboardMenus, APointerPressEndsTheSelection) {
  s->LoadScene("ilkmenu");
  Wait(0.2f);
  Press(SDL_SCANCODE_DOWN);
  ASSERT_EQ(Selected(), "PlayButton");
  router.ui().PointerDown(1, 2, 2);
  router.ui().PointerUp(1, 2, 2);
  EXPECT_EQ(Selected(), "(none)");
}

TEST_F(KeyboardMenus, ThePanelsButtonsAloneAreReachableWhileItIsOpen) {
  s->OpenLevel(0, 1);
  Wait(0.5f);
  Press(SDL_SCANCODE_ESCAPE);
  Wait(0.5f);
  ASSERT_TRUE(Shown("PauseMenu"));
  for (SDL_Scancode key :
       {SDL_SCANCODE_UP, SDL_SCANCODE_UP, SDL_SCANCODE_RIGHT, SDL_SCANCODE_RIGHT, SDL_SCANCODE_DOWN}) {
    Press(key);
    std::string name = Selected();
    EXPECT_TRUE(name == "KapatButton" || name == "ResumeButton" || name == "RetryButton") << name;
  }
}

}  // namespace
}  // namespace yokus
