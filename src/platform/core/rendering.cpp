/*
 * Adds frame time to a playing effect until its duration, then rewinds or stops it.
 */
#include "platform/core/rendering.h"

#include "platform/core/engine.h"

namespace yokus {

void ParticleEffect::Update() {
  if (!playing) return;
  elapsed += engine().time().deltaTime;
  if (elapsed >= duration) {
    if (loop) elapsed = 0;
    else playing = false;
  }
}

}  // namespace yokus
