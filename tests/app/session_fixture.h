#pragma once
// A headless game on an empty store, with the generated assets of the build.
#include <memory>

#include "app/lib/game_session.h"

namespace yokus::testing {

inline SessionConfig HeadlessConfig() {
  SessionConfig c;
  c.headless = true;
  c.assetDir = std::string(YOKUS_BINARY_DIR) + "/assets";
  return c;
}

inline std::unique_ptr<GameSession> StartLevel(int world, int level) {
  auto s = std::make_unique<GameSession>(HeadlessConfig());
  s->OpenLevel(world, level);
  return s;
}

}  // namespace yokus::testing
