// Small effect pictures under Prefabs/: dust, snow, stars, confetti, the impact
// burst and the "+1" marker. Light colours so the effects can tint them.
#include <cmath>

#include "families.h"
#include "output.h"
#include "scenery.h"
#include "text.h"

namespace yokus::assetgen {

namespace {

// Draws small pictures at fixed pixel coordinates and hands each finished canvas to the writer.
// Most painters lay a soft glow or shadow first and the crisp shape over it, so the order of calls
// matters.
const Rgba kInk = hex(0x22182a);

Canvas dust() {
    Canvas c(32, 32);
    fillSoft(c, circle({16, 16}, 11), radial({13, 13}, 15, hex(0xfffaf2, 0.95f), hex(0xe6dccb, 0.7f)), 10);
    return c;
}

Canvas snowPuff() {
    Canvas c(32, 32);
    fillSoft(c, circle({16, 16}, 12), solid(hex(0xeaf6ff, 0.45f)), 8);
    toon(c, snowflakeShape({16, 16}, 11, 0.26f), {hex(0xffffff), 1.2f, 2, 0.3f, 0, 0, hex(0x8fb8e0)});
    return c;
}

Canvas starParticle() {
    Canvas c(32, 32);
    fillSoft(c, circle({16, 16}, 13), solid(hex(0xfff2a0, 0.35f)), 8);
    toon(c, grow(star({16, 17}, 12, 5.5f, 5, 0), 1), {hex(0xffd23a), 2, 3, 0.5f, 0.1f, 0.8f, hex(0x8a4a00)});
    return c;
}

Canvas confetti() {
    Canvas c(16, 8);
    // Half sizes of 7.5 and 3.5 leave half a pixel free on every side of the 16 by 8 canvas.
    fill(c, roundedBox({8, 4}, {7.5f, 3.5f}, 1.5f), linear({0, 0}, hex(0xffffff), {0, 8}, hex(0xdcdcdc)));
    return c;
}

Canvas burst() {
    Canvas c(64, 64);
    fillSoft(c, circle({32, 32}, 24), solid(hex(0xfff2a0, 0.5f)), 14);
    // The points reach 29 px from the centre at 32, leaving 3 px for the 2.5 px outline.
    toon(c, star({32, 32}, 29, 13, 8, 0.2f), {hex(0xffe066), 2.5f, 5, 0.4f, 0.1f, 0.6f, hex(0xc0561a)});
    // Turned 0.4 further than the star behind it, about half the spacing of eight points (0.79),
    // so its points fall between the others.
    toon(c, star({32, 32}, 16, 8, 8, 0.6f), {hex(0xffffff), 0, 4, 0.2f, 0, 0});
    return c;
}

Canvas plusOne() {
    Canvas c(128, 96);
    // Shadow and face share this one shape, so they stay aligned.
    const Lettering l = letters("+1", 70, {64, 48});
    dropShadow(c, l.shape, {3, 5}, 6, 0.35f);
    Toon t{hex(0x8ee83a), 7, 10, 0.45f, 0.25f, 0.6f, hex(0x1e3a12)};
    toon(c, l.shape, t);
    return c;
}

}  // namespace

void makeEffects(AssetWriter& out) {
    out.picture("Prefabs/particle", dust());
    out.picture("Prefabs/ParticleKar", snowPuff());
    out.picture("Prefabs/star_particle", starParticle());
    out.picture("Prefabs/confetti", confetti());
    out.picture("Prefabs/burst", burst());
    out.picture("Prefabs/artibir", plusOne());
}

}  // namespace yokus::assetgen
