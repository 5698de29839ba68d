// A screenshot of a level as the player sees it, painted by the real renderer offscreen.
#include "session/screenshot.h"

#include <SDL_image.h>
#include <gtest/gtest.h>

#include <filesystem>

#include "platform/render/renderer.h"
#include "support/session_fixture.h"

namespace yokus {
namespace {

// The picture holds the whole frame, meshes included (the sky, the hills and the road are
// meshes, the car and the HUD sprites): the lower half of world 0 level 1 is road and ground,
// not the clear colour behind everything.
TEST(Screenshot, ALevelsPictureShowsItsSkyAndRoad) {
  auto s = testing::StartLevel(0, 1);
  Renderer::Config config;
  config.offscreen = true;
  config.font = s->engine().resources().FontFile();
  std::string error;
  auto renderer = Renderer::Create(config, &error);
  ASSERT_TRUE(renderer) << error;
  std::filesystem::path file = std::filesystem::path(::testing::TempDir()) / "level_shot.png";
  ASSERT_TRUE(RunScreenshot(*s, *renderer, 30, file.string()));
  SDL_Surface* loaded = IMG_Load(file.c_str());
  ASSERT_TRUE(loaded);
  SDL_Surface* shot = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
  int clear = 0, counted = 0;
  for (int y = shot->h / 2; y < shot->h; ++y)
    for (int x = 0; x < shot->w; ++x, ++counted) {
      auto* c = static_cast<uint8_t*>(shot->pixels) + y * shot->pitch + 4 * x;
      if (std::abs(c[0] - 140) + std::abs(c[1] - 199) + std::abs(c[2] - 242) < 12) ++clear;
    }
  SDL_FreeSurface(shot);
  SDL_FreeSurface(loaded);
  EXPECT_LT(clear, counted / 10) << "the lower half is mostly the clear colour: no road painted";
}

}  // namespace
}  // namespace yokus
