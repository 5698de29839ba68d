/*
 * Paints landscape parts straight onto a caller's Canvas by building signed-distance shapes and
 * handing them to the fill, stroke and toon helpers. Ridges work in two steps: a profile builder
 * returns a function from x to edge height, and the ridge painter evaluates it column by column.
 * Nothing is kept between calls; random variation comes from a generator seeded by the caller's
 * number. Later drawing covers earlier drawing, so call order is depth order, and the noise
 * mottling has to follow the shape it textures. y grows downwards, so "up" is a subtraction
 * throughout.
 */
#include "scenery.h"

#include <algorithm>
#include <cmath>

#include "noise.h"

namespace yokus::assetgen {

namespace {
constexpr float kPi = 3.14159265f;
}

void sky(Canvas& c, const Stops& stops) {
    // The gradient varies only with y, so one colour per row is enough. It is taken at the pixel
    // centre, and blending lets translucent stops show what is already on the canvas.
    const Paint p = linearStops({0, 0}, {0, static_cast<float>(c.height())}, stops);
    for (int y = 0; y < c.height(); ++y) {
        const Rgba col = p({0, y + 0.5f});
        for (int x = 0; x < c.width(); ++x) c.blend(x, y, col);
    }
}

// Layers go from back to front: a wide halo fading to nothing, a tighter glow, then the disc. The
// disc's gradient is centred up and to the left, which gives it a lit side.
void sunDisc(Canvas& c, Vec2 centre, float radius, Rgba core, Rgba glow) {
    fillSoft(c, circle(centre, radius * 3.2f),
             radial(centre, radius * 3.2f, withAlpha(glow, 0.45f), withAlpha(glow, 0)), radius * 2.0f);
    fillSoft(c, circle(centre, radius * 1.35f), solid(withAlpha(glow, 0.5f)), radius * 0.5f);
    fill(c, circle(centre, radius),
         radial({centre.x - radius * 0.3f, centre.y - radius * 0.3f}, radius * 1.3f, shade(core, 0.35f), core));
}

Profile rollingHills(float baseY, float amplitude, float wavelength, uint32_t seed, float period) {
    // Without a period the waves are still laid out over a fixed span, so the same whole-cycle
    // arithmetic serves both cases.
    const float P = period > 0 ? period : 20000.0f;
    Rng rng(seed);
    struct Wave {
        float cycles, phase, weight;
    };
    std::vector<Wave> waves;
    // Every wave needs a whole number of cycles in P, or the two ends would not meet. The
    // wavelength is therefore only approximate: period 1000 and wavelength 300 give round(3.33) =
    // 3 cycles of about 333 pixels. The minimum of 1 covers wavelengths longer than the period.
    const float base = std::max(1.0f, std::round(P / wavelength));
    const float mults[3] = {1.0f, 2.0f, 5.0f};
    // The weights add up to 1, which keeps the edge within amplitude of baseY on either side.
    const float weights[3] = {0.6f, 0.28f, 0.12f};
    for (int i = 0; i < 3; ++i)
        waves.push_back({base * mults[i] + (i > 0 ? static_cast<float>(rng.range(0, 1)) : 0.0f),
                         rng.uniform(0.0f, 2 * kPi), weights[i]});
    // Captures by value, because the returned profile outlives the locals here.
    return [=](float x) {
        float v = 0;
        for (const Wave& w : waves) v += w.weight * std::sin(2 * kPi * w.cycles * x / P + w.phase);
        return baseY - amplitude * v;
    };
}

Profile peaks(float baseY, float amplitude, float wavelength, uint32_t seed, float period) {
    // Rounds to a whole number of noise cells per period and then stretches the cells to fit:
    // period 1000 and wavelength 300 give 3 cells of 333.3 pixels. Zero cells goes with the
    // non-repeating case.
    const int cells = period > 0 ? std::max(1, static_cast<int>(std::lround(period / wavelength))) : 0;
    const float cellWidth = period > 0 ? period / cells : wavelength;
    Noise n(seed, cells, 0);
    return [=](float x) {
        float v = 0, amp = 1, norm = 0, f = 1;
        for (int o = 0; o < 4; ++o) {
            // One period further along x moves this coordinate by cells * f, a whole multiple of
            // the cell count, so doubling f keeps the ends matched. The second coordinate gives
            // each octave its own row of noise.
            const float s = n.fbm(x / cellWidth * f, 0.37f + o * 3.1f, 1);
            // Folds the noise about its middle: 0.5 becomes 1, while 0.25 and 0.75 both become
            // 0.5. The crease at the fold makes the sharp summits, and they rise from baseY
            // instead of swinging around it as the hills do.
            v += amp * (1.0f - std::abs(2.0f * s - 1.0f));
            norm += amp;
            amp *= 0.45f;
            f *= 2;
        }
        // The noise repeats per octave because each octave's period doubles with its frequency.
        return baseY - amplitude * (v / norm);
    };
}

// Colour is built up in a fixed order: vertical gradient, tint, rim, outline. The outline comes
// last so that it covers the rim where both apply. style.depth is a divisor and must be above
// zero.
void ridge(Canvas& c, const Profile& top, const RidgeStyle& s) {
    for (int x = 0; x < c.width(); ++x) {
        const float fx = x + 0.5f;
        const float ty = top(fx);
        const float slope = (top(fx + 1) - top(fx - 1)) * 0.5f;
        // Cosine of the slope angle, turning vertical distance into distance from the edge. At
        // slope 1 a pixel 10 below the line is about 7.1 away, so rim and outline keep an even
        // width on steep flanks.
        const float norm = 1.0f / std::sqrt(1.0f + slope * slope);
        const int y0 = std::max(0, static_cast<int>(std::floor(ty - 2)));
        for (int y = y0; y < c.height(); ++y) {
            const float below = (y + 0.5f - ty) * norm;  // distance under the edge
            // A pixel centre exactly on the edge gets half coverage; the ramp from 0 to 1 is one
            // pixel wide.
            const float cov = clamp01(below + 0.5f);
            if (cov <= 0) continue;
            Rgba col = mix(s.top, s.bottom, clamp01((y + 0.5f - ty) / s.depth));
            if (s.tint) col = s.tint(col, {fx, y + 0.5f}, ty);
            if (s.rim > 0) col = mix(col, s.rimColor, s.rimColor.a * (1.0f - smoothstep(0, s.rim, below)));
            // Takes the alpha of the colour beneath, so the outline colour's own alpha has no
            // effect. With outline 4 the line is solid to 3.5 pixels under the edge and gone at
            // 4.5.
            if (s.outline > 0) col = mix(col, withAlpha(s.outlineColor, col.a), clamp01(s.outline - below + 0.5f));
            c.blend(x, y, col, cov);
        }
    }
}

Shape cloudShape(Vec2 centre, float width, uint32_t seed) {
    Rng rng(seed);
    const float h = width * 0.28f;
    std::vector<Shape> parts;
    // This pill forms the flat underside, reaching 0.75h below the centre. Even the largest puff,
    // about 1.21h in radius, ends near 0.70h, so no puff bulges out below.
    parts.push_back(roundedBox({centre.x, centre.y + h * 0.35f}, {width * 0.5f, h * 0.4f}, h * 0.4f));
    const int puffs = 4 + rng.range(0, 1);
    for (int i = 0; i < puffs; ++i) {
        const float t = (i + 0.5f) / puffs;
        const float x = centre.x - width * 0.4f + t * width * 0.8f;
        // The sine makes the middle puffs larger than the outer ones: with four puffs the factor
        // is about 0.76 at the ends and 1.06 in the middle, before the random scaling.
        const float r = h * (0.55f + 0.55f * std::sin(t * kPi)) * rng.uniform(0.85f, 1.1f);
        parts.push_back(circle({x, centre.y + h * 0.4f - r * 0.75f}, r));
    }
    return intersect(unite(parts), roundedBox({centre.x, centre.y - h * 0.5f}, {width, h * 1.65f}, 0));
}

void cloud(Canvas& c, Vec2 centre, float width, uint32_t seed, Rgba tint, float alpha, float outline) {
    Toon t;
    t.base = withAlpha(tint, alpha);
    t.outline = outline;
    // Carries the same alpha as the base, so body and outline fade together.
    t.outlineColor = withAlpha(mix(tint, hex(0x6d83b8), 0.45f), alpha);
    t.bevel = width * 0.06f;
    t.bevelStrength = 0.25f;
    t.gradient = 0.1f;
    t.glint = 0.2f;
    toon(c, cloudShape(centre, width, seed), t);
}

void roundTree(Canvas& c, Vec2 base, float height, Rgba leaves, uint32_t seed, float outline) {
    Rng rng(seed);
    const float w = height * 0.62f;
    const Shape trunk = polygon({{base.x - w * 0.09f, base.y},
                                 {base.x + w * 0.09f, base.y},
                                 {base.x + w * 0.05f, base.y - height * 0.55f},
                                 {base.x - w * 0.05f, base.y - height * 0.55f}});
    // Toon is filled by position: base, outline, bevel, bevelStrength, gradient, glint. Reordering
    // its fields would change the look of every part here. Leaving out outlineColor selects the
    // dark shade of the base.
    toon(c, trunk, {hex(0x8a5a34), outline, outline * 1.5f, 0.3f, 0.12f, 0.2f});
    // The trunk ends at 0.55 of the height and the crown's core reaches down to about 0.40, so the
    // crown, drawn second, hides the trunk's top.
    const Vec2 crown{base.x, base.y - height * 0.62f};
    std::vector<Shape> parts;
    parts.push_back(circle(crown, w * 0.36f));
    for (int i = 0; i < 5; ++i) {
        // Angles from pi to 2 pi run left, over the top and right, because a negative sine points
        // up. The two circles added after the loop fill out the lower sides.
        const float a = kPi + i * kPi / 4.0f;
        const float r = w * rng.uniform(0.2f, 0.26f);
        parts.push_back(circle({crown.x + std::cos(a) * w * 0.3f, crown.y + std::sin(a) * w * 0.28f + w * 0.05f}, r));
    }
    parts.push_back(circle({crown.x - w * 0.26f, crown.y + w * 0.16f}, w * 0.2f));
    parts.push_back(circle({crown.x + w * 0.26f, crown.y + w * 0.16f}, w * 0.2f));
    Toon t{leaves, outline, w * 0.12f, 0.4f, 0.18f, 0.35f};
    toon(c, unite(parts), t);
    // A few leaf clumps in a lighter green give the crown some volume.
    for (int i = 0; i < 3; ++i) {
        const Vec2 p{crown.x + rng.uniform(-0.22f, 0.18f) * w, crown.y + rng.uniform(-0.2f, 0.1f) * w};
        fill(c, ellipse(p, {w * 0.09f, w * 0.06f}), solid(withAlpha(shade(leaves, 0.3f), 0.6f)));
    }
}

void pineTree(Canvas& c, Vec2 base, float height, Rgba needles, bool snow, float outline) {
    const float w = height * 0.5f;
    toon(c, roundedBox({base.x, base.y - height * 0.08f}, {w * 0.08f, height * 0.1f}, 2), {hex(0x7a4a2a), outline, 3});
    // Tiers go from bottom to top, each overlapping the one below. They span 0.14 to 0.56, 0.39 to
    // 0.76 and 0.64 to 0.96 of the height above the base, before growing.
    for (int tier = 0; tier < 3; ++tier) {
        const float bottom = base.y - height * (0.14f + tier * 0.25f);
        const float top = bottom - height * (0.42f - tier * 0.05f);
        const float half = w * (0.5f - tier * 0.11f);
        const Shape tri = grow(polygon({{base.x - half, bottom}, {base.x + half, bottom}, {base.x, top}}), w * 0.03f);
        toon(c, tri, {needles, outline, w * 0.08f, 0.35f, 0.15f, 0.2f});
        if (snow) {
            const float sy = top + (bottom - top) * 0.42f;
            // The same 0.42 as the depth of the cap: that far down from the tip the triangle is
            // 0.42 of its half-width, so the snow meets the slopes.
            const float sh = half * 0.42f;
            std::vector<Vec2> cap{{base.x, top}};
            for (int k = 0; k <= 6; ++k) {
                const float x = base.x + sh - k * (2 * sh / 6);
                // Alternates the lower edge between hanging and raised points, walking right to
                // left so the polygon closes back at the tip.
                cap.push_back({x, sy + ((k % 2) ? -w * 0.02f : w * 0.035f)});
            }
            toon(c, grow(polygon(cap), w * 0.025f), {hex(0xf7fbff), 0, w * 0.05f, 0.25f, 0.08f, 0.3f});
        }
    }
}

void bush(Canvas& c, Vec2 base, float width, Rgba colour, uint32_t seed, float outline) {
    Rng rng(seed);
    std::vector<Shape> parts;
    const int n = 4;
    for (int i = 0; i < n; ++i) {
        const float t = (i + 0.5f) / n;
        const float r = width * (0.17f + 0.1f * std::sin(t * kPi)) * rng.uniform(0.9f, 1.1f);
        parts.push_back(circle({base.x - width * 0.36f + t * width * 0.72f, base.y - r * 0.95f}, r));
    }
    // The circles dip 0.05r below the base line; the box ends exactly there and cuts them flat.
    const Shape s = intersect(unite(parts), roundedBox({base.x, base.y - width * 0.5f}, {width, width * 0.5f}, 0));
    toon(c, s, {colour, outline, width * 0.08f, 0.4f, 0.2f, 0.3f});
    for (int i = 0; i < 5; ++i) {
        const Vec2 p{base.x + rng.uniform(-0.3f, 0.3f) * width, base.y - rng.uniform(0.12f, 0.4f) * width};
        fill(c, circle(p, width * 0.025f), solid(rng.chance(0.5f) ? hex(0xff6f91) : hex(0xfff3a0)));
    }
}

void rock(Canvas& c, Vec2 centre, float size, Rgba colour, uint32_t seed, float outline) {
    Rng rng(seed);
    std::vector<Vec2> pts;
    const int n = 7;
    for (int i = 0; i < n; ++i) {
        // Corners are about 0.9 radians apart and the jitter closes a gap by at most 0.4, so they
        // stay in angular order around the centre.
        const float a = 2 * kPi * i / n + rng.uniform(-0.2f, 0.2f);
        float r = size * rng.uniform(0.75f, 1.0f);
        float y = std::sin(a) * r * 0.75f;
        if (y > size * 0.35f) y = size * 0.35f;  // flat underside so it sits on the ground
        pts.push_back({centre.x + std::cos(a) * r, centre.y + y});
    }
    // Growing also lowers the flat underside, from 0.35 to about 0.47 of size below the centre.
    // Allow for that when placing a rock on the ground.
    const Shape s = grow(polygon(pts), size * 0.12f);
    toon(c, s, {colour, outline, size * 0.3f, 0.45f, 0.15f, 0.35f});
    // A curve of radius 0 has no area to fill, so stroking its edge is what draws the crack.
    stroke(c,
           curve({{centre.x - size * 0.2f, centre.y - size * 0.3f},
                  {centre.x, centre.y - size * 0.05f},
                  {centre.x + size * 0.1f, centre.y + size * 0.1f}},
                 0),
           std::max(1.0f, size * 0.04f), solid(withAlpha(shade(colour, -0.45f), 0.7f)));
}

// Drawn from the outside in, each layer covering part of the last. Only knobs and spokes follow
// turn; the shading stays lit from the upper left. As 14 knobs and 5 spokes share no factor, the
// pattern repeats only after a full turn.
void wheel(Canvas& c, Vec2 centre, float radius, float turn, Rgba rimColor, float outline) {
    const Rgba rubber = hex(0x34323d);
    // Tread knobs around the tyre make its turning visible.
    std::vector<Shape> tyre{circle(centre, radius * 0.93f)};
    for (int i = 0; i < 14; ++i) {
        const float a = turn + 2 * kPi * i / 14;
        // Knobs reach from 0.8 to 1.0 of the radius, standing out past the 0.93 tyre body.
        const Vec2 p = centre + Vec2{std::cos(a), std::sin(a)} * (radius * 0.9f);
        tyre.push_back(rotatedAbout(roundedBox(p, {radius * 0.1f, radius * 0.13f}, radius * 0.04f), p, a));
    }
    toon(c, unite(tyre),
         {
             rubber,
             outline,
             radius * 0.2f,
             0.5f,
             0.1f,
             0.25f,
         });
    stroke(c, circle(centre, radius * 0.74f), radius * 0.05f, solid(hex(0x24222b)));
    const Shape rim = circle(centre, radius * 0.58f);
    toon(c, rim, {rimColor, outline * 0.6f, radius * 0.14f, 0.5f, 0.2f, 0.6f});
    // A dark recess over the rim disc, leaving a ring from 0.42 to 0.58 that the spoke ends
    // overlap.
    fill(c, circle(centre, radius * 0.42f),
         radial(centre - Vec2{radius * 0.1f, radius * 0.1f}, radius * 0.5f, shade(rimColor, -0.25f),
                shade(rimColor, -0.45f)));
    for (int i = 0; i < 5; ++i) {
        const float a = turn + 2 * kPi * i / 5;
        const Vec2 dir{std::cos(a), std::sin(a)};
        toon(c, capsule(centre + dir * (radius * 0.12f), centre + dir * (radius * 0.44f), radius * 0.075f),
             {shade(rimColor, 0.1f), outline * 0.4f, radius * 0.05f, 0.4f, 0, 0.3f});
    }
    // Has to follow the spokes, since it hides their inner ends.
    toon(c, circle(centre, radius * 0.16f), {shade(rimColor, 0.2f), outline * 0.5f, radius * 0.08f, 0.5f, 0.1f, 0.8f});
    fill(c, circle(centre, radius * 0.05f), solid(shade(rimColor, -0.5f)));
}

Shape snowflakeShape(Vec2 centre, float radius, float turn) {
    std::vector<Shape> arms;
    // The floor keeps small flakes from thinning away: radius 5 would give 0.5 and gets 0.8. The
    // rounded arm tips extend this far past the radius.
    const float w = std::max(0.8f, radius * 0.1f);
    for (int i = 0; i < 6; ++i) {
        const float a = turn + 2 * kPi * i / 6;
        const Vec2 dir{std::cos(a), std::sin(a)};
        arms.push_back(capsule(centre, centre + dir * radius, w));
        const Vec2 mid = centre + dir * (radius * 0.58f);
        for (float side : {-1.0f, 1.0f}) {
            const Vec2 branch{std::cos(a + side * 0.8f), std::sin(a + side * 0.8f)};
            arms.push_back(capsule(mid, mid + branch * (radius * 0.32f), w * 0.85f));
        }
    }
    arms.push_back(circle(centre, radius * 0.2f));
    return unite(arms);
}

void grain(Canvas& c, const Shape& area, float cell, float strength, uint32_t seed, float stretchX) {
    Noise n(seed);
    const int x0 = std::max(0, static_cast<int>(area.bounds.x0)), y0 = std::max(0, static_cast<int>(area.bounds.y0));
    const int x1 = std::min(c.width(), static_cast<int>(area.bounds.x1) + 1);
    const int y1 = std::min(c.height(), static_cast<int>(area.bounds.y1) + 1);
    for (int y = y0; y < y1; ++y) {
        for (int x = x0; x < x1; ++x) {
            const Vec2 p{x + 0.5f, y + 0.5f};
            const float inside = clamp01(0.5f - area.sdf(p));
            if (inside <= 0) continue;
            const float v = n.fbm(p.x / (cell * stretchX), p.y / cell, 3) - 0.5f;
            Rgba& px = c.at(x, y);
            // Saved and put back so that mottling changes only the colour, never the transparency.
            const float a = px.a;
            px = shade(px, v * strength * 2.0f * inside);
            px.a = a;
        }
    }
}

// Picks random points in the bounding box and rejects those too near the edge. After 20 tries per
// requested dot it gives up, so a thin or small area may get fewer than count, but the loop ends.
void speckle(Canvas& c, const Shape& area, int count, Rgba colour, float minR, float maxR, uint32_t seed) {
    Rng rng(seed);
    for (int placed = 0, tries = 0; placed < count && tries < count * 20; ++tries) {
        const Vec2 p{rng.uniform(area.bounds.x0, area.bounds.x1), rng.uniform(area.bounds.y0, area.bounds.y1)};
        const float r = rng.uniform(minR, maxR);
        // The whole dot plus one pixel must fit inside: radius 2 needs a centre at least 3 pixels
        // from the edge.
        if (area.sdf(p) > -r - 1) continue;
        fill(c, circle(p, r), solid(withAlpha(colour, colour.a * rng.uniform(0.5f, 1.0f))));
        ++placed;
    }
}

void snowfall(Canvas& c, int count, uint32_t seed, float minR, float maxR, float alpha) {
    Rng rng(seed);
    for (int i = 0; i < count; ++i) {
        const Vec2 p{rng.uniform(0, static_cast<float>(c.width())), rng.uniform(0, static_cast<float>(c.height()))};
        const float r = rng.uniform(minR, maxR);
        fillSoft(c, circle(p, r), solid(hex(0xffffff, alpha * rng.uniform(0.5f, 1.0f))), r * 0.8f);
    }
}

void starfield(Canvas& c, int count, uint32_t seed, float maxY) {
    Rng rng(seed);
    for (int i = 0; i < count; ++i) {
        const Vec2 p{rng.uniform(0, static_cast<float>(c.width())), rng.uniform(0, maxY)};
        // Stars dim towards maxY, so they melt into the horizon: a quarter of the way down leaves
        // 0.75. maxY must not be zero.
        const float fade = 1.0f - p.y / maxY;
        const float r = rng.uniform(0.8f, 2.2f);
        fillSoft(c, circle(p, r), solid(hex(0xfffbe8, fade * rng.uniform(0.4f, 1.0f))), 1.2f);
        if (rng.chance(0.06f)) fill(c, star(p, r * 5, r * 0.9f, 4, 0), solid(hex(0xfffbe8, 0.8f * fade)));
    }
}

void rain(Canvas& c, int count, uint32_t seed, float len, Rgba colour) {
    Rng rng(seed);
    for (int i = 0; i < count; ++i) {
        // Starting points extend 50 pixels past each edge, so streaks also enter from outside and
        // the borders don't look bare.
        const Vec2 p{rng.uniform(-50, c.width() + 50.0f), rng.uniform(-50, c.height() + 50.0f)};
        const float l = len * rng.uniform(0.6f, 1.2f);
        // Streaks slant down and to the left by a quarter of their length: l = 40 ends 10 left and
        // 40 down.
        fill(c, capsule(p, p + Vec2{-l * 0.25f, l}, rng.uniform(0.8f, 1.6f)),
             solid(withAlpha(colour, colour.a * rng.uniform(0.4f, 1.0f))));
    }
}

}  // namespace yokus::assetgen
