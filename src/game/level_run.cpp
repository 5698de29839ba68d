/*
 * Finds the run by its object's name; null if the object or its LevelRun is missing.
 */
#include "game/level_run.h"

#include "game/object_names.h"
#include "platform/core/engine.h"
#include "platform/core/scene_object.h"

namespace yokus {

LevelRun* FindLevelRun(Engine& engine) {
  if (SceneObject* o = engine.FindIncludingInactive(kYolCiz)) return o->GetComponent<LevelRun>();
  return nullptr;
}

}  // namespace yokus
