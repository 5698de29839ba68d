// Cargo goods shown as the cargo icon and loaded into the trailer: pumpkin,
// watermelon, courgette, butternut squash, pear, kiwi and orange, 64 x 64 each.
#include <cmath>

#include "families.h"
#include "noise.h"
#include "output.h"
#include "paint.h"
#include "scenery.h"

namespace yokus::assetgen {

namespace {

constexpr float kPi = 3.14159265f;
const Rgba kInk = hex(0x2a1a1e);

void stem(Canvas& c, Vec2 from, Vec2 to, float r) {
    toon(c, capsule(from, to, r), {hex(0x7a6a2a), 2, r, 0.4f, 0.1f, 0.3f, kInk});
}

// The blade is the lens where two circles overlap, their centres pushed 0.45 len to either side of
// the middle. With radius 0.62 len it comes out about 0.85 len long and 0.34 len wide: roughly 12
// by 5 px for len 14. Turn is in radians, and since y grows downwards a negative turn points the
// leaf up.
void leaf(Canvas& c, Vec2 base, float len, float turn, Rgba colour = hex(0x5cc23a)) {
    const Vec2 dir{std::cos(turn), std::sin(turn)};
    const Vec2 n{-dir.y, dir.x};
    const Vec2 mid = base + dir * (len * 0.5f);
    const Shape s =
        intersect(circle(mid + n * (len * 0.45f), len * 0.62f), circle(mid - n * (len * 0.45f), len * 0.62f));
    toon(c, s, {colour, 2, len * 0.2f, 0.4f, 0.1f, 0.3f, kInk});
    // The vein runs from 0.15 to 0.8 of len, inside the lens tips at about 0.07 and 0.93.
    stroke(c, capsule(base + dir * (len * 0.15f), base + dir * (len * 0.8f), 0), 1.2f, solid(shade(colour, -0.35f)));
}

void shine(Canvas& c, Vec2 p, Vec2 r, float turn) {
    fill(c, rotatedAbout(ellipse(p, r), p, turn), solid(hex(0xffffff, 0.55f)));
}

Canvas pumpkin() {
    Canvas c(64, 64);
    const Rgba orange = hex(0xff8a1f);
    // Centres are 9 px apart and the radii are 11 or more, so neighbouring ribs overlap with no
    // gap. The outer edges reach x = 3 and x = 61, which leaves room for the ink inside the 64 px
    // picture.
    const float xs[5] = {14, 23, 32, 41, 50};
    const float rx[5] = {11, 12, 12.5f, 12, 11};
    // Side ribs first so the middle ones overlap them.
    for (int i : {0, 4, 1, 3, 2}) {
        const Shape rib = ellipse({xs[i], 39}, {rx[i], 19});
        toon(c, rib, {shade(orange, i == 2 ? 0.05f : -0.06f), 2.5f, 6, 0.4f, 0.15f, 0.35f, kInk});
    }
    stem(c, {32, 22}, {35, 11}, 3.5f);
    leaf(c, {35, 18}, 14, -0.3f);
    shine(c, {25, 31}, {3, 6}, 0.2f);
    return c;
}

Canvas watermelon() {
    Canvas c(64, 64);
    const Vec2 m{32, 34};
    const Shape body = rotatedAbout(ellipse(m, {27, 21}), m, -0.25f);
    toon(c, body, {hex(0x56c24a), 3, 8, 0.4f, 0.15f, 0.3f, kInk});
    // Seven stripes, 7.5 px apart, centred on the melon.
    for (int i = -3; i <= 3; ++i) {
        std::vector<Vec2> pts;
        for (int k = 0; k <= 8; ++k) {
            const float t = k / 8.0f;
            // Each stripe leans 12 px to the right on its way down and sways through two full
            // waves. Eight steps put the points exactly on the crests and zeros of the sine, so
            // fewer steps would flatten the sway.
            pts.push_back({m.x + i * 7.5f + std::sin(t * kPi * 4) * 1.8f + (t - 0.5f) * 12, m.y - 24 + t * 48});
        }
        // The stripes run 24 px above and below the centre, past the rind, and are cut to a body
        // shrunk by 2.5 px so they stay off the ink outline.
        fill(c, intersect(grow(body, -2.5f), curve(pts, 2.2f)), solid(hex(0x1f6e2a)));
    }
    shine(c, {21, 24}, {6, 3}, -0.5f);
    stem(c, {50, 18}, {55, 13}, 2);
    return c;
}

Canvas courgette() {
    Canvas c(64, 64);
    // The extra circle thickens the lower left end, and the blend hides the joint with the
    // straight capsule.
    const Shape body = smoothUnite(capsule({12, 48}, {46, 20}, 9), circle({14, 47}, 11), 4);
    toon(c, body, {hex(0x3f9a3a), 3, 7, 0.4f, 0.12f, 0.3f, kInk});
    for (int i = -1; i <= 1; ++i)
        fill(c, intersect(grow(body, -3), capsule({14, 48.0f + i * 6}, {48, 21.0f + i * 6}, 1.3f)),
             solid(hex(0xb6e36a, 0.7f)));
    toon(c, roundedBox({51, 16}, {5, 4}, 2), {hex(0x8b9a3a), 2, 2, 0.3f, 0, 0, kInk});
    fill(c, circle({52, 14}, 3), solid(hex(0xffd34a)));
    shine(c, {26, 32}, {7, 2}, -0.7f);
    return c;
}

Canvas butternut() {
    Canvas c(64, 64);
    // A round base and a narrow neck; the blend of 8 fills the crease between them. A plain union
    // would leave a sharp corner there, and the ink would trace it.
    const Shape body = smoothUnite(circle({32, 44}, 16), capsule({32, 16}, {32, 32}, 9), 8);
    toon(c, body, {hex(0xf3c27a), 3, 7, 0.4f, 0.14f, 0.3f, kInk});
    fill(c, intersect(grow(body, -3), circle({32, 44}, 7)), solid(hex(0xe7a653, 0.5f)));
    stem(c, {32, 10}, {33, 4}, 3);
    shine(c, {25, 22}, {2.5f, 6}, 0.1f);
    shine(c, {23, 40}, {3, 5}, 0.4f);
    return c;
}

Canvas pear() {
    Canvas c(64, 64);
    // The circles are about 20 px apart with radii adding up to 24, so they barely overlap, and
    // the blend forms the pear's waist.
    const Shape body = smoothUnite(circle({31, 44}, 15), circle({33, 24}, 9), 9);
    toon(c, body, {hex(0xc9dc48), 3, 8, 0.4f, 0.15f, 0.35f, kInk});
    fill(c, intersect(grow(body, -3), circle({40, 46}, 7)), solid(hex(0xf08a3a, 0.35f)));
    stem(c, {34, 15}, {37, 6}, 2.2f);
    leaf(c, {36, 10}, 13, -0.15f);
    shine(c, {25, 36}, {3, 6}, 0.3f);
    return c;
}

Canvas kiwi() {
    Canvas c(64, 64);
    const Shape whole = rotatedAbout(ellipse({26, 30}, {20, 16}), {26, 30}, -0.3f);
    toon(c, whole, {hex(0x9a6a3a), 3, 6, 0.3f, 0.12f, 0.2f, kInk});
    speckle(c, grow(whole, -3), 40, hex(0x5a3a1a, 0.8f), 0.5f, 1.1f, 81);
    // A halved kiwi in front shows the green flesh and the ring of seeds.
    const Vec2 h{42, 41};
    // Rind, flesh and core are painted from the largest to the smallest, as each would hide the
    // one before it in the reverse order.
    toon(c, circle(h, 17), {hex(0x8a5a2a), 3, 2, 0.2f, 0, 0, kInk});
    fill(c, circle(h, 14), radial(h, 14, hex(0xa9e35a), hex(0x5fb234)));
    fill(c, circle(h, 5), solid(hex(0xf4f7d8)));
    // Twelve seeds, 30 degrees apart, on a ring of radius 8, between the core's edge at 5 and the
    // flesh's edge at 14. Turning each one by its own angle points its long axis away from the
    // centre.
    for (int i = 0; i < 12; ++i) {
        const float a = 2 * kPi * i / 12;
        const Vec2 p = h + Vec2{std::cos(a), std::sin(a)} * 8.0f;
        fill(c, rotatedAbout(ellipse(p, {1.6f, 0.9f}), p, a), solid(hex(0x1e1a14)));
    }
    shine(c, {36, 33}, {4, 2}, -0.6f);
    return c;
}

Canvas orange() {
    Canvas c(64, 64);
    const Shape body = circle({31, 37}, 23);
    toon(c, body, {hex(0xff9a1a), 3, 9, 0.45f, 0.15f, 0.4f, kInk});
    speckle(c, grow(body, -4), 30, hex(0xe0700e, 0.7f), 0.6f, 1.0f, 91);
    stem(c, {32, 15}, {33, 11}, 2.2f);
    leaf(c, {34, 13}, 15, -0.4f);
    shine(c, {22, 28}, {4, 6}, 0.5f);
    return c;
}

}  // namespace

// The keys kabak, kabak1 and kabak2 hold three different goods: pumpkin, courgette and butternut
// squash.
void makeCargo(AssetWriter& out) {
    out.picture("Meyveler/kabak", pumpkin());
    out.picture("Meyveler/karpuz", watermelon());
    out.picture("Meyveler/kabak1", courgette());
    out.picture("Meyveler/kabak2", butternut());
    out.picture("Meyveler/armut", pear());
    out.picture("Meyveler/kivi", kiwi());
    out.picture("Meyveler/portakal", orange());
}

}  // namespace yokus::assetgen
