/*
 * Steps particle systems by hand with fixed time steps and fixed seeds, then compares counts,
 * positions and looks with values worked out on paper. A system is built from a config, an emitter
 * position, a turn in degrees and a seed, and changes as Update is called. Tests that need one
 * clean flight call Update(0) first, which releases the burst at age zero, so the steps after it
 * are the particle's whole life. What is seen on screen is read through Look, not from the raw
 * particle.
 */
#include "platform/render/particles.h"

#include <gtest/gtest.h>

#include <cmath>

#include "platform/render/particle_presets.h"

namespace yokus {
namespace {

// Equal minimum and maximum values and a zero spread leave no random range in lifetime, speed or
// direction, so expected numbers can be computed exactly. Tests override single fields of this
// base.
ParticleConfig Simple() {
  ParticleConfig c;
  c.duration = 1;
  c.rate = 10;
  c.burst = 5;
  c.lifetimeMin = c.lifetimeMax = 0.5f;
  c.speedMin = c.speedMax = 2;
  c.directionDegrees = 0;
  c.spreadDegrees = 0;
  c.gravity = {0, -10};
  c.startSize = 1, c.endSize = 0;
  c.startColor = {1, 0, 0, 1};
  c.endColor = {1, 0, 0, 0};
  return c;
}

TEST(Particles, BurstComesFirstThenRateUntilTheDurationEnds) {
  ParticleConfig c = Simple();
  c.rate = 8;  // one per 0.125 s step
  // A life of 0.3 s lies between two and three steps, so a particle is still there at age 0.25 s
  // and gone at 0.375 s.
  c.lifetimeMin = c.lifetimeMax = 0.3f;
  ParticleSystem s(c, {0, 0, 0}, 0, 1);
  s.Update(0.125f);
  EXPECT_EQ(s.particles().size(), 5u + 1u);
  s.Update(0.125f);
  EXPECT_EQ(s.particles().size(), 7u);
  s.Update(0.125f);
  s.Update(0.125f);  // the first six are 0.375 s old now: gone
  // Left are the single particles of steps two, three and four, aged 0.25, 0.125 and 0 s.
  EXPECT_EQ(s.particles().size(), 3u);
  for (int i = 0; i < 4; ++i) s.Update(0.125f);  // 1 s: the last emission
  EXPECT_FALSE(s.IsEmitting());
  EXPECT_EQ(s.particles().size(), 3u);
  EXPECT_TRUE(s.IsAlive());  // the last ones still fly
  s.Update(0.5f);
  EXPECT_FALSE(s.IsAlive());
  EXPECT_TRUE(s.particles().empty());
}

TEST(Particles, FlyUnderGravityAndFade) {
  ParticleConfig c = Simple();
  c.burst = 1, c.rate = 0;
  ParticleSystem s(c, {3, 4, 7}, 90, 1);  // emitter turned 90°: direction 0 now points up
  s.Update(0);
  s.Update(0.25f);
  ASSERT_EQ(s.particles().size(), 1u);
  ParticleLook look = s.Look(s.particles()[0]);
  // Semi-implicit step: velocity (0, 2 - 2.5) then position.
  EXPECT_NEAR(look.position.x, 3, 1e-5);
  // Gravity acts first: 2 - 10 * 0.25 = -0.5, and the position then moves by -0.5 * 0.25 to 3.875.
  // Moving before accelerating would give 4.5.
  EXPECT_NEAR(look.position.y, 4 + (2 - 2.5f) * 0.25f, 1e-5);
  EXPECT_FLOAT_EQ(look.position.z, 7);
  // At 0.25 s of a 0.5 s life the blend from start to end is half done: size 1 to 0 and alpha 1 to
  // 0 both give 0.5, while red is 1 at both ends.
  EXPECT_NEAR(look.size, 0.5f, 1e-5);
  EXPECT_NEAR(look.color.a, 0.5f, 1e-5);
  EXPECT_NEAR(look.color.r, 1, 1e-5);
}

TEST(Particles, LoopingEmitsUntilStoppedAndTheCapHolds) {
  ParticleConfig c = Simple();
  c.looping = true;
  c.rate = 1000;
  // Nothing dies within the 3 s run, so the count can stop at 50 only because of the cap; the rate
  // alone would ask for about 3000.
  c.lifetimeMin = c.lifetimeMax = 100;
  c.maxParticles = 50;
  ParticleSystem s(c, {}, 0, 1);
  for (int i = 0; i < 30; ++i) s.Update(0.1f);  // 3 s, far past the 1 s duration
  EXPECT_TRUE(s.IsEmitting());
  EXPECT_EQ(s.particles().size(), 50u);
  s.Stop();
  s.Update(0.1f);
  EXPECT_FALSE(s.IsEmitting());
  EXPECT_TRUE(s.IsAlive());
}

TEST(Particles, SameSeedSameEffect) {
  // Sums place and green into one number per particle, so a difference in either shows up.
  auto run = [](uint64_t seed) {
    ParticleSystem s(FinishCelebration(), {0, 0, 0}, 0, seed);
    for (int i = 0; i < 20; ++i) s.Update(1.0f / 60);
    std::vector<float> xs;
    for (const Particle& p : s.particles()) xs.push_back(p.position.x + p.color.g);
    return xs;
  };
  EXPECT_EQ(run(7), run(7));
  EXPECT_NE(run(7), run(8));
}

TEST(Particles, FollowingParticlesMoveWithTheEmitterAndCircleIt) {
  ParticleSystem s(DizzyStars(), {0, 0, 0}, 0, 3);
  s.Update(0.1f);
  ASSERT_FALSE(s.particles().empty());
  const float radius = DizzyStars().spawnRadius;
  s.SetPosition({10, 20, 0});
  s.Update(0.1f);
  for (const Particle& p : s.particles()) {
    ParticleLook look = s.Look(p);
    // Distance is taken from the new emitter position. A particle left behind at the old one would
    // be off by up to hypot(10, 20), about 22.
    EXPECT_NEAR(std::hypot(look.position.x - 10, look.position.y - 20), radius, 1e-4);
  }
}

TEST(ParticlePresets, EveryPresetStartsAndEnds) {
  for (ParticleConfig c : {SkidSpray(), SnowSpray(), BurstEffect(), DizzyStars(), FinishCelebration()}) {
    ParticleSystem s(c, {}, 0, 1);
    s.Update(1.0f / 60);
    EXPECT_FALSE(s.particles().empty());
    // At most 600 steps, ten seconds of effect: a preset that runs on fails the check below
    // instead of hanging the test.
    for (int i = 0; i < 60 * 10 && s.IsAlive(); ++i) s.Update(1.0f / 60);
    EXPECT_FALSE(s.IsAlive());
  }
}

TEST(Particles, DragSlowsAParticleWithoutTurningIt) {
  ParticleConfig c = Simple();
  c.gravity = {0, 0};
  c.drag = 2;
  c.burst = 1, c.rate = 0;
  c.lifetimeMin = c.lifetimeMax = 5;
  ParticleSystem s(c, {}, 0, 1);
  s.Update(0);
  for (int i = 0; i < 30; ++i) s.Update(1.0f / 60);
  const Particle& p = s.particles().front();
  // Each step multiplies the speed by 1 - 2/60, giving about 0.723 after 30 steps. A continuous
  // decay, 2 * exp(-1), would be about 0.736 and miss the tolerance.
  EXPECT_NEAR(p.velocity.x, 2 * std::pow(1 - 2.0f / 60, 30), 1e-3);
  EXPECT_EQ(p.velocity.y, 0);
}

// A skid puff leaves the wheel backwards and low along the ground, slows, swells to several
// times its first size and fades out completely.
TEST(ParticlePresets, SkidPuffsAreThrownBackLowAndSpreadAsTheyFade) {
  for (ParticleConfig c : {SkidSpray(), SnowSpray()}) {
    ParticleSystem s(c, {10, 0, 0}, 0, 7);
    s.Update(0);
    ASSERT_EQ(s.particles().size(), 1u);
    // A copy, because the later updates change the system's own particles and this first state is
    // compared with them.
    Particle first = s.particles().front();
    EXPECT_LT(first.velocity.x, 0);
    EXPECT_LT(std::abs(first.velocity.y), -first.velocity.x * 0.5f) << "thrown along the ground, not up";
    ParticleLook young = s.Look(first);
    for (int i = 0; i < 30; ++i) s.Update(1.0f / 60);
    ASSERT_FALSE(s.particles().empty());
    const Particle& later = s.particles().front();
    ParticleLook old = s.Look(later);
    EXPECT_LT(old.position.x, 10 - 1) << "it moved back from the wheel";
    EXPECT_LT(std::abs(later.velocity.x), std::abs(first.velocity.x) * 0.5f) << "the air slowed it";
    EXPECT_GT(old.size, young.size * 1.5f);
    EXPECT_LT(old.color.a, young.color.a);
    EXPECT_LT(young.color.a, 0.8f) << "a puff is see-through, not an opaque blot";
  }
  // Turned by -150 degrees (a locked or backwards-turning wheel), the throw goes ahead.
  ParticleSystem ahead(SkidSpray(), {}, -150, 7);
  ahead.Update(0);
  EXPECT_GT(ahead.particles().front().velocity.x, 0);
}

}  // namespace
}  // namespace yokus
