// Parked cars of the ramp world: an old rounded van in two liveries and its wheel.
#include <cmath>

#include "families.h"
#include "output.h"
#include "scenery.h"

namespace yokus::assetgen {

namespace {

const Rgba kInk = hex(0x22182a);
// Wheel centres in pixels of the van picture. The arch cut-outs and the flares are both placed
// from them, and van() leaves the wheels themselves out.
constexpr Vec2 kRear{98, 146}, kFront{322, 146};

// Filled by position in makeParkedCars, so the order of the fields matters. The trim colour is
// used for the star on the side.
struct Livery {
    Rgba lower, upper, trim;
    bool roofRack;
};

// Stands in for the half-plane above y: the box is centred 5000 px higher and is 5000 px in
// half-height, so its lower edge lies exactly on y.
Shape above(float y) { return roundedBox({0, y - 5000}, {10000, 5000}, 0); }

void window(Canvas& c, const Shape& s) {
    // The gradient is fixed to picture coordinates, not to the window, so neighbouring panes are
    // shaded alike at the same height.
    fill(c, s, linear({0, 30}, hex(0xd8f3ff), {0, 80}, hex(0x82c6ea)));
    const Box b = s.bounds;
    // The glint is a band 12 px wide that leans 20 px to the right from bottom to top. It needs a
    // window 40 px wide to show whole; the intersection trims it at the corners.
    fill(c, intersect(s, polygon({{b.x0 + 8, b.y1}, {b.x0 + 20, b.y1}, {b.x0 + 40, b.y0}, {b.x0 + 28, b.y0}})),
         solid(hex(0xffffff, 0.55f)));
    stroke(c, s, 3.5f, solid(kInk));
}

Canvas van(const Livery& l) {
    Canvas c(420, 180);
    // The rack comes before the body, whose top edge at y = 26 then covers the feet of the posts,
    // which reach down to y = 28.
    if (l.roofRack) {
        toon(c, roundedBox({190, 12}, {120, 4}, 2), {hex(0x5a6274), 3, 2, 0.4f, 0, 0.5f, kInk});
        for (float x : {90.0f, 290.0f}) toon(c, roundedBox({x, 20}, {4, 8}, 2), {hex(0x5a6274), 2.5f, 2, 0.3f});
        toon(c, roundedBox({150, 2 + 2.0f}, {40, 6}, 4), {hex(0x9b6a3a), 2.5f, 3, 0.4f, 0.1f, 0.3f, kInk});
        toon(c, roundedBox({235, 2 + 3.0f}, {30, 5}, 4), {hex(0x3f8fd0), 2.5f, 3, 0.4f, 0.1f, 0.3f, kInk});
    }
    Shape body = roundedBox({206, 92}, {194, 66}, 46);
    body = smoothUnite(body, roundedBox({360, 118}, {48, 34}, 22), 14);
    // The arches are cut after the nose is joined on; a later union could fill them in again.
    body = subtract(body, circle(kRear, 54));
    body = subtract(body, circle(kFront, 54));
    dropShadow(c, body, {0, 6}, 10, 0.25f);
    toon(c, body, {l.upper, 4.5f, 16, 0.45f, 0.15f, 0.5f, kInk});
    // Two-tone paint: the lower half in the livery colour under a chrome strip.
    const Shape inside = grow(body, -4.5f);
    // The lower colour starts at y = 92 and the chrome strip covers y = 90 to 98, so the strip
    // must be painted second to hide the seam.
    const Shape lower = intersect(inside, roundedBox({210, 132}, {220, 40}, 0));
    fill(c, lower, linear({0, 92}, shade(l.lower, 0.12f), {0, 160}, shade(l.lower, -0.2f)));
    fill(c, intersect(inside, roundedBox({210, 94}, {220, 4}, 0)),
         linear({0, 90}, hex(0xffffff), {0, 98}, hex(0x9aa3b2)));
    stroke(c, intersect(inside, roundedBox({210, 92}, {220, 6}, 0)), 1.2f, solid(hex(0x5a6274, 0.7f)));
    // Windows and the sloped windscreen.
    for (int i = 0; i < 3; ++i) window(c, roundedBox({74.0f + i * 76, 56}, {30, 22}, 9));
    // Growing the polygon by 6 px also rounds its corners, to match the side windows.
    window(c, grow(polygon({{300, 36}, {346, 36}, {380, 78}, {300, 78}}), 6));
    // Door, handle, vents, lights and bumpers.
    stroke(c, roundedBox({226, 112}, {34, 46}, 8), 2, solid(shade(l.lower, -0.45f)));
    toon(c, roundedBox({206, 110}, {7, 2.5f}, 2), {hex(0xdfe3ea), 2, 2, 0.5f, 0, 0.8f, kInk});
    for (int i = 0; i < 4; ++i)
        fill(c, capsule({36.0f + i * 9, 108}, {36.0f + i * 9, 124}, 2.2f), solid(shade(l.lower, -0.4f)));
    toon(c, circle({392, 104}, 10), {hex(0xfff3a6), 3, 5, 0.5f, 0.1f, 0.9f, kInk});
    toon(c, roundedBox({18, 104}, {6, 11}, 3), {hex(0xff5a3a), 2.5f, 3, 0.5f, 0.1f, 0.9f, kInk});
    toon(c, roundedBox({402, 144}, {14, 8}, 5), {hex(0xd9dee7), 3, 4, 0.5f, 0.1f, 0.8f, kInk});
    toon(c, roundedBox({16, 144}, {14, 8}, 5), {hex(0xd9dee7), 3, 4, 0.5f, 0.1f, 0.8f, kInk});
    fill(c, star({150, 124}, 10, 4.5f, 5, 0.1f), solid(l.trim));
    stroke(c, star({150, 124}, 10, 4.5f, 5, 0.1f), 2, solid(kInk));
    for (Vec2 w : {kRear, kFront}) {
        // The inner radius equals the arch cut, so the flare sits right on the arch edge; the
        // half-plane ends it 6 px below the wheel centre.
        const Shape ring = intersect(subtract(circle(w, 62), circle(w, 54)), above(w.y + 6));
        toon(c, ring, {shade(l.lower, -0.3f), 4, 4, 0.5f, 0.05f, 0.5f, kInk});
    }
    return c;
}

Canvas oldWheel() {
    Canvas c(100, 100);
    const Vec2 m{50, 50};
    toon(c, circle(m, 46), {hex(0x2e2c36), 3.5f, 10, 0.45f, 0.1f, 0.3f, kInk});
    stroke(c, circle(m, 37), 7, solid(hex(0xf4f4f0)));
    toon(c, circle(m, 27), {hex(0xd7dce6), 2.5f, 8, 0.55f, 0.2f, 0.8f, kInk});
    // Four bolts a quarter turn apart (1.5708 rad). At radius 15 they lie between the red hub,
    // drawn to 8, and the rim of the cap at 27.
    for (int i = 0; i < 4; ++i) {
        const float a = 0.4f + i * 1.5708f;
        fill(c, circle(m + Vec2{std::cos(a), std::sin(a)} * 15.0f, 3), solid(hex(0x7d8494)));
    }
    toon(c, circle(m, 8), {hex(0xe94a3a), 2, 3, 0.5f, 0.1f, 0.8f, kInk});
    return c;
}

}  // namespace

void makeParkedCars(AssetWriter& out) {
    // Both vans share one outline and the same wheel centres, so the single wheel picture fits
    // either; the colours and the roof rack differ.
    out.picture("SabitArabalar/Car1", van({hex(0x2fb5a9), hex(0xfbf1dc), hex(0xffd23a), false}));
    out.picture("SabitArabalar/Car1Sabit", van({hex(0xf29a2e), hex(0xfff6e4), hex(0xffffff), true}));
    out.picture("SabitArabalar/wheel", oldWheel());
}

}  // namespace yokus::assetgen
