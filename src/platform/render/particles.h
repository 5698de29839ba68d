#pragma once
// Particle effects as plain logic: an emitter spawns particles that fly, fall, spin, grow or
// shrink and fade, and die at the end of their life. Drawing is separate (particle_drawing.h).
#include <cstdint>
#include <string>
#include <vector>

#include "platform/core/math.h"
#include "platform/core/random.h"
#include "platform/render/render_types.h"

namespace yokus {

struct ParticleConfig {
  float duration = 1;    // seconds of emission
  bool looping = false;  // emit until stopped
  float rate = 10;       // particles per second while emitting
  int burst = 0;         // particles at once on the first update
  int maxParticles = 200;
  float lifetimeMin = 1, lifetimeMax = 1;  // seconds
  float speedMin = 1, speedMax = 2;        // world units per second
  float directionDegrees = 90;             // 0 = +x, 90 = up; turned with the emitter
  float spreadDegrees = 30;                // full width of the cone of directions
  float spawnRadius = 0;                   // particles start this far around the emitter
  Vec2 gravity{0, -9.81f};
  float drag = 0;                          // share of the speed lost per second (air slowing a puff of dust)
  float startSize = 0.5f, endSize = 0.5f;  // world units, over the particle's life
  Color startColor, endColor;
  std::vector<Color> palette;      // when set, each particle's colour is one of these times the fade
  float spinMin = 0, spinMax = 0;  // degrees per second
  // Particles that stay with a moving emitter, e.g. stars circling a head.
  bool followsEmitter = false;
  float orbitDegreesPerSecond = 0;  // turn about the emitter (with followsEmitter)
  std::string texture;              // picture path; empty = plain squares
};

struct Particle {
  Vec2 position;  // world; relative to the emitter when it follows the emitter
  Vec2 velocity;
  float age = 0, lifetime = 1;
  float rotation = 0, spin = 0;
  Color color;  // palette colour, or white
};

// What a particle looks like now.
struct ParticleLook {
  Vec3 position;
  float size;
  float rotationDegrees;
  Color color;
};

class ParticleSystem {
 public:
  ParticleSystem(ParticleConfig config, Vec3 position, float rotationDegrees, uint64_t seed);

  void SetPosition(Vec3 position) { position_ = position; }
  void SetRotation(float degrees) { rotation_ = degrees; }
  Vec3 position() const { return position_; }
  const ParticleConfig& config() const { return config_; }

  // Ages and moves the particles, removes the dead ones, then emits (the burst on the first call).
  void Update(float dt);
  void Stop() { emitting_ = false; }
  bool IsEmitting() const { return emitting_; }
  // Still emitting or particles still flying; a finished effect can be removed.
  bool IsAlive() const { return emitting_ || !particles_.empty(); }

  const std::vector<Particle>& particles() const { return particles_; }
  ParticleLook Look(const Particle& p) const;

 private:
  void Emit(int count);
  ParticleConfig config_;
  Vec3 position_;
  float rotation_ = 0;
  Random random_;
  std::vector<Particle> particles_;
  float elapsed_ = 0, owed_ = 0;  // owed_: fractional particles carried between updates
  bool emitting_ = true, burstDone_ = false;
};

}  // namespace yokus
