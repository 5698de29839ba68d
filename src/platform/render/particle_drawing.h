#pragma once
// Submits a particle system's particles as sprites.
#include "platform/render/particles.h"
#include "platform/render/renderer.h"

namespace yokus {

// Square sprites of the particle's size; texture 0 gives plain coloured squares.
void DrawParticles(Renderer& renderer, const ParticleSystem& system, TextureId texture, int sortingOrder);

}  // namespace yokus
