// The player's buggy: body, wheel, driver, the cargo trailer and exhaust smoke.
// It faces right (+x); pictures are 100 px per world unit.
#include "sprites_car.h"

#include <cmath>

#include "families.h"
#include "output.h"
#include "scenery.h"

namespace yokus::assetgen {

namespace {

const Rgba kInk = hex(0x22182a);
const Rgba kSteel = hex(0x4a5163);

Shape above(float y) { return roundedBox({0, y - 5000}, {10000, 5000}, 0); }

// Fender flare over a wheel arch.
void fender(Canvas& c, Vec2 wheel, float inner, float outer, Rgba colour) {
    const Shape ring = intersect(subtract(circle(wheel, outer), circle(wheel, inner)), above(wheel.y + 8));
    toon(c, ring, {colour, 4, 5, 0.5f, 0.05f, 0.6f, kInk});
}

void headlight(Canvas& c, Vec2 p, Vec2 r) {
    fillSoft(c, ellipse(p, r * 1.8f), solid(hex(0xfff4b0, 0.35f)), r.x);
    toon(c, ellipse(p, r), {hex(0xfff3a6), 3, r.x * 0.6f, 0.5f, 0.1f, 0.9f, kInk});
}

}  // namespace

Canvas cargoTrailer() {
    Canvas c(330, 120);
    const Vec2 wheelAt{128, 96};
    // Drawbar and coupler reach forward (right) to the car's tow hitch.
    toon(c, capsule({236, 92}, {312, 96}, 5), {kSteel, 3, 3, 0.4f, 0.05f, 0.5f, kInk});
    toon(c, subtract(circle({318, 96}, 9), circle({318, 96}, 4)), {hex(0x767e90), 3, 3, 0.5f, 0, 0.6f, kInk});
    // The far wall shows above the near one: the trailer is open on top.
    toon(c, roundedBox({128, 24}, {112, 8}, 4), {hex(0x8a5428), 3, 2, 0.2f, 0, 0, hex(0x3a2212)});
    const Shape box = roundedBox({128, 58}, {116, 32}, 8);
    toon(c, box, {hex(0xc98a4a), 4, 3, 0.2f, 0.05f, 0, hex(0x3a2212)});
    for (int i = 0; i < 3; ++i) {
        const Shape plank = roundedBox({128, 38.0f + i * 20}, {108, 8.5f}, 3);
        toon(c, plank, {hex(i == 1 ? 0xd89a56 : 0xcf914f), 1.5f, 4, 0.35f, 0.1f, 0.3f, hex(0x3a2212)});
        grain(c, plank, 3, 0.14f, 200 + i, 6);
    }
    for (float x : {18.0f, 128.0f, 238.0f}) {
        toon(c, roundedBox({x, 58}, {7, 33}, 3), {hex(0x7f8799), 2.5f, 3, 0.45f, 0.1f, 0.6f, kInk});
        for (float y : {34.0f, 82.0f}) fill(c, circle({x, y}, 2.2f), solid(hex(0x2e3340)));
    }
    toon(c, roundedBox({150, 94}, {142, 5}, 3), {kSteel, 3, 2, 0.3f, 0, 0.3f, kInk});
    fender(c, wheelAt, 46, 54, hex(0x3d4456));
    toon(c, roundedBox({8, 70}, {5, 8}, 2), {hex(0xff4b3a), 2, 3, 0.5f, 0.1f, 0.8f, kInk});
    return c;
}

namespace {

Canvas smoke() {
    Canvas c(64, 64);
    const Vec2 puffs[5] = {{32, 38}, {20, 36}, {44, 36}, {27, 24}, {40, 26}};
    const float radii[5] = {17, 12, 12, 12, 10};
    for (int i = 0; i < 5; ++i) {
        fillSoft(c, circle(puffs[i], radii[i]),
                 radial(puffs[i] - Vec2{4, 5}, radii[i] * 1.4f, hex(0xf4f4f8, 0.95f), hex(0xa2a2b0, 0.85f)), 7);
    }
    return c;
}

}  // namespace

Canvas carBody() {
    Canvas c(400, 170);
    const Rgba paint = hex(0xe9382f);
    // Roll bar and seat back stay behind the driver, who sits at about x 155..215.
    toon(c, curve({{112, 50}, {116, 18}, {128, 8}, {140, 10}, {148, 22}, {150, 60}}, 5),
         {hex(0x3e4454), 3, 3, 0.5f, 0.05f, 0.6f, kInk});
    toon(c, rotatedAbout(roundedBox({146, 56}, {9, 28}, 8), {146, 56}, -0.12f),
         {hex(0x3b3444), 3, 5, 0.4f, 0.1f, 0.4f, kInk});
    // Steering column and wheel in front of the driver's hands.
    toon(c, capsule({262, 80}, {244, 52}, 3.5f), {kSteel, 2.5f, 2, 0.4f, 0, 0.4f, kInk});
    toon(c, rotatedAbout(subtract(ellipse({242, 50}, {5, 15}), ellipse({242, 50}, {1.5f, 11})), {242, 50}, 0.45f),
         {hex(0x2b2e38), 2.5f, 2, 0.4f, 0, 0.5f, kInk});

    // Hull: a raised rear deck over the driven wheel, a low open cockpit and a
    // rounded bonnet over the front wheel, cut by the wheel arches.
    Shape hull = roundedBox({200, 110}, {190, 26}, 18);
    hull = smoothUnite(hull, roundedBox({76, 84}, {66, 44}, 20), 12);
    hull = smoothUnite(hull, grow(polygon({{262, 50}, {360, 58}, {384, 92}, {384, 126}, {262, 126}}), 10), 12);
    const float arch = 61;
    hull = subtract(hull, circle(kRearWheel, arch));
    hull = subtract(hull, circle(kFrontWheel, arch));
    dropShadow(c, hull, {0, 6}, 10, 0.25f);
    // Dark underside between the wheels.
    toon(c, roundedBox({200, 138}, {52, 7}, 4), {hex(0x2e3240), 3, 2, 0.3f, 0, 0, kInk});
    toon(c, hull, {paint, 4.5f, 14, 0.45f, 0.2f, 0.55f, kInk});
    const Shape inside = grow(hull, -5);
    // Racing stripe, door, roundel.
    fill(c, intersect(inside, roundedBox({200, 92}, {200, 5.5f}, 2)), solid(hex(0xffffff)));
    fill(c, intersect(inside, roundedBox({200, 102}, {200, 2}, 1)), solid(hex(0xffd23a)));
    stroke(c, roundedBox({201, 110}, {38, 22}, 8), 2, solid(hex(0x8c1a18, 0.7f)));
    toon(c, circle({201, 112}, 13), {hex(0xffffff), 2.5f, 3, 0.3f, 0.05f, 0.3f, kInk});
    fill(c, star({201, 112.5f}, 9, 4, 5, 0), solid(hex(0xffc21a)));
    stroke(c, star({201, 112.5f}, 9, 4, 5, 0), 1.5f, solid(hex(0xc27a00)));
    // Bonnet vents and a fuel cap on the deck.
    for (int i = 0; i < 3; ++i)
        fill(c, capsule({292.0f + i * 16, 64}, {302.0f + i * 16, 65}, 2.2f), solid(hex(0x8c1a18, 0.8f)));
    toon(c, circle({52, 56}, 7), {hex(0xc9ccd4), 2.5f, 3, 0.5f, 0, 0.8f, kInk});
    fender(c, kRearWheel, arch, arch + 8, shade(paint, -0.25f));
    fender(c, kFrontWheel, arch, arch + 8, shade(paint, -0.25f));
    // Windscreen.
    const Shape glass = polygon({{260, 62}, {244, 14}, {256, 11}, {276, 62}});
    fill(c, glass, linear({250, 14}, hex(0xcfefff, 0.75f), {270, 62}, hex(0x7cc4ef, 0.5f)));
    fill(c, intersect(glass, capsule({250, 18}, {266, 60}, 1.6f)), solid(hex(0xffffff, 0.8f)));
    stroke(c, glass, 3.5f, solid(kInk));
    // Lights, bumpers, exhaust.
    headlight(c, {384, 80}, {7, 10});
    toon(c, roundedBox({14, 62}, {6, 10}, 3), {hex(0xff5a3a), 2.5f, 3, 0.5f, 0.1f, 0.9f, kInk});
    toon(c, roundedBox({388, 118}, {9, 10}, 4), {hex(0x5a6274), 3, 3, 0.4f, 0.1f, 0.5f, kInk});
    toon(c, roundedBox({12, 118}, {9, 10}, 4), {hex(0x5a6274), 3, 3, 0.4f, 0.1f, 0.5f, kInk});
    toon(c, capsule({4, 140}, {40, 140}, 4.5f), {hex(0x9aa0ad), 2.5f, 3, 0.5f, 0, 0.7f, kInk});
    fill(c, circle({5, 140}, 2.5f), solid(hex(0x2a2a30)));
    return c;
}

Canvas carWheel(float turn) {
    Canvas c(110, 110);
    wheel(c, {55, 55}, 53, turn, hex(0xd6dbe5), 3.5f);
    return c;
}

Canvas driverTorso() {
    Canvas c(60, 90);
    const Rgba suit = hex(0x2f7fe3);
    // Scarf end flapping behind.
    toon(c, grow(polygon({{20, 10}, {4, 20}, {2, 12}, {16, 5}}), 2), {hex(0xffd23a), 2.5f, 3, 0.3f, 0.05f, 0.3f, kInk});
    const Shape body = smoothUnite(roundedBox({27, 58}, {17, 29}, 14), roundedBox({30, 24}, {15, 10}, 8), 6);
    toon(c, body, {suit, 3, 8, 0.45f, 0.15f, 0.4f, kInk});
    stroke(c, capsule({32, 30}, {30, 84}, 0), 1.6f, solid(hex(0x1c4f96, 0.8f)));
    fill(c, star({21, 42}, 5, 2.2f, 5, 0), solid(hex(0xffd23a)));
    toon(c, roundedBox({29, 9}, {12, 6}, 5), {hex(0xffd23a), 2.5f, 3, 0.35f, 0.05f, 0.4f, kInk});
    // Arm reaching forward to the steering wheel.
    toon(c, unite(capsule({30, 28}, {42, 46}, 6), capsule({42, 46}, {52, 40}, 5.5f)),
         {shade(suit, -0.1f), 3, 5, 0.45f, 0.1f, 0.4f, kInk});
    toon(c, circle({53, 39}, 5.5f), {hex(0xf4f4f8), 2.5f, 3, 0.4f, 0.05f, 0.5f, kInk});
    return c;
}

Canvas driverHead() {
    Canvas c(70, 70);
    const Rgba skin = hex(0xffc996);
    toon(c, ellipse({26, 44}, {5, 7}), {skin, 2.5f, 3, 0.3f, 0.1f, 0.2f, kInk});
    const Shape face = circle({36, 39}, 24);
    toon(c, face, {skin, 3, 7, 0.35f, 0.1f, 0.3f, kInk});
    toon(c, circle({59, 45}, 5), {shade(skin, -0.05f), 2.5f, 3, 0.4f, 0.05f, 0.5f, kInk});
    fill(c, circle({47, 52}, 4), solid(hex(0xff7a8a, 0.45f)));
    // Eye looking ahead, a smile and a chin strap along the jaw.
    toon(c, ellipse({49, 41}, {5.5f, 6.5f}), {hex(0xffffff), 2, 2, 0.2f, 0, 0, kInk});
    fill(c, circle({51.5f, 42}, 3.2f), solid(hex(0x2a1a2e)));
    fill(c, circle({52.6f, 40.4f}, 1.2f), solid(hex(0xffffff)));
    stroke(c, curve({{45, 54}, {51, 58}, {57, 54}}, 0), 2.4f, solid(kInk));
    stroke(c, curve({{27, 36}, {29, 50}, {38, 61}}, 0), 2.2f, solid(hex(0x6a4a2a, 0.85f)));
    // Helmet with a star and goggles pushed up on it, clear of the eye.
    const Shape dome = intersect(circle({35, 33}, 28), above(31));
    const Shape helmet = unite(dome, roundedBox({50, 30}, {15, 3.5f}, 3));
    toon(c, helmet, {hex(0xf23c2c), 3, 8, 0.45f, 0.15f, 0.6f, kInk});
    fill(c, star({22, 22}, 7, 3, 5, -0.2f), solid(hex(0xffd23a)));
    stroke(c, intersect(circle({35, 33}, 26), above(22)), 3, solid(hex(0x6a4a2a)));
    toon(c, circle({48, 16}, 7), {hex(0x7fd0ff), 2.5f, 3, 0.5f, 0.1f, 0.9f, kInk});
    toon(c, circle({34, 13}, 6), {hex(0x7fd0ff), 2.5f, 3, 0.5f, 0.1f, 0.9f, kInk});
    return c;
}

void makeCar(AssetWriter& out) {
    out.picture("Car/body", carBody());
    out.picture("Car/wheel", carWheel());
    out.picture("Car/driver_torso", driverTorso());
    out.picture("Car/driver_head", driverHead());
    out.picture("Car/trailer", cargoTrailer());
    out.picture("Car/smoke", smoke());
}

}  // namespace yokus::assetgen
