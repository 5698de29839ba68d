// Landscape pieces shared by the backgrounds, the backdrop sprites, the world
// cards and the loading pictures: sky, hill ridges, clouds, trees, rocks, weather.
#pragma once

#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

#include "paint.h"

namespace yokus::assetgen {

using Stops = std::vector<std::pair<float, Rgba>>;

// Vertical gradient over the whole canvas (t = 0 top, 1 bottom).
void sky(Canvas& c, const Stops& stops);
void sunDisc(Canvas& c, Vec2 centre, float radius, Rgba core, Rgba glow);

// Height of a ridge's top edge (pixels from the top) for every x.
using Profile = std::function<float(float x)>;
// Gentle hills; with period > 0 the profile repeats every period pixels.
Profile rollingHills(float baseY, float amplitude, float wavelength, uint32_t seed, float period = 0);
// Jagged peaks for mountains and cliffs.
Profile peaks(float baseY, float amplitude, float wavelength, uint32_t seed, float period = 0);

struct RidgeStyle {
    Rgba top, bottom;  // gradient from the ridge line down to the bottom of the canvas
    float rim = 0;     // width of a lighter band along the top edge
    Rgba rimColor = kClear;
    float outline = 0;  // dark line along the top edge
    Rgba outlineColor = kClear;
    float depth = 300;  // pixels over which top blends into bottom
    // Optional change of the colour by position (rock layers, snow caps).
    std::function<Rgba(Rgba, Vec2, float ridgeTop)> tint;
};
void ridge(Canvas& c, const Profile& top, const RidgeStyle& style);

Shape cloudShape(Vec2 centre, float width, uint32_t seed);
void cloud(Canvas& c, Vec2 centre, float width, uint32_t seed, Rgba tint = hex(0xffffff), float alpha = 1.0f,
           float outline = 0.0f);

void roundTree(Canvas& c, Vec2 base, float height, Rgba leaves, uint32_t seed, float outline = 4.0f);
void pineTree(Canvas& c, Vec2 base, float height, Rgba needles, bool snow, float outline = 3.0f);
void bush(Canvas& c, Vec2 base, float width, Rgba colour, uint32_t seed, float outline = 4.0f);
void rock(Canvas& c, Vec2 centre, float size, Rgba colour, uint32_t seed, float outline = 3.0f);
// Tyre with rim, seen from the side; spokes turned by `turn` radians.
void wheel(Canvas& c, Vec2 centre, float radius, float turn, Rgba rimColor, float outline);
Shape snowflakeShape(Vec2 centre, float radius, float turn);

// Mottles the pixels already drawn inside the shape with noise (concrete pores,
// wood grain when stretched along x).
void grain(Canvas& c, const Shape& area, float cell, float strength, uint32_t seed, float stretchX = 1.0f);
// Small dark dots inside the shape.
void speckle(Canvas& c, const Shape& area, int count, Rgba colour, float minR, float maxR, uint32_t seed);

void snowfall(Canvas& c, int count, uint32_t seed, float minR, float maxR, float alpha);
void starfield(Canvas& c, int count, uint32_t seed, float maxY);
void rain(Canvas& c, int count, uint32_t seed, float length, Rgba colour);

}  // namespace yokus::assetgen
