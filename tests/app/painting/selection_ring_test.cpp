// The selected button's ring as the player sees it, painted by the real renderer offscreen.
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <filesystem>

#include "platform/paint/scene_painter.h"
#include "platform/render/renderer.h"
#include "support/keyboard_fixture.h"

namespace yokus {
namespace {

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
