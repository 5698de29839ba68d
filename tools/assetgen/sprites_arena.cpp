// Pictures of the protect-your-head arena and the moving scenery: eight falling wheels,
// drifting clouds, the hot-air balloon that drifts behind the hills, the lettering on the
// plane's banner and the arrows of the ramp buttons. Every picture keeps a clear border:
// textures repeat, so ink on one edge would bleed onto the opposite one.
#include <cmath>
#include <string>

#include "families.h"
#include "output.h"
#include "scenery.h"
#include "text.h"
#include "ui_style.h"

namespace yokus::assetgen {

namespace {

constexpr float kPi = 3.14159265f;
const Rgba kInk = hex(0x22182a);

// Pneumatic tyres on coloured rims, drawn at a slight turn so no two look alike.
Canvas tyre(Rgba rim, float turn) {
    Canvas c(128, 128);
    wheel(c, {64, 64}, 56, turn, rim, 4);
    return c;
}

// A wooden cart wheel: iron band, felloe, spokes and hub.
Canvas cartWheel() {
    Canvas c(128, 128);
    const Vec2 m{64, 64};
    const Rgba wood = hex(0xb77a3e);
    toon(c, subtract(circle(m, 57), circle(m, 42)), {wood, 4, 6, 0.4f, 0.1f, 0.3f, kInk});
    stroke(c, circle(m, 54), 5, solid(hex(0x5d6273)));
    for (int i = 0; i < 10; ++i) {
        const float a = 2 * kPi * i / 10;
        const Vec2 dir{std::cos(a), std::sin(a)};
        toon(c, capsule(m + dir * 12, m + dir * 44, 4.5f), {shade(wood, 0.1f), 3, 2, 0.4f, 0, 0.3f, kInk});
    }
    toon(c, circle(m, 14), {shade(wood, -0.15f), 4, 4, 0.5f, 0.1f, 0.6f, kInk});
    fill(c, circle(m, 5), solid(hex(0x4a4f5c)));
    return c;
}

// A bicycle wheel: thin tyre, many wire spokes.
Canvas bicycleWheel() {
    Canvas c(128, 128);
    const Vec2 m{64, 64};
    toon(c, subtract(circle(m, 57), circle(m, 49)), {hex(0x34323d), 3.5f, 3, 0.4f, 0.1f, 0.3f, kInk});
    stroke(c, circle(m, 47), 4, solid(hex(0xd9dde6)));
    for (int i = 0; i < 18; ++i) {
        const float a = 2 * kPi * i / 18 + (i % 2 ? 0.08f : -0.08f);
        const Vec2 dir{std::cos(a), std::sin(a)};
        stroke(c, capsule(m + dir * 8, m + dir * 46, 0.1f), 1.6f, solid(hex(0xb8bdc9)));
    }
    toon(c, circle(m, 9), {hex(0xc9ccd4), 3, 3, 0.5f, 0.1f, 0.8f, kInk});
    return c;
}

Canvas cloudPuff(int w, int h, uint32_t seed) {
    Canvas c(w, h);
    cloud(c, {w * 0.5f, h * 0.58f}, w * 0.66f, seed, hex(0xffffff), 1.0f, 4);
    return c;
}

Canvas balloon() {
    Canvas c(200, 280);
    const Vec2 top{100, 92};
    const Shape envelope = smoothUnite(circle(top, 84), polygon({{40, 140}, {160, 140}, {118, 210}, {82, 210}}), 30);
    const Rgba stripes[] = {hex(0xff5a4a), hex(0xffd23a), hex(0x3a9af0)};
    toon(c, envelope, {stripes[0], 5, 14, 0.45f, 0.12f, 0.5f, kInk});
    for (int i = 0; i < 5; ++i) {
        const float x = 100 + (i - 2) * 34.0f;
        fill(c, intersect(grow(envelope, -5), ellipse({x, 120}, {11, 130})), solid(stripes[1 + i % 2]));
    }
    for (float x : {-1.0f, 1.0f}) stroke(c, capsule({100 + x * 16, 212}, {100 + x * 22, 236}, 0.1f), 2.5f, solid(kInk));
    toon(c, roundedBox({100, 248}, {22, 18}, 5), {hex(0xa8743a), 4, 4, 0.4f, 0.1f, 0.4f, kInk});
    return c;
}

// The game's name on the banner, in the logo's yellow.
Canvas bannerLettering() {
    Canvas c(440, 100);
    const Lettering word = letters("Yokuş", 62, {220, 48});
    dropShadow(c, word.shape, {0, 4}, 5, 0.3f);
    toon(c, word.shape, {hex(0xffb21e), 5, 6, 0.45f, 0.15f, 0.6f, kInk});
    return c;
}

Canvas rampArrow(bool up) {
    Canvas c(128, 128);
    buttonFace(c, {64, 64}, {62, 62}, 58, up ? hex(0x53c63a) : hex(0xffa22a), 10);
    const Vec2 m{64, 59};
    const float d = up ? -1.0f : 1.0f;
    glyph(c, grow(polygon({{m.x, m.y + d * 28},
                           {m.x + 26, m.y + d * 2},
                           {m.x + 10, m.y + d * 2},
                           {m.x + 10, m.y - d * 24},
                           {m.x - 10, m.y - d * 24},
                           {m.x - 10, m.y + d * 2},
                           {m.x - 26, m.y + d * 2}}),
                  3));
    return c;
}

}  // namespace

void makeArenaSprites(AssetWriter& out) {
    const Rgba rims[] = {hex(0xd6dbe5), hex(0xff5a4a), hex(0x3a9af0), hex(0xffd23a), hex(0x53c63a), hex(0x9a62f0)};
    const char* const tyres[] = {"Teker/teker1", "Teker/teker2", "Teker/teker4",
                                 "Teker/teker5", "Teker/teker6", "Teker/teker8"};
    for (int i = 0; i < 6; ++i) out.picture(tyres[i], tyre(rims[i], 0.3f * i));
    out.picture("Teker/teker3", bicycleWheel());
    out.picture("Teker/teker7", cartWheel());
    out.picture("bg/bulut1", cloudPuff(512, 320, 131));
    out.picture("bg/bulut2", cloudPuff(400, 256, 132));
    out.picture("bg/bulut3", cloudPuff(320, 208, 133));
    out.picture("bg/balon", balloon());
    out.picture("bg/pankartyazi", bannerLettering());
    out.picture("Ui/yukari", rampArrow(true));
    out.picture("Ui/asagi", rampArrow(false));
}

}  // namespace yokus::assetgen
