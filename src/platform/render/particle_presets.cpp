#include "platform/render/particle_presets.h"

namespace yokus {

ParticleConfig SkidSpray() {
  // One puff per physics step while a wheel slips: thrown back low along the ground, it
  // slows in the air, swells and fades, so a spinning wheel leaves a cloud of dust behind it.
  ParticleConfig c;
  c.duration = 0.02f;
  c.rate = 0;
  c.burst = 1;
  c.lifetimeMin = 0.6f, c.lifetimeMax = 1.1f;
  c.speedMin = 3, c.speedMax = 8;
  c.directionDegrees = 165;  // backwards and a little up, for a car facing +x
  c.spreadDegrees = 24;
  c.drag = 2.5f;
  c.gravity = {0, 0.8f};  // warm dust rises a little as it spreads
  c.spawnRadius = 0.15f;
  c.startSize = 0.6f, c.endSize = 3.4f;
  c.startColor = {0.72f, 0.6f, 0.45f, 0.5f};
  c.endColor = {0.8f, 0.72f, 0.6f, 0};
  c.spinMin = -60, c.spinMax = 60;
  return c;
}

ParticleConfig SnowSpray() {
  ParticleConfig c = SkidSpray();
  c.lifetimeMin = 0.5f, c.lifetimeMax = 1.0f;
  c.gravity = {0, -1.5f};  // powder settles back instead of rising
  c.startSize = 0.4f, c.endSize = 1.8f;
  c.startColor = {1, 1, 1, 0.7f};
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
  c.palette = {{0.95f, 0.25f, 0.25f, 1},
               {0.25f, 0.6f, 0.95f, 1},
               {0.3f, 0.85f, 0.35f, 1},
               {0.98f, 0.85f, 0.2f, 1},
               {0.8f, 0.35f, 0.9f, 1}};
  c.spinMin = -360, c.spinMax = 360;
  return c;
}

}  // namespace yokus
