/*
 * Asks the system for each particle's present look and submits it to the renderer as one sprite,
 * in the system's order.
 */
#include "platform/render/particle_drawing.h"

namespace yokus {

void DrawParticles(Renderer& renderer, const ParticleSystem& system, TextureId texture, int sortingOrder) {
  for (const Particle& p : system.particles()) {
    ParticleLook look = system.Look(p);
    renderer.DrawSprite(texture, look.position, look.rotationDegrees, {1, 1}, {look.size, look.size}, look.color,
                        sortingOrder);
  }
}

}  // namespace yokus
