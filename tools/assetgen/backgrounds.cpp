// The seven world backgrounds: layered skies and ridges, each with its own mood.
#include "backgrounds.h"

#include <cmath>
#include <string>

#include "families.h"
#include "noise.h"
#include "output.h"
#include "scenery.h"

namespace yokus::assetgen {

namespace {

// Paints each world as one stack of layers on a single canvas. background() makes the canvas,
// wraps it with its size and scale in a Frame, and picks a painter by world number. A painter
// works from back to front, so every call covers what was drawn before it, and the order of calls
// decides what hides what. Ridge outlines are functions from x to y, kept in a variable wherever
// props must stand on them. Positions are mostly fractions of the picture and sizes are multiples
// of f.s, while fixed seeds drive the random placement.
constexpr float kPi = 3.14159265f;

// Passed by value, but c is a reference, so every painter draws into the same canvas and that
// canvas must outlive the Frame.
struct Frame {
    Canvas& c;
    float w, h, s;  // size and scale (1 at 1080 px tall)
    // Turns fractions of the picture into pixels: at(0.5f, 0.3f) on a 1920 by 1080 canvas is (960,
    // 324). y grows downward.
    Vec2 at(float fx, float fy) const { return {fx * w, fy * h}; }
};

// A rim or outline left out stays at width 0 with a clear colour. The tint hook is not set here,
// so a painter that wants one assigns it to the result before calling ridge().
RidgeStyle ridgeStyle(Rgba top, Rgba bottom, float depth, float rim = 0, Rgba rimColor = kClear, float outline = 0,
                      Rgba outlineColor = kClear) {
    RidgeStyle r;
    r.top = top;
    r.bottom = bottom;
    r.depth = depth;
    r.rim = rim;
    r.rimColor = rimColor;
    r.outline = outline;
    r.outlineColor = outlineColor;
    return r;
}

void countryside(Frame f) {
    sky(f.c, {{0.0f, hex(0x3fa9f5)}, {0.55f, hex(0xa9defc)}, {1.0f, hex(0xe4f7ff)}});
    sunDisc(f.c, f.at(0.8f, 0.17f), 64 * f.s, hex(0xfff07a), hex(0xfff7c0));
    cloud(f.c, f.at(0.14f, 0.16f), 300 * f.s, 1);
    cloud(f.c, f.at(0.45f, 0.1f), 220 * f.s, 2, hex(0xffffff), 0.95f);
    cloud(f.c, f.at(0.62f, 0.3f), 180 * f.s, 3, hex(0xffffff), 0.9f);
    cloud(f.c, f.at(0.95f, 0.36f), 260 * f.s, 4);
    ridge(f.c, rollingHills(0.6f * f.h, 50 * f.s, 800 * f.s, 11),
          ridgeStyle(hex(0xa6dcc0), hex(0xc5ead2), 200 * f.s, 6 * f.s, hex(0xe4fbe9, 0.8f)));
    // Kept in a variable because the barn and the trees ask it for the ground height at their own
    // x.
    const Profile mid = rollingHills(0.7f * f.h, 70 * f.s, 560 * f.s, 12);
    ridge(f.c, mid, ridgeStyle(hex(0x79cf5e), hex(0x4f9f46), 260 * f.s, 8 * f.s, hex(0xc7f58a, 0.9f)));
    // A red barn and trees on the middle hills.
    const float bx = 0.3f * f.w, by = mid(bx) + 14 * f.s;
    // The foot line lies 14 units below the ridge at the barn's centre, because the ground may
    // slope under its 120 unit width and a corner would otherwise hang in the air.
    toon(f.c,
         polygon({{bx - 60 * f.s, by},
                  {bx + 60 * f.s, by},
                  {bx + 60 * f.s, by - 70 * f.s},
                  {bx, by - 120 * f.s},
                  {bx - 60 * f.s, by - 70 * f.s}}),
         {hex(0xd94a3a), 4 * f.s, 10 * f.s, 0.35f, 0.1f, 0.2f});
    // roundedBox takes a centre and half sizes, so this door reaches from the barn's foot line up
    // to 60 units above it.
    toon(f.c, roundedBox({bx, by - 30 * f.s}, {22 * f.s, 30 * f.s}, 3 * f.s), {hex(0xffffff), 3 * f.s, 4 * f.s});
    // The roof is a bent band. At the middle it spans 112 to 126 units above the foot, which hides
    // the wall's tip at 120, and it sticks out 4 units past each wall.
    fill(f.c,
         polygon({{bx - 64 * f.s, by - 66 * f.s},
                  {bx, by - 126 * f.s},
                  {bx + 64 * f.s, by - 66 * f.s},
                  {bx + 56 * f.s, by - 60 * f.s},
                  {bx, by - 112 * f.s},
                  {bx - 56 * f.s, by - 60 * f.s}}),
         solid(hex(0x7a3a2a)));
    // Size and seed both come from t, so a tree changes only when its own t does. For t = 0.52 the
    // size is 200 + 50 * sin(20.8), about 246 units.
    for (float t : {0.08f, 0.17f, 0.52f, 0.58f, 0.76f, 0.9f})
        roundTree(f.c, {t * f.w, mid(t * f.w) + 18 * f.s}, (200 + 50 * std::sin(t * 40)) * f.s, hex(0x4fb43a),
                  static_cast<uint32_t>(t * 1000), 3.5f * f.s);
    const Profile near = rollingHills(0.85f * f.h, 45 * f.s, 640 * f.s, 13);
    // Drawn after the barn and trees so that this hill passes in front of them; the bushes that
    // stand on it have to follow.
    ridge(f.c, near,
          ridgeStyle(hex(0x5cc03f), hex(0x3f8f33), 200 * f.s, 10 * f.s, hex(0xb6f07a), 4 * f.s, hex(0x2e5a22)));
    for (float t : {0.05f, 0.36f, 0.68f, 0.97f})
        bush(f.c, {t * f.w, near(t * f.w) + 12 * f.s}, 150 * f.s, hex(0x3fa23a), static_cast<uint32_t>(t * 777),
             4 * f.s);
}

void canyon(Frame f) {
    sky(f.c, {{0.0f, hex(0x5ab8ee)}, {0.6f, hex(0xf6d6a2)}, {1.0f, hex(0xf7c58a)}});
    sunDisc(f.c, f.at(0.22f, 0.2f), 58 * f.s, hex(0xfff3a0), hex(0xffe3a0));
    cloud(f.c, f.at(0.6f, 0.14f), 240 * f.s, 21, hex(0xfff6ea), 0.85f);
    cloud(f.c, f.at(0.9f, 0.24f), 170 * f.s, 22, hex(0xfff6ea), 0.8f);
    // Flat-topped mesas with steep sides and rock layers.
    struct Butte {
        float x, halfTop, side, height;
    };
    // Builds a ridge outline from a flat base line and a list of buttes. Their x values are in
    // pixels, not fractions, and side must not be 0 because it is a divisor.
    auto mesas = [](float base, std::vector<Butte> list, float jag, uint32_t seed) {
        Noise n(seed);
        // Captures by value: the list and the noise are locals of the outer lambda, and the
        // returned outline is called after they are gone.
        return [=](float x) {
            float y = base;
            for (const Butte& b : list) {
                // t is 1 across the flat top and falls to 0 at the foot of the slope. With halfTop
                // 120 and side 60, a point 150 from the centre gets t = 0.5, so a butte 260 high
                // has risen 130 there.
                const float t = clamp01((b.halfTop + b.side - std::abs(x - b.x)) / b.side);
                // The smallest y is the highest point, so where two buttes overlap the taller one
                // wins and their heights do not add up.
                y = std::min(y, base - b.height * smoothstep(0.0f, 1.0f, t));
            }
            return y + jag * (n.fbm(x / 40.0f, 0.5f, 3) - 0.5f);
        };
    };
    // Rock bands: brightness swings by 0.07 with y, one band about 113 units tall (2 pi * 18). The
    // inner sine shifts the bands up or down by at most 18 units, so they wave instead of running
    // level.
    auto layers = [s = f.s](Rgba c, Vec2 p, float) {
        return shade(c, 0.07f * std::sin(p.y / (18 * s) + std::sin(p.x / (140 * s))));
    };
    RidgeStyle far = ridgeStyle(hex(0xeab08a), hex(0xf0c6a0), 300 * f.s);
    far.tint = layers;
    const float S = f.s, W = f.w;
    ridge(f.c,
          mesas(0.66f * f.h,
                {{0.1f * W, 120 * S, 60 * S, 260 * S},
                 {0.42f * W, 200 * S, 80 * S, 330 * S},
                 {0.8f * W, 90 * S, 50 * S, 240 * S},
                 {0.97f * W, 140 * S, 70 * S, 300 * S}},
                10 * S, 31),
          far);
    RidgeStyle mid =
        ridgeStyle(hex(0xd77a44), hex(0xb5582e), 300 * f.s, 6 * f.s, hex(0xf5b27a), 4 * f.s, hex(0x6a2a14));
    mid.tint = layers;
    // The last butte is centred beyond the right edge, at 1.05 W. On a 1920 px picture its flat
    // top begins at 1756, so only its left shoulder shows.
    const Profile midTop = mesas(0.8f * f.h,
                                 {{0.25f * W, 160 * S, 50 * S, 280 * S},
                                  {0.62f * W, 110 * S, 60 * S, 200 * S},
                                  {1.05f * W, 260 * S, 60 * S, 330 * S}},
                                 8 * S, 32);
    ridge(f.c, midTop, mid);
    // Quarry props: a crane arm, barrels, blocks and rocks.
    const Rgba steel = hex(0x6b4a3a);
    // All crane parts are offsets from this point, so moving it moves the whole crane. It sits 6
    // units below the ridge line to keep the foot buried.
    const Vec2 craneBase{0.64f * f.w, midTop(0.64f * f.w) + 6 * f.s};
    toon(f.c, capsule(craneBase, craneBase + Vec2{30 * f.s, -260 * f.s}, 9 * f.s), {steel, 3 * f.s, 4 * f.s});
    toon(f.c, capsule(craneBase + Vec2{30 * f.s, -260 * f.s}, craneBase + Vec2{-200 * f.s, -200 * f.s}, 7 * f.s),
         {steel, 3 * f.s, 4 * f.s});
    // The cable ends 110 units above the base, and the block below has its top edge at 95 + 16 =
    // 111, so the two just meet. Change them together.
    stroke(f.c, capsule(craneBase + Vec2{-190 * f.s, -200 * f.s}, craneBase + Vec2{-190 * f.s, -110 * f.s}, 0), 3 * f.s,
           solid(hex(0x3a2a22)));
    toon(f.c, roundedBox(craneBase + Vec2{-190 * f.s, -95 * f.s}, {30 * f.s, 16 * f.s}, 4 * f.s),
         {hex(0xb8bcc4), 3 * f.s, 5 * f.s});
    const Profile near = rollingHills(0.88f * f.h, 30 * f.s, 500 * f.s, 33);
    ridge(f.c, near,
          ridgeStyle(hex(0xc8683a), hex(0x9a4a26), 160 * f.s, 8 * f.s, hex(0xf0a06a), 4 * f.s, hex(0x5a2210)));
    Rng rng(34);
    for (int i = 0; i < 7; ++i) {
        const float x = rng.uniform(0.02f, 0.98f) * f.w;
        rock(f.c, {x, near(x) + 6 * f.s}, rng.uniform(30, 60) * f.s, hex(0xb07a5a), 35 + i, 3.5f * f.s);
    }
    // The barrel's centre is 30 units above the ground and its half height is 34, which sinks the
    // bottom 4 units below the ridge line.
    for (float t : {0.15f, 0.5f, 0.86f}) {
        const Vec2 p{t * f.w, near(t * f.w) - 30 * f.s};
        toon(f.c, roundedBox(p, {24 * f.s, 34 * f.s}, 6 * f.s),
             {hex(0xff7a1a), 3.5f * f.s, 8 * f.s, 0.4f, 0.15f, 0.5f});
        fill(f.c, roundedBox(p, {22 * f.s, 6 * f.s}, 2), solid(hex(0xffffff)));
    }
}

void buildingSite(Frame f) {
    sky(f.c, {{0.0f, hex(0x3a2f7a)}, {0.4f, hex(0xc04f86)}, {0.72f, hex(0xff9650)}, {1.0f, hex(0xffd27a)}});
    starfield(f.c, 60, 41, 0.25f * f.h);
    sunDisc(f.c, f.at(0.55f, 0.68f), 150 * f.s, hex(0xffe08a), hex(0xffb060));
    cloud(f.c, f.at(0.2f, 0.22f), 260 * f.s, 42, hex(0xffb0b8), 0.7f);
    cloud(f.c, f.at(0.8f, 0.3f), 200 * f.s, 43, hex(0xffc0a0), 0.7f);
    const Rgba far = hex(0x8a4a86), near = hex(0x4a2a5e);
    // Far skyline.
    Rng rng(44);
    // The step is drawn separately from the width, so a block 120 wide followed by a step of 70
    // overlaps the next by 50, while narrow blocks leave gaps. All share one flat colour, so
    // overlaps merge into a single outline.
    for (float x = 0; x < f.w; x += rng.uniform(70, 140) * f.s) {
        const float bw = rng.uniform(60, 120) * f.s, bh = rng.uniform(120, 300) * f.s;
        fill(f.c, roundedBox({x + bw / 2, 0.74f * f.h - bh / 2}, {bw / 2, bh / 2}, 4 * f.s), solid(far));
    }
    // Same colour as the skyline, so the ground and the buildings read as one silhouette.
    ridge(f.c, rollingHills(0.74f * f.h, 8 * f.s, 900 * f.s, 45), ridgeStyle(far, far, 10));
    // Unfinished buildings with scaffolding and two tower cranes.
    auto building = [&](float x, float width, float height) {
        // Floors lie every 60 units up from the base, and the window rows start 30 higher to fall
        // halfway between them. The lambda draws from the skyline's generator, so changing the
        // number of draws before it changes which windows are lit.
        const float base = 0.84f * f.h;
        for (float y = base; y > base - height; y -= 60 * f.s)
            fill(f.c, roundedBox({x, y}, {width / 2, 5 * f.s}, 2), solid(near));
        // Five columns at quarters of the width. The extra 1 px keeps rounding in the repeated
        // addition from dropping the last one.
        for (float cx = x - width / 2; cx <= x + width / 2 + 1; cx += width / 4)
            fill(f.c, roundedBox({cx, base - height / 2}, {5 * f.s, height / 2}, 2), solid(near));
        for (float y = base - 30 * f.s; y > base - height; y -= 60 * f.s)
            for (float cx = x - width / 2 + width / 8; cx < x + width / 2; cx += width / 4)
                if (rng.chance(0.35f))
                    fill(f.c, roundedBox({cx, y}, {width / 10, 14 * f.s}, 2), solid(hex(0xffd27a, 0.9f)));
    };
    building(0.16f * f.w, 260 * f.s, 420 * f.s);
    building(0.84f * f.w, 220 * f.s, 360 * f.s);
    // dir is 1 or -1 and mirrors the crane: the long arm reaches jib to that side, while the short
    // arm with its counterweight reaches 0.3 of jib to the other.
    auto crane = [&](float x, float height, float jib, float dir) {
        const float base = 0.86f * f.h, top = base - height;
        for (float side : {-1.0f, 1.0f})
            fill(f.c, capsule({x + side * 14 * f.s, base}, {x + side * 14 * f.s, top}, 3.5f * f.s), solid(near));
        // Each brace climbs 40 units from the left rail to the right one. Stopping 20 short of the
        // top limits how far the last brace can overshoot: at height 560 it starts 40 below the
        // top and ends level with it.
        for (float y = base; y > top + 20 * f.s; y -= 40 * f.s)
            fill(f.c, capsule({x - 14 * f.s, y}, {x + 14 * f.s, y - 40 * f.s}, 2.5f * f.s), solid(near));
        fill(f.c, capsule({x - dir * jib * 0.3f, top}, {x + dir * jib, top}, 6 * f.s), solid(near));
        fill(f.c, capsule({x, top - 50 * f.s}, {x + dir * jib * 0.8f, top}, 2.5f * f.s), solid(near));
        fill(f.c, capsule({x, top - 50 * f.s}, {x - dir * jib * 0.3f, top}, 2.5f * f.s), solid(near));
        fill(f.c, roundedBox({x - dir * jib * 0.25f, top + 16 * f.s}, {26 * f.s, 16 * f.s}, 3), solid(near));
        const Vec2 hook{x + dir * jib * 0.7f, top + height * 0.45f};
        fill(f.c, capsule({hook.x, top}, hook, 1.6f * f.s), solid(near));
        fill(f.c, roundedBox(hook + Vec2{0, 20 * f.s}, {50 * f.s, 8 * f.s}, 2), solid(near));
        fill(f.c, circle({x + dir * jib, top - 4 * f.s}, 6 * f.s), solid(hex(0xff4040)));
    };
    crane(0.34f * f.w, 560 * f.s, 420 * f.s, 1);
    // Faces the first crane. At 1920 px the two arms overlap between about x = 1024 and 1073, and
    // the 100 unit difference in height keeps them apart.
    crane(0.7f * f.w, 460 * f.s, 320 * f.s, -1);
    ridge(f.c, rollingHills(0.86f * f.h, 14 * f.s, 700 * f.s, 46), ridgeStyle(near, hex(0x2e1a40), 120 * f.s));
}

void winter(Frame f) {
    sky(f.c, {{0.0f, hex(0x7cc4f5)}, {0.6f, hex(0xcfe9fb)}, {1.0f, hex(0xf2f9ff)}});
    cloud(f.c, f.at(0.25f, 0.12f), 260 * f.s, 51, hex(0xffffff), 0.9f);
    cloud(f.c, f.at(0.72f, 0.2f), 220 * f.s, 52, hex(0xffffff), 0.85f);
    // Returns a tint that compares a point's depth below the ridge with a wavy limit between 0.4
    // and 1 times capDepth. With 70 the snow reaches 28 to 70 units down; deeper points keep their
    // colour.
    auto snowCaps = [](float capDepth) {
        return [capDepth](Rgba c, Vec2 p, float top) {
            const float into = p.y - top;
            const float edge = capDepth * (0.7f + 0.3f * std::sin(p.x * 0.05f));
            return into < edge ? mix(c, hex(0xffffff), 0.9f) : c;
        };
    };
    RidgeStyle far = ridgeStyle(hex(0x9fb6dc), hex(0xc8d8ef), 300 * f.s);
    far.tint = snowCaps(70 * f.s);
    ridge(f.c, peaks(0.62f * f.h, 380 * f.s, 520 * f.s, 53), far);
    RidgeStyle mid = ridgeStyle(hex(0x7f98c4), hex(0xb0c4e4), 300 * f.s, 0, kClear, 3 * f.s, hex(0x4a5a86));
    mid.tint = snowCaps(55 * f.s);
    ridge(f.c, peaks(0.72f * f.h, 260 * f.s, 700 * f.s, 54), mid);
    const Profile hills = rollingHills(0.78f * f.h, 40 * f.s, 600 * f.s, 55);
    ridge(f.c, hills,
          ridgeStyle(hex(0xf4f9ff), hex(0xd3e2f4), 200 * f.s, 6 * f.s, hex(0xffffff), 3 * f.s, hex(0x8aa3c8)));
    Rng rng(56);
    for (int i = 0; i < 14; ++i) {
        const float x = rng.uniform(0, 1) * f.w;
        pineTree(f.c, {x, hills(x) + 16 * f.s}, rng.uniform(110, 190) * f.s, hex(0x2f8a5a), true, 3 * f.s);
    }
    const Profile near = rollingHills(0.9f * f.h, 30 * f.s, 500 * f.s, 57);
    ridge(f.c, near, ridgeStyle(hex(0xffffff), hex(0xdce8f6), 150 * f.s, 0, kClear, 3.5f * f.s, hex(0x8aa3c8)));
    // Comes last so that flakes also fall in front of the nearest hill. The count follows the
    // width, 260 at 1920 px and 130 at 960, to keep the density alike.
    snowfall(f.c, static_cast<int>(260 * f.w / 1920), 58, 2 * f.s, 6 * f.s, 0.85f);
}

void arena(Frame f) {
    sky(f.c, {{0.0f, hex(0x0a0f33)}, {0.6f, hex(0x1f2a6a)}, {1.0f, hex(0x2e3c86)}});
    starfield(f.c, static_cast<int>(220 * f.w / 1920), 61, 0.5f * f.h);
    fill(f.c, circle(f.at(0.14f, 0.14f), 46 * f.s), solid(hex(0xfff6d0)));
    // Cuts the moon to a crescent by painting over its upper right. This disc reaches beyond the
    // moon's edge, so its colour has to stay close to the sky behind it.
    fill(f.c, circle(f.at(0.14f, 0.14f) + Vec2{18 * f.s, -8 * f.s}, 40 * f.s), solid(hex(0x101743)));
    // Light beams from the floodlights.
    for (float x : {0.1f, 0.9f}) {
        // The floodlight towers further down use the same position; move both or the beams will
        // not start at the lamps.
        const Vec2 lamp = f.at(x, 0.2f);
        const float dir = x < 0.5f ? 1.0f : -1.0f;
        fillSoft(f.c, polygon({lamp, lamp + Vec2{dir * 900 * f.s, 800 * f.s}, lamp + Vec2{dir * 300 * f.s, 900 * f.s}}),
                 solid(hex(0xfff8d0, 0.16f)), 60 * f.s);
    }
    // Stands: tiers packed with a cheering crowd.
    const float standTop = 0.45f * f.h, standBottom = 0.86f * f.h;
    // Half the width is 0.6 of the picture, so the stands run 0.1 past both edges and their ends
    // stay out of view.
    fill(f.c, roundedBox({f.w / 2, (standTop + standBottom) / 2}, {f.w * 0.6f, (standBottom - standTop) / 2}, 0),
         linear({0, standTop}, hex(0x3a2f6a), {0, standBottom}, hex(0x1e1840)));
    Rng rng(62);
    const Rgba shirts[6] = {hex(0xff5a5a), hex(0xffd23a), hex(0x5ad2ff), hex(0xffffff), hex(0x7aff7a), hex(0xff8ad2)};
    for (float y = standTop + 26 * f.s; y < standBottom - 10 * f.s; y += 30 * f.s) {
        fill(f.c, roundedBox({f.w / 2, y + 12 * f.s}, {f.w, 3 * f.s}, 0), solid(hex(0x14102e)));
        // Each row starts at its own random offset, so heads do not line up in columns from tier
        // to tier.
        for (float x = rng.uniform(0, 14) * f.s; x < f.w; x += rng.uniform(14, 22) * f.s) {
            // The bounds of range() must match the six entries of shirts.
            const Rgba shirt = withAlpha(shirts[rng.range(0, 5)], 0.85f);
            fill(f.c, circle({x, y - 5 * f.s}, 5 * f.s), solid(hex(0xf0c090, 0.85f)));
            fill(f.c, roundedBox({x, y + 5 * f.s}, {6 * f.s, 6 * f.s}, 3 * f.s), solid(shirt));
            if (rng.chance(0.15f))
                fill(f.c, capsule({x + 5 * f.s, y}, {x + 10 * f.s, y - 14 * f.s}, 2 * f.s), solid(shirt));
        }
    }
    // Roof edge with pennants.
    toon(f.c, roundedBox({f.w / 2, standTop - 6 * f.s}, {f.w * 0.6f, 12 * f.s}, 4 * f.s),
         {hex(0xd8dcef), 3 * f.s, 4 * f.s});
    for (float x = 20 * f.s; x < f.w; x += 60 * f.s) {
        // x is (20 + 60 k) units, so the quotient is k plus a third. That margin lets the cast
        // give k despite rounding, and the seventh pennant repeats the first colour.
        const Rgba col = shirts[static_cast<int>(x / (60 * f.s)) % 6];
        toon(
            f.c,
            polygon({{x - 14 * f.s, standTop + 6 * f.s}, {x + 14 * f.s, standTop + 6 * f.s}, {x, standTop + 34 * f.s}}),
            {col, 2 * f.s, 3 * f.s, 0.3f, 0.1f, 0.2f});
    }
    // Floodlight towers.
    for (float x : {0.1f, 0.9f}) {
        const Vec2 lamp = f.at(x, 0.2f);
        // Centred between lamp and lower edge with half that distance as half height, so the mast
        // runs from the lamp to the bottom of the picture. The lamp housing comes after it to
        // cover the top end.
        toon(f.c, roundedBox({lamp.x, (lamp.y + f.h) / 2}, {10 * f.s, (f.h - lamp.y) / 2}, 3 * f.s),
             {hex(0x5a6490), 3 * f.s, 4 * f.s});
        toon(f.c, roundedBox(lamp, {70 * f.s, 40 * f.s}, 8 * f.s), {hex(0x4a5480), 4 * f.s, 6 * f.s});
        for (int i = 0; i < 3; ++i)
            for (int j = 0; j < 2; ++j) {
                // Three columns at -42, 0 and 42 units and two rows at -18 and 18, centred on the
                // housing.
                const Vec2 p = lamp + Vec2{(i - 1) * 42 * f.s, (j - 0.5f) * 36 * f.s};
                fillSoft(f.c, circle(p, 26 * f.s), solid(hex(0xfff6c0, 0.5f)), 24 * f.s);
                fill(f.c, circle(p, 14 * f.s), solid(hex(0xfffbe6)));
            }
    }
    ridge(f.c, rollingHills(0.88f * f.h, 4 * f.s, 900 * f.s, 63),
          ridgeStyle(hex(0x3aa04a), hex(0x1f6a32), 120 * f.s, 6 * f.s, hex(0x7ae07a, 0.8f)));
}

void storm(Frame f) {
    sky(f.c, {{0.0f, hex(0x1e2638)}, {0.5f, hex(0x46546e)}, {1.0f, hex(0x7c889c)}});
    // Lightning behind the cloud bank.
    const std::vector<Vec2> bolt{f.at(0.62f, 0.05f), f.at(0.58f, 0.2f), f.at(0.63f, 0.22f),
                                 f.at(0.55f, 0.45f), f.at(0.6f, 0.47f), f.at(0.52f, 0.66f)};
    // The bolt is one path drawn three times from wide to thin: a soft glow, a pale body and a
    // white core. Reversing the order would bury the core.
    fillSoft(f.c, curve(bolt, 30 * f.s), solid(hex(0xbfd6ff, 0.35f)), 60 * f.s);
    fill(f.c, curve(bolt, 6 * f.s), solid(hex(0xfffbd6)));
    fill(f.c, curve(bolt, 2.5f * f.s), solid(hex(0xffffff)));
    // Seven clouds from edge to edge, alternating between 0.08 and 0.13 of the height, cover the
    // upper part of the bolt.
    for (int i = 0; i < 7; ++i)
        cloud(f.c, f.at(i / 6.0f, 0.08f + 0.05f * (i % 2)), 420 * f.s, 70 + i, hex(0x56627a), 0.95f);
    for (int i = 0; i < 5; ++i) cloud(f.c, f.at(0.1f + i / 4.5f, 0.24f), 300 * f.s, 80 + i, hex(0x6c7890), 0.9f);
    // Wheels tumbling out of the sky, with speed streaks: far off, small and hazed by the
    // storm, so they never pass for the wheels that really fall on the road.
    Rng rng(71);
    for (int i = 0; i < 9; ++i) {
        // Braces evaluate left to right, so x is drawn before y. The wheel's radius and turn
        // follow from the same generator, so an extra draw here changes all later wheels.
        const Vec2 p{rng.uniform(0.05f, 0.95f) * f.w, rng.uniform(0.32f, 0.62f) * f.h};
        const float r = rng.uniform(12, 26) * f.s;
        // The streak trails up and slightly left of the wheel and fades to nothing 3.5 radii above
        // it: 70 units for a radius of 20.
        fillSoft(f.c, capsule(p, p - Vec2{r * 0.4f, r * 3.5f}, r * 0.8f),
                 linear(p, hex(0xdde6f5, 0.3f), p - Vec2{0, r * 3.5f}, hex(0xdde6f5, 0)), r * 0.8f);
        wheel(f.c, p, r, rng.uniform(0, 6.28f), hex(0xb8c0cc), 2.5f * f.s);
        // Lays storm colour at 55 percent over the finished wheel, a little beyond its rim, so it
        // must follow wheel().
        fill(f.c, circle(p, r * 1.05f), solid(hex(0x56627a, 0.55f)));
    }
    rain(f.c, static_cast<int>(500 * f.w / 1920), 72, 40 * f.s, hex(0xc8d6ea, 0.45f));
    ridge(f.c, rollingHills(0.76f * f.h, 40 * f.s, 700 * f.s, 73), ridgeStyle(hex(0x4a5e5a), hex(0x3a4a48), 200 * f.s));
    ridge(f.c, rollingHills(0.86f * f.h, 30 * f.s, 500 * f.s, 74),
          ridgeStyle(hex(0x2f6a48), hex(0x234a36), 150 * f.s, 5 * f.s, hex(0x6aa080, 0.7f), 3 * f.s, hex(0x14261c)));
}

void highSky(Frame f) {
    sky(f.c, {{0.0f, hex(0x0b2f7a)}, {0.45f, hex(0x2f7fd8)}, {1.0f, hex(0xa8defc)}});
    starfield(f.c, 40, 81, 0.18f * f.h);
    sunDisc(f.c, f.at(0.5f, 0.3f), 70 * f.s, hex(0xfff6c0), hex(0xffffff));
    auto rocky = [s = f.s](Rgba c, Vec2 p, float top) {
        const float into = p.y - top;
        // Snow covers the first 24 to 40 units below the ridge, its lower edge waving with x; rock
        // below it gets slanting light and dark bands.
        if (into < 40 * s * (0.8f + 0.2f * std::sin(p.x * 0.03f))) return mix(c, hex(0xffffff), 0.85f);
        return shade(c, 0.08f * std::sin(p.x / (30 * s) + p.y / (50 * s)));
    };
    // Peaks rising on both sides above a sea of clouds.
    RidgeStyle peaksStyle = ridgeStyle(hex(0x5a6a9a), hex(0x8a9ac4), 500 * f.s, 0, kClear, 4 * f.s, hex(0x2a3460));
    peaksStyle.tint = rocky;
    struct Peak {
        float x, top, slope;
    };
    const std::vector<Peak> summits{{0.06f * f.w, 0.16f * f.h, 1.5f},
                                    {0.2f * f.w, 0.42f * f.h, 1.2f},
                                    {0.86f * f.w, 0.36f * f.h, 1.4f},
                                    {0.98f * f.w, 0.12f * f.h, 1.7f}};
    const Noise jag(84);
    // Each summit is a cone: y grows by slope for every pixel sideways, so slope 1.5 is 150 px
    // lower at 100 px from the tip. The highest cone wins at each x, and noise then roughens the
    // edge. The summits and noise are captured as copies.
    const Profile cliffs = [summits, jag, s = f.s](float x) {
        float y = 1e9f;
        for (const Peak& p : summits) y = std::min(y, p.top + p.slope * std::abs(x - p.x));
        return y + 60 * s * (jag.fbm(x / (90 * s), 0.5f, 4) - 0.5f);
    };
    ridge(f.c, cliffs, peaksStyle);
    for (int i = 0; i < 9; ++i)
        cloud(f.c, f.at(i / 8.0f, 0.74f + 0.03f * (i % 3)), 460 * f.s, 90 + i, hex(0xffffff), 0.97f);
    // The absolute sine makes nine rounded humps across the width, each 24 units high with a sharp
    // dip between neighbours. The faster sine adds ripples of up to 10 units.
    const Profile bank = [w = f.w, h = f.h, s = f.s](float x) {
        return 0.82f * h - 24 * s * std::abs(std::sin(x / w * 9 * kPi)) - 10 * s * std::sin(x / w * 31 * kPi);
    };
    ridge(f.c, bank, ridgeStyle(hex(0xffffff), hex(0xd8ecfb), 200 * f.s, 0, kClear, 3 * f.s, hex(0xa8c4e4)));
    // A few birds.
    Rng rng(83);
    for (int i = 0; i < 5; ++i) {
        const Vec2 p{rng.uniform(0.3f, 0.7f) * f.w, rng.uniform(0.35f, 0.55f) * f.h};
        const float r = rng.uniform(10, 18) * f.s;
        // Five points form a shallow M: the body at p, wing bends 0.45 r above it and tips 0.3 r
        // above it.
        stroke(f.c,
               curve({p - Vec2{r, r * 0.3f}, p - Vec2{r * 0.45f, r * 0.45f}, p, p + Vec2{r * 0.45f, -r * 0.45f},
                      p + Vec2{r, -r * 0.3f}},
                     0),
               2.5f * f.s, solid(hex(0x1e2a50)));
    }
}

}  // namespace

// Any number outside 0 to 5 gives the high sky. The scale depends on height alone, so a wider
// canvas spreads things out without enlarging them.
Canvas background(int world, int width, int height) {
    Canvas c(width, height, hex(0x000000));
    const Frame f{c, static_cast<float>(width), static_cast<float>(height), height / 1080.0f};
    switch (world) {
        case 0: countryside(f); break;
        case 1: canyon(f); break;
        case 2: buildingSite(f); break;
        case 3: winter(f); break;
        case 4: arena(f); break;
        case 5: storm(f); break;
        default: highSky(f); break;
    }
    return c;
}

void makeBackgrounds(AssetWriter& out) {
    for (int world = 0; world <= 6; ++world)
        out.picture("bg/bg" + std::to_string(world), background(world, 1920, 1080));
}

}  // namespace yokus::assetgen
