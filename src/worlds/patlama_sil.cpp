/*
 * Destroys its object once its ParticleEffect stops playing, or at once if it has none.
 */
#include "worlds/patlama_sil.h"

#include "platform/core/engine.h"
#include "platform/core/rendering.h"

namespace yokus {

void PatlamaSil::Update() {
  auto* fx = gameObject().GetComponent<ParticleEffect>();
  if (!fx || !fx->isPlaying()) engine().Destroy(&gameObject());
}

}  // namespace yokus
