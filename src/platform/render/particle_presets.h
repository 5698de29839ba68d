#pragma once
// The game's particle effects, tuned for its world scale (the car is a few units long, seen
// from 20 units away).
#include "platform/render/particles.h"

namespace yokus {

ParticleConfig SkidSpray();          // dust behind a spinning or locked wheel
ParticleConfig SnowSpray();          // the same in the snowy cargo world
ParticleConfig BurstEffect();        // a short burst where something breaks or is hit
ParticleConfig DizzyStars();         // stars circling the driver's head after a knock
ParticleConfig FinishCelebration();  // confetti over the finish

}  // namespace yokus
