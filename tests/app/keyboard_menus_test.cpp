// The menus and panels worked with keys alone, as the window hands them over: from the main
// menu to a level, then its pause menu, each press a key going down and up on its own frame.
#include <gtest/gtest.h>

#include <SDL_events.h>

#include <SDL_image.h>

#include <filesystem>

#include "app/lib/scene_painter.h"
#include "app/lib/ui_router.h"
#include "platform/render/renderer.h"
#include "app/session_fixture.h"
#include "platform/core/engine.h"
#include "platform/input/input.h"

namespace yokus {
namespace {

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
  for (SDL_Scancode key : {SDL_SCANCODE_UP, SDL_SCANCODE_UP, SDL_SCANCODE_RIGHT, SDL_SCANCODE_RIGHT, SDL_SCANCODE_DOWN}) {
    Press(key);
    std::string name = Selected();
    EXPECT_TRUE(name == "KapatButton" || name == "ResumeButton" || name == "RetryButton") << name;
  }
}

// The ring of the selected button is painted: a frame of the main menu with Play selected
// differs from one without just round the button, in the ring's yellow.
TEST_F(KeyboardMenus, TheSelectedButtonIsRingedOnTheScreen) {
  Renderer::Config config;
  config.offscreen = true;
  config.font = s->engine().resources().FontFile();
  std::string error;
  auto renderer = Renderer::Create(config, &error);
  ASSERT_TRUE(renderer) << error;
  ScenePainter painter(*renderer, s->engine());
  painter.ShowSelection([this] { return router.ui().selected(); });
  s->LoadScene("ilkmenu");
  Wait(0.5f);
  auto shot = [&](const char* name) {
    painter.Paint();
    std::filesystem::path file = std::filesystem::path(::testing::TempDir()) / name;
    EXPECT_TRUE(renderer->SavePng(file));
    return file;
  };
  std::filesystem::path plain = shot("menu_plain.png");
  Press(SDL_SCANCODE_DOWN);
  ASSERT_EQ(Selected(), "PlayButton");
  std::filesystem::path ringed = shot("menu_ringed.png");
  SDL_Surface* a = IMG_Load(plain.c_str());
  SDL_Surface* b = IMG_Load(ringed.c_str());
  ASSERT_TRUE(a && b);
  SDL_Surface* pa = SDL_ConvertSurfaceFormat(a, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_Surface* pb = SDL_ConvertSurfaceFormat(b, SDL_PIXELFORMAT_RGBA32, 0);
  PixelBox play = s->engine().Find("PlayButton")->GetComponent<UiRect>()->ScreenBox();
  int ringYellow = 0, changedFarAway = 0;
  for (int y = 0; y < pa->h; ++y)
    for (int x = 0; x < pa->w; ++x) {
      auto* ca = static_cast<uint8_t*>(pa->pixels) + y * pa->pitch + 4 * x;
      auto* cb = static_cast<uint8_t*>(pb->pixels) + y * pb->pitch + 4 * x;
      bool changed = std::abs(ca[0] - cb[0]) + std::abs(ca[1] - cb[1]) + std::abs(ca[2] - cb[2]) > 60;
      bool nearPlay = x > play.x - 30 && x < play.x + play.w + 30 && y > play.y - 30 && y < play.y + play.h + 30;
      bool yellow = cb[0] > 200 && cb[1] > 200 && cb[2] < 160;
      if (changed && nearPlay && yellow) ++ringYellow;
      if (changed && !nearPlay) ++changedFarAway;
    }
  for (SDL_Surface* surface : {a, b, pa, pb}) SDL_FreeSurface(surface);
  EXPECT_GT(ringYellow, 400) << "no ring round the selected button";
  EXPECT_LT(changedFarAway, 2000) << "the ring is drawn away from the button";
}

}  // namespace
}  // namespace yokus
