#pragma once
// The one seedable generator of the game: the same seed and inputs give the same run.
#include <cstdint>
#include <random>

namespace yokus {

class Random {
 public:
  explicit Random(uint64_t seed = 1) : engine_(seed) {}
  void Seed(uint64_t seed) { engine_.seed(seed); }
  // Both bounds included.
  int Range(int lo, int hi) {
    if (hi < lo) return lo;
    return std::uniform_int_distribution<int>(lo, hi)(engine_);
  }
  // Uniform in [lo, hi].
  float Range(float lo, float hi) {
    if (hi <= lo) return lo;
    return std::uniform_real_distribution<float>(lo, hi)(engine_);
  }
  float Value() { return Range(0.0f, 1.0f); }
  // A seed for starting over: a run that reseeds with it can be repeated from the seed alone.
  uint64_t NextSeed() { return engine_(); }

 private:
  std::mt19937_64 engine_;
};

}  // namespace yokus
