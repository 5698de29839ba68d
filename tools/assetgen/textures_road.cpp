// Road materials. The surface band is drawn 2 units tall and its texture is
// stretched to one pixel per unit along x, so it carries only vertical structure:
// transparent air on top, the grass (or snow) rim, the earth edge, and a fade at
// the bottom into the under-ground fill drawn behind it. The wheels roll on the
// line 62.5 % up the band, just below the rim's top edge. Under-ground textures
// are seamless square tiles repeated every few units in both directions.
#include <cmath>
#include <functional>

#include "families.h"
#include "noise.h"
#include "output.h"
#include "paint.h"

namespace yokus::assetgen {

namespace {

constexpr float kPi = 3.14159265f;
constexpr int kBandW = 128, kBandH = 128;

struct BandLook {
    Rgba rimLight, rim, rimDark;  // top of the rim to its bottom
    Rgba soil, soilDark;
    Rgba outline;
    float rimTop = 38;     // row of the rim's top edge (the wheels touch row 48)
    float rimBottom = 68;  // mean row where the rim gives way to earth
    float dripDepth = 6;   // how far the rim's lower edge hangs down in scallops
    float sheen = 0;       // wet highlight strength
    uint32_t seed = 1;
};

Canvas surfaceBand(const BandLook& k) {
    Canvas c(kBandW, kBandH);
    Noise grain(k.seed, 16, 16);
    auto periodic = [](float x, float cycles, float phase) { return std::sin(2 * kPi * cycles * x / kBandW + phase); };
    for (int x = 0; x < kBandW; ++x) {
        const float fx = x + 0.5f;
        // Tufts: a gentle wave plus a few short rises; all whole cycles so the band tiles.
        const float top = k.rimTop + 1.6f * periodic(fx, 3, 0.4f) + 1.2f * periodic(fx, 7, 1.3f) -
                          2.2f * std::pow(std::max(0.0f, periodic(fx, 11, 2.0f)), 6.0f);
        const float drip = k.rimBottom + k.dripDepth * std::pow(std::abs(periodic(fx, 9, 0.2f)), 0.7f) -
                           k.dripDepth * 0.5f + 1.5f * periodic(fx, 4, 2.5f);
        for (int y = 0; y < kBandH; ++y) {
            const float fy = y + 0.5f;
            const float intoRim = fy - top;
            if (intoRim < -4.5f) continue;
            const float n = grain.fbm(fx / 8.0f, fy / 8.0f, 3);
            Rgba col;
            if (fy < drip) {
                const float t = clamp01(intoRim / (drip - top));
                col = t < 0.18f ? mix(k.rimLight, k.rim, t / 0.18f) : mix(k.rim, k.rimDark, (t - 0.18f) / 0.82f);
                col = shade(col, (n - 0.5f) * 0.12f);
                if (k.sheen > 0)
                    col = mix(col, hex(0xffffff), k.sheen * std::exp(-std::pow((intoRim - 3.5f) / 1.6f, 2.0f)));
            } else {
                const float depth = fy - drip;
                col = mix(k.soil, k.soilDark, clamp01(depth / 40.0f));
                // Shadow under the rim and faint horizontal layers in the earth.
                col = shade(col, -0.35f * std::exp(-depth / 5.0f));
                col = shade(col, 0.06f * std::sin(fy * 0.55f + 2.0f * periodic(fx, 2, 0.7f)) + (n - 0.5f) * 0.15f);
                // Outline between rim and earth.
                col = mix(col, k.outline, clamp01(1.8f - depth));
            }
            // Bold outline above the rim, anti-aliased on its upper side.
            if (intoRim < 2.5f) col = mix(col, k.outline, clamp01((2.5f - intoRim)));
            float alpha = clamp01(intoRim + 4.5f);
            // Fade into the under-ground texture drawn behind the lower half of the band.
            alpha *= 1.0f - smoothstep(96.0f, 118.0f, fy);
            c.blend(x, y, col, alpha);
        }
    }
    return c;
}

Canvas flippedVertically(const Canvas& src) {
    Canvas out(src.width(), src.height());
    for (int y = 0; y < src.height(); ++y)
        for (int x = 0; x < src.width(); ++x) out.at(x, y) = src.at(x, src.height() - 1 - y);
    return out;
}

struct GroundLook {
    Rgba light, dark;
    Rgba strataA = kClear, strataB = kClear;  // alternating layer tints (clear: no layers)
    float strataHeight = 32;
    int stones = 14;
    Rgba stoneA = kClear, stoneB = kClear;
    bool roots = false;
    Rgba root = kClear;
    int specks = 160;
    Rgba speck = kClear;
    int crystals = 0;  // ice crystals for frozen ground
    uint32_t seed = 1;
};

constexpr int kTile = 256;

// Draws with every wrap-around offset so anything crossing an edge shows on the other side.
void wrapped(const std::function<void(Vec2)>& draw) {
    for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx) draw({static_cast<float>(dx * kTile), static_cast<float>(dy * kTile)});
}

Canvas groundTile(const GroundLook& k) {
    Canvas c(kTile, kTile);
    Noise n(k.seed, 4, 4), warp(k.seed + 7, 2, 2);
    for (int y = 0; y < kTile; ++y) {
        for (int x = 0; x < kTile; ++x) {
            const float fx = x + 0.5f, fy = y + 0.5f;
            const float v = n.fbm(fx / 64.0f, fy / 64.0f, 4);
            Rgba col = mix(k.dark, k.light, smoothstep(0.25f, 0.75f, v));
            if (k.strataA.a > 0) {
                const float bands = std::round(kTile / k.strataHeight);
                const float wobble = 18.0f * (warp.fbm(fx / 128.0f, fy / 128.0f, 2) - 0.5f);
                const float s = std::sin(2 * kPi * bands * (fy + wobble) / kTile);
                const Rgba layer = s > 0 ? k.strataA : k.strataB;
                col = mix(col, layer, layer.a * smoothstep(0.05f, 0.35f, std::abs(s)));
                // A thin darker seam between layers.
                col = shade(col, -0.18f * (1.0f - smoothstep(0.0f, 0.09f, std::abs(s))));
            }
            // The strata colours carry their strength in alpha; the ground itself is solid.
            col.a = 1.0f;
            c.at(x, y) = col;
        }
    }
    Rng rng(k.seed * 31 + 5);
    for (int i = 0; i < k.specks; ++i) {
        const Vec2 p{rng.uniform(0, kTile), rng.uniform(0, kTile)};
        const float r = rng.uniform(0.8f, 2.0f);
        const Rgba col = withAlpha(k.speck, rng.uniform(0.35f, 0.8f));
        wrapped([&](Vec2 o) { fill(c, circle(p + o, r), solid(col)); });
    }
    if (k.roots) {
        for (int i = 0; i < 4; ++i) {
            std::vector<Vec2> pts{{rng.uniform(0, kTile), rng.uniform(0, kTile)}};
            float heading = rng.uniform(-0.6f, 0.6f);
            for (int j = 0; j < 6; ++j) {
                heading += rng.uniform(-0.7f, 0.7f);
                pts.push_back(pts.back() + Vec2{std::sin(heading) * 14, std::cos(heading) * 14});
            }
            const float w = rng.uniform(1.0f, 1.6f);
            wrapped([&](Vec2 o) {
                std::vector<Vec2> moved;
                for (Vec2 p : pts) moved.push_back(p + o);
                toon(c, curve(moved, w), {k.root, 1.5f, 2.0f, 0.3f, 0.0f, 0.2f});
            });
        }
    }
    for (int i = 0; i < k.stones; ++i) {
        const Vec2 p{rng.uniform(0, kTile), rng.uniform(0, kTile)};
        const float r = rng.uniform(5.0f, i < 3 ? 16.0f : 10.0f);
        const float stretch = rng.uniform(0.6f, 0.9f), turn = rng.uniform(-0.5f, 0.5f);
        const Rgba col = mix(k.stoneA, k.stoneB, rng.uniform(0, 1));
        wrapped([&](Vec2 o) {
            const Shape s = rotatedAbout(ellipse(p + o, {r, r * stretch}), p + o, turn);
            dropShadow(c, s, {1.5f, 2.5f}, 3, 0.35f);
            toon(c, s, {col, 2.0f, r * 0.6f, 0.45f, 0.12f, 0.6f, shade(k.dark, -0.5f)});
        });
    }
    for (int i = 0; i < k.crystals; ++i) {
        const Vec2 p{rng.uniform(0, kTile), rng.uniform(0, kTile)};
        const float r = rng.uniform(4.0f, 9.0f);
        const float turn = rng.uniform(0, kPi);
        wrapped([&](Vec2 o) {
            const Shape s = rotatedAbout(polygon({{p.x + o.x, p.y + o.y - r},
                                                  {p.x + o.x + r * 0.45f, p.y + o.y},
                                                  {p.x + o.x, p.y + o.y + r},
                                                  {p.x + o.x - r * 0.45f, p.y + o.y}}),
                                         p + o, turn);
            toon(c, s, {hex(0xc9f1ff, 0.9f), 1.5f, r * 0.5f, 0.5f, 0.1f, 0.9f, hex(0x5d8fb8)});
        });
    }
    return c;
}

}  // namespace

void makeRoadTextures(AssetWriter& out) {
    const Rgba dirt = hex(0x8d5a2b), dirtDark = hex(0x5e3718);
    BandLook meadow{hex(0xb6f25c), hex(0x62c834), hex(0x3a8f25), dirt, dirtDark, hex(0x27401a)};
    meadow.seed = 3;
    out.picture("Material/zemin", surfaceBand(meadow));

    BandLook dry{hex(0xf2e46a), hex(0xb9c83a), hex(0x7f9a26), hex(0xc8733a), hex(0x8e4420), hex(0x4a2a12)};
    dry.seed = 5;
    out.picture("Material/t1", surfaceBand(dry));

    BandLook snow{hex(0xffffff), hex(0xeaf6ff), hex(0xb7d8f2), hex(0x8d93ad), hex(0x6c7393), hex(0x34406a)};
    snow.rimTop = 36;
    snow.rimBottom = 74;
    snow.dripDepth = 9;
    snow.seed = 7;
    out.picture("Material/t2", surfaceBand(snow));

    BandLook wet{hex(0x7fe08a), hex(0x2f9a57), hex(0x1d6a3f), hex(0x5a4032), hex(0x362419), hex(0x13261e)};
    wet.sheen = 0.45f;
    wet.seed = 9;
    out.picture("Material/t5", surfaceBand(wet));

    // Upside-down blocks hang their rim downwards: the same band, mirrored top to bottom.
    BandLook moss{hex(0x9bdc5a), hex(0x4ea834), hex(0x2e7524), hex(0x6e4a2a), hex(0x4a2f17), hex(0x23331a)};
    moss.seed = 11;
    out.picture("Material/zeminters", flippedVertically(surfaceBand(moss)));

    GroundLook earth{hex(0x9a6634), hex(0x6e4221)};
    earth.strataA = hex(0xa8703a, 0.35f);
    earth.strataB = hex(0x5e3519, 0.3f);
    earth.strataHeight = 64;
    earth.stoneA = hex(0xb9b3a6);
    earth.stoneB = hex(0x8d8778);
    earth.roots = true;
    earth.root = hex(0xb07d48);
    earth.speck = hex(0x4a2a12);
    earth.seed = 21;
    out.picture("Material/zeminalti", groundTile(earth));

    GroundLook canyon{hex(0xd9803f), hex(0xa3502a)};
    canyon.strataA = hex(0xeea060, 0.6f);
    canyon.strataB = hex(0x8f3f22, 0.55f);
    canyon.strataHeight = 32;
    canyon.stones = 10;
    canyon.stoneA = hex(0xe6c9a0);
    canyon.stoneB = hex(0xb98458);
    canyon.speck = hex(0x6b2c14);
    canyon.seed = 22;
    out.picture("Material/tl1", groundTile(canyon));

    GroundLook gravel{hex(0x7c7468), hex(0x544c44)};
    gravel.strataA = hex(0x8a8174, 0.3f);
    gravel.strataB = hex(0x443d37, 0.3f);
    gravel.strataHeight = 43;
    gravel.stones = 26;
    gravel.stoneA = hex(0xc4bfb4);
    gravel.stoneB = hex(0x8c877f);
    gravel.speck = hex(0x2d2824);
    gravel.specks = 260;
    gravel.seed = 23;
    out.picture("Material/tl2", groundTile(gravel));

    GroundLook frozen{hex(0xc7d9ec), hex(0x8ea6c4)};
    frozen.strataA = hex(0xe4f0fb, 0.45f);
    frozen.strataB = hex(0x7b8fb0, 0.35f);
    frozen.strataHeight = 52;
    frozen.stones = 9;
    frozen.stoneA = hex(0x7f8fa8);
    frozen.stoneB = hex(0x5e6a84);
    frozen.speck = hex(0xffffff);
    frozen.specks = 220;
    frozen.crystals = 10;
    frozen.seed = 24;
    out.picture("Material/KarZemin", groundTile(frozen));

    GroundLook arena{hex(0x5a3f3a), hex(0x33232a)};
    arena.strataA = hex(0x6a4a40, 0.3f);
    arena.strataB = hex(0x241820, 0.35f);
    arena.strataHeight = 37;
    arena.stones = 12;
    arena.stoneA = hex(0x8a7a78);
    arena.stoneB = hex(0x5f5050);
    arena.speck = hex(0xc9a27a);
    arena.specks = 200;
    arena.seed = 25;
    out.picture("Material/tllevel2", groundTile(arena));
}

}  // namespace yokus::assetgen
