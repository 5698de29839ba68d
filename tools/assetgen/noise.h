// Seeded randomness for the generated art: a small random source and value noise
// that can wrap, so textures tile without a seam.
#pragma once

#include <cstdint>
#include <random>

namespace yokus::assetgen {

class Rng {
public:
    explicit Rng(uint32_t seed) : gen_(seed) {}
    float uniform(float lo, float hi) { return std::uniform_real_distribution<float>(lo, hi)(gen_); }
    int range(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(gen_); }
    bool chance(float p) { return uniform(0.0f, 1.0f) < p; }

private:
    std::mt19937 gen_;
};

// Value noise on a lattice. With a period, the lattice repeats every period cells
// (each octave doubles both frequency and period, so the sum repeats too).
class Noise {
public:
    explicit Noise(uint32_t seed, int periodX = 0, int periodY = 0);
    // 0..1; coordinates are in lattice cells.
    float value(float x, float y) const;
    // Sum of octaves, normalised to 0..1.
    float fbm(float x, float y, int octaves, float gain = 0.5f) const;

private:
    float lattice(int x, int y, int periodX, int periodY, int octave) const;
    float valueAt(float x, float y, int periodX, int periodY, int octave) const;
    uint32_t seed_;
    int periodX_, periodY_;
};

}  // namespace yokus::assetgen
