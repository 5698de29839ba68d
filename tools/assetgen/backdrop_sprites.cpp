// Loose backdrop pieces for parallax and scenery: clouds, hill strips that tile
// side by side, tree, bush, a wooden road sign, and the aeroplane with its banner.
#include <cmath>

#include "families.h"
#include "noise.h"
#include "output.h"
#include "scenery.h"

namespace yokus::assetgen {

namespace {

constexpr float kPi = 3.14159265f;
const Rgba kInk = hex(0x22182a);

Canvas cloudPicture(int w, int h, uint32_t seed) {
    Canvas c(w, h);
    // A cloud of width W rises about 0.33 W above its centre and hangs 0.17 W below.
    const float width = w * 0.8f;
    cloud(c, {w * 0.5f, h - 0.2f * width - 6}, width, seed, hex(0xffffff), 1.0f, 4);
    return c;
}

// Strips 2048 px wide whose ridge repeats exactly, so copies placed edge to edge join.
Canvas hillStrip(bool nearLayer) {
    const int w = 2048, h = 400;
    Canvas c(w, h);
    if (nearLayer) {
        const Profile top = rollingHills(150, 60, 512, 101, static_cast<float>(w));
        RidgeStyle s;
        s.top = hex(0x6ccf4a);
        s.bottom = hex(0x3f9a38);
        s.depth = 250;
        s.rim = 10;
        s.rimColor = hex(0xbaf27e);
        s.outline = 4;
        s.outlineColor = hex(0x2a5a22);
        ridge(c, top, s);
        Rng rng(102);
        for (int i = 0; i < 40; ++i) {
            const float x = rng.uniform(0, w);
            const Rgba petal = rng.chance(0.5f) ? hex(0xffffff) : hex(0xffd84a);
            for (float dx : {-static_cast<float>(w), 0.0f, static_cast<float>(w)}) {
                const Vec2 p{x + dx, top(x) + rng.uniform(14, 60)};
                fill(c, circle(p, 4), solid(petal));
                fill(c, circle(p, 1.6f), solid(hex(0xff9a2a)));
            }
        }
    } else {
        RidgeStyle s;
        s.top = hex(0x9fd6c4);
        s.bottom = hex(0xbfe6d8);
        s.depth = 300;
        s.rim = 8;
        s.rimColor = hex(0xe2fbef, 0.8f);
        ridge(c, rollingHills(170, 80, 1024, 103, static_cast<float>(w)), s);
    }
    return c;
}

Canvas treePicture() {
    Canvas c(256, 320);
    roundTree(c, {128, 312}, 300, hex(0x4fb43a), 111, 5);
    return c;
}

Canvas bushPicture() {
    Canvas c(220, 120);
    bush(c, {110, 114}, 200, hex(0x3fa23a), 112, 4.5f);
    return c;
}

Canvas sign() {
    Canvas c(180, 220);
    const Rgba wood = hex(0xc98a4a), dark = hex(0x3a2212);
    // The post ends 4 px above the picture's edge, so its foot never shows above the board.
    toon(c, roundedBox({90, 148}, {9, 64}, 4), {hex(0xa0652e), 4, 4, 0.3f, 0.1f, 0.2f, dark});
    const Shape board = grow(polygon({{16, 34}, {136, 34}, {168, 72}, {136, 110}, {16, 110}}), 6);
    toon(c, board, {wood, 5, 10, 0.4f, 0.12f, 0.3f, dark});
    grain(c, grow(board, -5), 4, 0.15f, 113, 6);
    stroke(c, roundedBox({88, 72}, {80, 1}, 1), 2, solid(hex(0x8a5428, 0.6f)));
    toon(c, polygon({{40, 64}, {104, 64}, {104, 50}, {134, 72}, {104, 94}, {104, 80}, {40, 80}}),
         {hex(0xffffff), 3, 4, 0.2f, 0.05f, 0.2f, dark});
    for (Vec2 p : {Vec2{26, 46}, Vec2{26, 98}}) {
        fill(c, circle(p, 3.5f), solid(hex(0x3a3d46)));
        fill(c, circle(p - Vec2{1, 1}, 1.2f), solid(hex(0xd8dbe2)));
    }
    return c;
}

// Faces left: it crosses the screen from right to left towing the banner behind it.
Canvas plane() {
    Canvas c(300, 140);
    const Rgba body = hex(0xffc62a), trim = hex(0xe8412f);
    toon(c, grow(polygon({{244, 60}, {286, 18}, {296, 22}, {284, 66}}), 4), {trim, 4, 6, 0.4f, 0.1f, 0.4f, kInk});
    toon(c, roundedBox({262, 70}, {30, 6}, 5), {shade(trim, -0.1f), 3.5f, 4, 0.4f, 0.1f, 0.3f, kInk});
    const Shape fuselage = smoothUnite(ellipse({140, 76}, {100, 30}), capsule({150, 72}, {272, 66}, 14), 20);
    toon(c, fuselage, {body, 4.5f, 12, 0.45f, 0.15f, 0.5f, kInk});
    fill(c, intersect(grow(fuselage, -4), roundedBox({160, 86}, {140, 5}, 3)), solid(trim));
    // Cockpit with the pilot and goggles.
    fill(c, circle({124, 46}, 13), solid(hex(0xffc996)));
    stroke(c, circle({124, 46}, 13), 3, solid(kInk));
    toon(c, intersect(circle({126, 43}, 14), roundedBox({126, 34}, {20, 10}, 0)), {hex(0x8a5a2a), 3, 3, 0.4f});
    fill(c, circle({114, 44}, 4), solid(hex(0x7fd0ff)));
    stroke(c, circle({114, 44}, 4), 2, solid(kInk));
    toon(c, subtract(ellipse({126, 56}, {30, 12}), roundedBox({126, 44}, {40, 8}, 0)),
         {hex(0xbfe8ff), 3, 3, 0.3f, 0.05f, 0.8f, kInk});
    // Wing, wheel strut and the spinning propeller.
    toon(c, rotatedAbout(roundedBox({150, 84}, {64, 9}, 8), {150, 84}, 0.06f),
         {shade(trim, 0.05f), 4, 6, 0.45f, 0.1f, 0.5f, kInk});
    toon(c, capsule({118, 100}, {110, 120}, 3), {hex(0x4a5163), 3, 2});
    toon(c, circle({108, 122}, 10), {hex(0x34323d), 3, 4, 0.4f, 0.05f, 0.3f, kInk});
    fill(c, circle({108, 122}, 4), solid(hex(0xc9ccd4)));
    toon(c, ellipse({36, 76}, {12, 16}), {hex(0xe8412f), 4, 5, 0.5f, 0.1f, 0.7f, kInk});
    fillSoft(c, ellipse({24, 76}, {8, 52}), solid(hex(0xe8eef8, 0.5f)), 8);
    stroke(c, ellipse({24, 76}, {6, 50}), 2, solid(hex(0x6a7488, 0.6f)));
    toon(c, circle({26, 76}, 6), {hex(0xc9ccd4), 3, 3, 0.5f, 0, 0.8f, kInk});
    return c;
}

// The cloth the plane tows, tied on at its left end; left plain so a text can go on it.
Canvas banner() {
    Canvas c(520, 110);
    const Rgba cloth = hex(0xfff6e0), trim = hex(0xe8412f);
    stroke(c, curve({{0, 54}, {20, 58}, {44, 56}}, 0), 2.5f, solid(hex(0x5a4a3a)));
    std::vector<Vec2> edge;
    const float x0 = 48, x1 = 512;
    for (int i = 0; i <= 24; ++i) {
        const float t = i / 24.0f, x = lerp(x0, x1, t);
        edge.push_back({x, 12 + 7 * std::sin(t * 3 * kPi) * t});
    }
    for (int i = 24; i >= 0; --i) {
        const float t = i / 24.0f, x = lerp(x0, x1, t);
        edge.push_back({x, 98 + 7 * std::sin(t * 3 * kPi) * t});
    }
    const Shape body = polygon(edge);
    toon(c, body, {cloth, 4, 10, 0.35f, 0.06f, 0.3f, kInk});
    // Folds of the cloth as soft vertical shading that follows the wave.
    for (int i = 1; i < 6; ++i) {
        const float x = lerp(x0, x1, i / 6.0f);
        fillSoft(c, intersect(grow(body, -4), roundedBox({x, 55}, {10, 60}, 0)), solid(hex(0xd8c8a8, 0.35f)), 14);
    }
    const Shape border = subtract(grow(body, -4), grow(body, -12));
    fill(c, border, solid(trim));
    toon(c, roundedBox({46, 55}, {4, 46}, 3), {hex(0x8a5428), 3, 2, 0.3f});
    return c;
}

}  // namespace

void makeBackdropSprites(AssetWriter& out) {
    out.picture("bg/cloud1", cloudPicture(512, 300, 121));
    out.picture("bg/cloud2", cloudPicture(400, 240, 122));
    out.picture("bg/cloud3", cloudPicture(320, 200, 123));
    out.picture("bg/hill_far", hillStrip(false));
    out.picture("bg/hill_near", hillStrip(true));
    out.picture("bg/tree", treePicture());
    out.picture("bg/bush", bushPicture());
    out.picture("bg/sign", sign());
    out.picture("bg/plane", plane());
    out.picture("bg/banner", banner());
}

}  // namespace yokus::assetgen
