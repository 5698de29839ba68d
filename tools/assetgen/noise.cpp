/*
 * Hashes a seed and whole lattice coordinates into repeatable values and blends them into smooth
 * noise. valueAt() mixes the four lattice corners around a point; value() uses one such layer and
 * fbm() adds up several. Only the seed and the periods are stored, so a result never depends on
 * earlier calls.
 */
#include "noise.h"

#include <cmath>

namespace yokus::assetgen {

Noise::Noise(uint32_t seed, int periodX, int periodY) : seed_(seed), periodX_(periodX), periodY_(periodY) {}

float Noise::lattice(int x, int y, int px, int py, int octave) const {
    // The double remainder also folds negative cells: with period 4, x = -1 becomes 3. Period 0
    // leaves the axis unwrapped.
    if (px > 0) x = ((x % px) + px) % px;
    if (py > 0) y = ((y % py) + py) % py;
    uint32_t h = seed_ * 0x9E3779B1u ^ static_cast<uint32_t>(x) * 0x85EBCA77u ^ static_cast<uint32_t>(y) * 0xC2B2AE3Du ^
                 static_cast<uint32_t>(octave) * 0x27D4EB2Fu;
    h ^= h >> 15;
    h *= 0x2C1B3C6Du;
    h ^= h >> 12;
    h *= 0x297A2D39u;
    h ^= h >> 15;
    return (h & 0xFFFFFF) / static_cast<float>(0xFFFFFF);
}

float Noise::valueAt(float x, float y, int px, int py, int octave) const {
    const float fx = std::floor(x), fy = std::floor(y);
    const int ix = static_cast<int>(fx), iy = static_cast<int>(fy);
    const float tx = x - fx, ty = y - fy;
    // Quintic fade keeps the noise free of visible lattice lines.
    const float ux = tx * tx * tx * (tx * (tx * 6 - 15) + 10);
    const float uy = ty * ty * ty * (ty * (ty * 6 - 15) + 10);
    const float a = lattice(ix, iy, px, py, octave), b = lattice(ix + 1, iy, px, py, octave);
    const float c = lattice(ix, iy + 1, px, py, octave), d = lattice(ix + 1, iy + 1, px, py, octave);
    return (a + (b - a) * ux) + ((c + (d - c) * ux) - (a + (b - a) * ux)) * uy;
}

float Noise::value(float x, float y) const { return valueAt(x, y, periodX_, periodY_, 0); }

float Noise::fbm(float x, float y, int octaves, float gain) const {
    float sum = 0, amp = 1, norm = 0;
    int px = periodX_, py = periodY_;
    for (int o = 0; o < octaves; ++o) {
        // The octave number enters the hash, so layers do not repeat each other's pattern.
        sum += amp * valueAt(x, y, px, py, o);
        norm += amp;
        amp *= gain;
        x *= 2;
        y *= 2;
        px *= 2;
        py *= 2;
    }
    // Two octaves at gain 0.5 give a norm of 1.5. At least one octave is required, or this is 0 /
    // 0.
    return sum / norm;
}

}  // namespace yokus::assetgen
