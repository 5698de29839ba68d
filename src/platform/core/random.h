#pragma once
// The one seedable generator of the game: the same seed and inputs give the same run.
#include <cmath>
#include <cstdint>
#include <random>

namespace yokus {

class Random {
 public:
  explicit Random(uint64_t seed = 1) : engine_(seed) {}
  void Seed(uint64_t seed) { engine_.seed(seed); }
  // The standard distributions are each library's own: libstdc++ and the browser build's libc++
  // draw differently from the same engine. These draw as libstdc++ does, written out, so runs
  // are the same in every build and the native build's are the ones it always had.
  // Both bounds included.
  int Range(int lo, int hi) {
    if (hi < lo) return lo;
    // The high word of word * span (Lemire's method); a low word among the first
    // 2^64 mod span is drawn again, so no value is favoured.
    const uint64_t span = static_cast<uint64_t>(hi) - static_cast<uint64_t>(lo) + 1;
    unsigned __int128 product = static_cast<unsigned __int128>(engine_()) * span;
    if (static_cast<uint64_t>(product) < span) {
      const uint64_t biased = (0 - span) % span;
      while (static_cast<uint64_t>(product) < biased) product = static_cast<unsigned __int128>(engine_()) * span;
    }
    return static_cast<int>(static_cast<uint64_t>(product >> 64) + static_cast<uint64_t>(lo));
  }
  // Uniform in [lo, hi].
  float Range(float lo, float hi) {
    if (hi <= lo) return lo;
    // One word, rounded to a float in [0, 1]; the rare 1 is the float just below it.
    float unit = static_cast<float>(engine_()) * 0x1p-64f;
    if (unit >= 1) unit = std::nextafter(1.0f, 0.0f);
    return unit * (hi - lo) + lo;
  }
  float Value() { return Range(0.0f, 1.0f); }
  // A seed for starting over: a run that reseeds with it can be repeated from the seed alone.
  uint64_t NextSeed() { return engine_(); }

 private:
  std::mt19937_64 engine_;
};

}  // namespace yokus
