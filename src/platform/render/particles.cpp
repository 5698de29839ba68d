/*
 * Simulates particles and works out how they look. Update moves and ages the existing ones,
 * removes the expired and then emits new ones, so fresh particles first move in the next update.
 * For a system that follows its emitter, positions are offsets from it, and Look adds the
 * emitter's position back.
 */
#include "platform/render/particles.h"

#include <algorithm>
#include <cmath>

namespace yokus {
namespace {

Color Mix(Color a, Color b, float t) {
  return {Lerp(a.r, b.r, t), Lerp(a.g, b.g, t), Lerp(a.b, b.b, t), Lerp(a.a, b.a, t)};
}

}  // namespace

ParticleSystem::ParticleSystem(ParticleConfig config, Vec3 position, float rotationDegrees, uint64_t seed)
    : config_(std::move(config)), position_(position), rotation_(rotationDegrees), random_(seed) {}

void ParticleSystem::Update(float dt) {
  if (dt < 0) dt = 0;
  float orbit = config_.followsEmitter ? config_.orbitDegreesPerSecond * dt : 0;
  for (Particle& p : particles_) {
    p.age += dt;
    // Drag 2.5 with dt 0.02 keeps 0.95 of the velocity; the clamp stops a long step from reversing
    // it.
    p.velocity = p.velocity * std::max(0.0f, 1 - config_.drag * dt) + config_.gravity * dt;
    p.position = p.position + p.velocity * dt;
    if (orbit != 0) {
      // Positions are relative to the emitter here, so turning them circles it; the velocity turns
      // along.
      p.position = Rotate(p.position, orbit);
      p.velocity = Rotate(p.velocity, orbit);
    }
    p.rotation += p.spin * dt;
  }
  // Expired particles go before emission, which frees room under maxParticles.
  std::erase_if(particles_, [](const Particle& p) { return p.age >= p.lifetime; });

  if (!emitting_) return;
  if (!burstDone_) {
    burstDone_ = true;
    Emit(config_.burst);
  }
  // Emission time this update: up to the end of the duration unless looping.
  float emitTime = dt;
  // With duration 0.1, elapsed 0.09 and dt 0.02, only 0.01 still emits.
  if (!config_.looping) emitTime = std::max(0.0f, std::min(dt, config_.duration - elapsed_));
  elapsed_ += dt;
  owed_ += config_.rate * emitTime;
  int whole = static_cast<int>(owed_);
  // Carries the fraction over: rate 5 with dt 0.1 owes 0.5 per update, so one particle appears
  // every second update.
  owed_ -= static_cast<float>(whole);
  Emit(whole);
  if (!config_.looping && elapsed_ >= config_.duration) emitting_ = false;
}

void ParticleSystem::Emit(int count) {
  // Particles beyond maxParticles are dropped, not owed to a later update.
  for (int i = 0; i < count && static_cast<int>(particles_.size()) < config_.maxParticles; ++i) {
    Particle p;
    float direction =
        config_.directionDegrees + rotation_ + random_.Range(-config_.spreadDegrees / 2, config_.spreadDegrees / 2);
    float speed = random_.Range(config_.speedMin, config_.speedMax);
    p.velocity = Rotate({speed, 0}, direction);
    // Spawns on the circle's rim, not inside it.
    Vec2 offset = config_.spawnRadius > 0 ? Rotate({config_.spawnRadius, 0}, random_.Range(0.0f, 360.0f)) : Vec2{};
    p.position = config_.followsEmitter ? offset : position_.xy() + offset;
    p.lifetime = random_.Range(config_.lifetimeMin, config_.lifetimeMax);
    // A particle without a lifetime is skipped but still uses up one of count.
    if (p.lifetime <= 0) continue;
    p.spin = random_.Range(config_.spinMin, config_.spinMax);
    // Equal spin limits also mean no random starting angle.
    p.rotation = config_.spinMin != config_.spinMax ? random_.Range(0.0f, 360.0f) : 0;
    if (!config_.palette.empty())
      p.color = config_.palette[static_cast<size_t>(random_.Range(0, static_cast<int>(config_.palette.size()) - 1))];
    particles_.push_back(p);
  }
}

ParticleLook ParticleSystem::Look(const Particle& p) const {
  // t runs from 0 at birth towards 1 at the end of life.
  float t = p.lifetime > 0 ? p.age / p.lifetime : 1;
  Color fade = Mix(config_.startColor, config_.endColor, t);
  Vec2 at = config_.followsEmitter ? position_.xy() + p.position : p.position;
  return {{at.x, at.y, position_.z},
          Lerp(config_.startSize, config_.endSize, t),
          p.rotation,
          {p.color.r * fade.r, p.color.g * fade.g, p.color.b * fade.b, p.color.a * fade.a}};
}

}  // namespace yokus
