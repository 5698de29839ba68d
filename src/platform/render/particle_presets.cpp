#include "platform/render/particle_presets.h"

namespace yokus {

ParticleConfig SkidSpray() {
  ParticleConfig c;
  c.duration = 0.25f;
  c.rate = 40;
  c.burst = 4;
  c.lifetimeMin = 0.3f, c.lifetimeMax = 0.6f;
  c.speedMin = 2, c.speedMax = 5;
  c.directionDegrees = 120;  // up and back from the direction of travel
  c.spreadDegrees = 40;
  c.gravity = {0, -9.81f};
  c.startSize = 0.35f, c.endSize = 0.1f;
  c.startColor = {0.55f, 0.45f, 0.33f, 0.9f};
  c.endColor = {0.55f, 0.45f, 0.33f, 0};
  return c;
}

ParticleConfig SnowSpray() {
  ParticleConfig c = SkidSpray();
  c.lifetimeMin = 0.5f, c.lifetimeMax = 0.9f;
  c.speedMin = 1.5f, c.speedMax = 4;
  c.spreadDegrees = 60;
  c.gravity = {0, -4};  // flakes drift down more slowly than dirt
  c.startSize = 0.3f, c.endSize = 0.15f;
  c.startColor = {1, 1, 1, 1};
  c.endColor = {0.9f, 0.95f, 1, 0};
  return c;
}

ParticleConfig BurstEffect() {
  ParticleConfig c;
  c.duration = 0.1f;
  c.rate = 0;
  c.burst = 24;
  c.lifetimeMin = 0.4f, c.lifetimeMax = 0.8f;
  c.speedMin = 3, c.speedMax = 8;
  c.spreadDegrees = 360;
  c.gravity = {0, -6};
  c.startSize = 0.5f, c.endSize = 0.1f;
  c.startColor = {1, 0.85f, 0.3f, 1};
  c.endColor = {1, 0.4f, 0.1f, 0};
  c.spinMin = -180, c.spinMax = 180;
  return c;
}

ParticleConfig DizzyStars() {
  ParticleConfig c;
  c.duration = 3;  // as long as the dizzy routine shows them
  c.rate = 5;
  c.burst = 3;
  c.lifetimeMin = 0.8f, c.lifetimeMax = 1.0f;
  c.speedMin = 0, c.speedMax = 0;
  c.gravity = {0, 0};
  c.spawnRadius = 0.6f;
  c.followsEmitter = true;
  c.orbitDegreesPerSecond = 240;
  c.startSize = 0.35f, c.endSize = 0.25f;
  c.startColor = {1, 0.95f, 0.3f, 1};
  c.endColor = {1, 0.95f, 0.3f, 0};
  c.spinMin = 90, c.spinMax = 180;
  return c;
}

ParticleConfig FinishCelebration() {
  ParticleConfig c;
  c.duration = 2;
  c.rate = 60;
  c.burst = 40;
  c.maxParticles = 300;
  c.lifetimeMin = 2, c.lifetimeMax = 3;
  c.speedMin = 6, c.speedMax = 12;
  c.spreadDegrees = 70;
  c.gravity = {0, -6};
  c.startSize = 0.3f, c.endSize = 0.3f;
  c.startColor = {1, 1, 1, 1};
  c.endColor = {1, 1, 1, 0};
  c.palette = {{0.95f, 0.25f, 0.25f, 1}, {0.25f, 0.6f, 0.95f, 1}, {0.3f, 0.85f, 0.35f, 1},
               {0.98f, 0.85f, 0.2f, 1}, {0.8f, 0.35f, 0.9f, 1}};
  c.spinMin = -360, c.spinMax = 360;
  return c;
}

}  // namespace yokus
