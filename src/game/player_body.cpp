/*
 * Finds the car by name and tag together, anew on each call.
 */
#include "game/player_body.h"

#include "game/object_names.h"
#include "platform/core/engine.h"

namespace yokus {

SceneObject* PlayerBody(Engine& engine) { return engine.FindTagged(kBody, kPlayerTag); }

}  // namespace yokus
