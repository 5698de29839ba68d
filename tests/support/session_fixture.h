#pragma once
// A headless game on an empty store, with the generated assets of the build.
#include <memory>

#include "platform/core/scene_object.h"
#include "session/game_session.h"
#include "vehicle/car_controller.h"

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

// Lifts the whole car `height` above where it stands.
inline void LiftCar(GameSession& s, float height) {
  for (SceneObject* part : PlayerBody(s.engine())->parent()->children()) {
    Vec3 p = part->position();
    part->set_position({p.x, p.y + height, p.z});
  }
}

}  // namespace yokus::testing
