// Level props. Their box colliders are fitted to the picture size, so every solid
// part reaches the picture's edges and the sizes below are exact.
#include <cmath>

#include "families.h"
#include "noise.h"
#include "output.h"
#include "paint.h"
#include "scenery.h"

namespace yokus::assetgen {

namespace {

const Rgba kInk = hex(0x241c2e);

void bolt(Canvas& c, Vec2 p, float r) {
    toon(c, circle(p, r), {hex(0xc9ccd4), r * 0.35f, r * 0.7f, 0.6f, 0.1f, 0.8f, kInk});
    fill(c, capsule(p - Vec2{r * 0.45f, -r * 0.45f}, p + Vec2{r * 0.45f, -r * 0.45f}, r * 0.14f), solid(hex(0x5b5f6b)));
}

void crack(Canvas& c, std::vector<Vec2> pts, float w) { stroke(c, curve(pts, 0), w, solid(hex(0x5d6068, 0.8f))); }

// Concrete slab filling the box: pores, a hint of cracks and chipped highlights.
void concrete(Canvas& c, Vec2 centre, Vec2 half, float radius, Rgba colour, uint32_t seed, float outline = 4) {
    const Shape body = roundedBox(centre, half, radius);
    toon(c, body, {colour, outline, std::min(half.x, half.y) * 0.35f, 0.45f, 0.14f, 0.55f, kInk});
    grain(c, grow(body, -outline), 10, 0.08f, seed);
    speckle(c, grow(body, -outline * 2), static_cast<int>(half.x * half.y / 60), hex(0x6c7079, 0.6f), 0.8f, 1.8f,
            seed + 1);
}

// The slabs are as long as the hanging block's slab (6.2 x 0.65 units at scale 1): at the
// level's scale 3 one spans a gap or makes a platform of the falling world.
constexpr int kSlabW = 620, kSlabH = 65;

Canvas beton() {
    Canvas c(kSlabW, kSlabH);
    concrete(c, {310, 32.5f}, {306, 28.5f}, 10, hex(0xb8bcc4), 41);
    crack(c, {{40, 12}, {52, 22}, {48, 32}, {60, 44}}, 1.6f);
    crack(c, {{250, 50}, {262, 40}, {258, 30}}, 1.3f);
    crack(c, {{560, 50}, {548, 40}, {552, 30}, {540, 20}}, 1.4f);
    return c;
}

Canvas betonSabit() {
    Canvas c(kSlabW, kSlabH);
    concrete(c, {310, 32.5f}, {306, 28.5f}, 10, hex(0x9ea3ad), 43);
    // Hazard stripes mark the blocks that never move.
    const Shape band = roundedBox({310, 32.5f}, {250, 11}, 5);
    fill(c, band, solid(hex(0xffc629)));
    for (int i = 0; i < 32; ++i) {
        const float x = 50 + i * 17.0f;
        fill(c, intersect(band, polygon({{x, 44}, {x + 8, 44}, {x + 19, 21}, {x + 11, 21}})), solid(hex(0x2b2630)));
    }
    stroke(c, band, 3, solid(kInk));
    fill(c, roundedBox({310, 26}, {230, 2}, 2), solid(hex(0xffffff, 0.35f)));
    for (Vec2 p : {Vec2{24, 18}, Vec2{24, 47}, Vec2{596, 18}, Vec2{596, 47}}) bolt(c, p, 5.0f);
    return c;
}

// Twisted steel rope between two points.
void rope(Canvas& c, Vec2 a, Vec2 b, float r) {
    toon(c, capsule(a, b, r), {hex(0x8d939e), 3, r, 0.45f, 0.05f, 0.4f, kInk});
    const Vec2 d = b - a;
    const float len = length(d);
    const Vec2 u = d * (1.0f / len), n{-u.y, u.x};
    for (float t = r; t < len - r; t += r * 1.1f) {
        const Vec2 p = a + u * t;
        fill(c, capsule(p - n * (r * 0.8f), p + u * (r * 0.6f) + n * (r * 0.8f), r * 0.16f),
             solid(hex(0x4b505a, 0.8f)));
    }
}

Canvas beton1() {
    Canvas c(620, 467);
    // Lifting sling: ropes from the slab's lugs to a plate with an eye at the top centre,
    // where the last chain link is hinged (about 14 px below the top edge).
    const Vec2 eye{310, 22};
    rope(c, {70, 398}, {292, 70}, 8);
    rope(c, {550, 398}, {328, 70}, 8);
    for (float x : {70.0f, 550.0f}) {
        toon(c, roundedBox({x, 392}, {26, 18}, 6), {hex(0x6f7683), 4, 8, 0.5f, 0.1f, 0.6f, kInk});
        toon(c, circle({x, 386}, 9), {hex(0x2f3440), 3, 3, 0.2f, 0, 0, kInk});
    }
    const Shape plate = grow(polygon({{262, 96}, {358, 96}, {324, 24}, {296, 24}}), 8);
    const Shape ring = subtract(circle(eye, 21), circle(eye, 9));
    toon(c, unite(plate, ring), {hex(0xe0a526), 4, 10, 0.5f, 0.12f, 0.6f, kInk});
    stroke(c, circle(eye, 9), 2, solid(kInk));
    bolt(c, {290, 76}, 6);
    bolt(c, {330, 76}, 6);
    // The slab itself: the fitted collider is 620 x 65 px along the bottom edge.
    concrete(c, {310, 434.5f}, {306, 28.5f}, 10, hex(0xaeb3bc), 47);
    const Shape stripe = roundedBox({310, 434.5f}, {250, 9}, 4);
    fill(c, stripe, solid(hex(0xffc629)));
    for (int i = 0; i < 30; ++i) {
        const float x = 60 + i * 20.0f;
        fill(c, intersect(stripe, polygon({{x, 444}, {x + 10, 444}, {x + 20, 425}, {x + 10, 425}})),
             solid(hex(0x2b2630)));
    }
    stroke(c, stripe, 2.5f, solid(kInk));
    crack(c, {{30, 416}, {44, 426}, {40, 440}, {52, 452}}, 1.8f);
    crack(c, {{590, 450}, {578, 440}, {584, 428}}, 1.6f);
    return c;
}

Canvas sabit() {
    Canvas c(100, 60);
    // Ceiling plate with a lug below it; the chain hangs from the lug's hole.
    const Shape lug = subtract(grow(polygon({{36, 18}, {64, 18}, {56, 50}, {44, 50}}), 6), circle({50, 44}, 5));
    toon(c, lug, {hex(0x7b8290), 3, 6, 0.5f, 0.1f, 0.6f, kInk});
    stroke(c, circle({50, 44}, 5), 1.5f, solid(kInk));
    toon(c, roundedBox({50, 12}, {47, 10}, 4), {hex(0x9aa1ad), 3, 6, 0.5f, 0.12f, 0.7f, kInk});
    fill(c, roundedBox({50, 20}, {44, 1.5f}, 1), solid(hex(0x3b3f4a, 0.5f)));
    for (float x : {12.0f, 88.0f}) bolt(c, {x, 12}, 4.5f);
    for (int i = 0; i < 4; ++i)
        fill(c, capsule({26.0f + i * 16, 7}, {34.0f + i * 16, 7}, 1.2f), solid(hex(0xffffff, 0.4f)));
    return c;
}

Canvas zincir() {
    Canvas c(30, 100);
    const Shape link = subtract(capsule({15, 14}, {15, 86}, 11.5f), capsule({15, 32}, {15, 68}, 5.5f));
    toon(c, link, {hex(0xa7aebb), 3, 6, 0.55f, 0.15f, 0.8f, kInk});
    fill(c, capsule({9.5f, 22}, {9.5f, 44}, 1.6f), solid(hex(0xffffff, 0.6f)));
    return c;
}

// One plank of wood with grain and a nail near each end.
void plank(Canvas& c, Vec2 centre, Vec2 half, float turn, Rgba colour, uint32_t seed, float outline) {
    const Shape s = rotatedAbout(roundedBox(centre, half, std::min(half.x, half.y) * 0.35f), centre, turn);
    toon(c, s, {colour, outline, std::min(half.x, half.y) * 0.5f, 0.4f, 0.12f, 0.35f, hex(0x3a2212)});
    grain(c, grow(s, -outline), std::max(2.0f, half.y * 0.35f), 0.14f, seed, 6.0f);
}

Canvas kopru() {
    Canvas c(64, 16);
    plank(c, {32, 8}, {30, 6}, 0, hex(0xc08448), 51, 2);
    for (float x : {7.0f, 57.0f}) {
        fill(c, circle({x, 8}, 2.2f), solid(hex(0x3a3d46)));
        fill(c, circle({x - 0.6f, 7.4f}, 0.8f), solid(hex(0xd8dbe2)));
    }
    return c;
}

Canvas kutu() {
    Canvas c(100, 100);
    const Rgba wood = hex(0xd39a57), frame = hex(0xa8692f);
    toon(c, roundedBox({50, 50}, {47, 47}, 7), {hex(0x7a4620), 3, 4, 0.2f, 0.05f, 0.0f, hex(0x3a2212)});
    for (int i = 0; i < 4; ++i) plank(c, {50, 21.0f + i * 19.3f}, {36, 8.6f}, 0, wood, 60 + i, 1.6f);
    plank(c, {50, 50}, {44, 7.5f}, -0.785f, frame, 66, 2.2f);
    plank(c, {50, 10}, {45, 7}, 0, frame, 67, 2.2f);
    plank(c, {50, 90}, {45, 7}, 0, frame, 68, 2.2f);
    plank(c, {10, 50}, {7, 45}, 0, frame, 69, 2.2f);
    plank(c, {90, 50}, {7, 45}, 0, frame, 70, 2.2f);
    for (Vec2 p : {Vec2{10, 10}, Vec2{90, 10}, Vec2{10, 90}, Vec2{90, 90}}) {
        fill(c, circle(p, 2.6f), solid(hex(0x3a3d46)));
        fill(c, circle(p - Vec2{0.8f, 0.8f}, 1.0f), solid(hex(0xd8dbe2)));
    }
    return c;
}

}  // namespace

void makeProps(AssetWriter& out) {
    out.picture("beton", beton());
    out.picture("betonsabit", betonSabit());
    out.picture("beton1", beton1());
    out.picture("sabit", sabit());
    out.picture("zincir", zincir());
    out.picture("kopru", kopru());
    out.picture("kutu", kutu());
}

}  // namespace yokus::assetgen
