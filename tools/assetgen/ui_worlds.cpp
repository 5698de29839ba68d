// World select cards: a window onto each world's background, its number and an
// emblem of what is played there.
#include <cmath>
#include <string>

#include "backgrounds.h"
#include "families.h"
#include "output.h"
#include "scenery.h"
#include "sprites_car.h"
#include "text.h"
#include "ui_style.h"

namespace yokus::assetgen {

namespace {

constexpr int kW = 360, kH = 240;

// Scales alpha by how far each pixel centre lies inside the shape, with a one pixel soft edge:
// distance -0.5 keeps it all, 0 keeps half, 0.5 clears it.
void keepInside(Canvas& c, const Shape& s) {
    for (int y = 0; y < c.height(); ++y)
        for (int x = 0; x < c.width(); ++x) c.at(x, y).a *= clamp01(0.5f - s.sdf({x + 0.5f, y + 0.5f}));
}

// Wheel centres are given in unscaled body pixels, so the radius is subtracted before scaling to
// get the wheel picture's corner. The wheels go on after the body to stay on top.
void car(Canvas& c, float x, float y, float scale) {
    blit(c, carBody(), x, y, scale);
    blit(c, carWheel(), x + (kRearWheel.x - kWheelRadius) * scale, y + (kRearWheel.y - kWheelRadius) * scale, scale);
    blit(c, carWheel(0.6f), x + (kFrontWheel.x - kWheelRadius) * scale, y + (kFrontWheel.y - kWheelRadius) * scale,
         scale);
}

void block(Canvas& c, Vec2 centre, Vec2 half) {
    const Shape s = roundedBox(centre, half, 5);
    toon(c, s, {hex(0xb8bcc4), 3, 6, 0.45f, 0.14f, 0.5f, kUiInk});
}

void emblem(Canvas& c, int world) {
    switch (world) {
        case 0: car(c, 150, 140, 0.45f); break;
        case 1:
            block(c, {110, 190}, {30, 16});
            block(c, {250, 186}, {22, 22});
            car(c, 150, 130, 0.4f);
            break;
        case 2:
            stroke(c, capsule({250, 0}, {250, 120}, 0), 3, solid(kUiInk));
            block(c, {250, 136}, {44, 14});
            car(c, 60, 146, 0.4f);
            break;
        case 3:
            blit(c, cargoTrailer(), 40, 168, 0.4f);
            // The hub sits at (128, 96) in the trailer picture, so this repeats the blit's offset
            // and scale: 40 + 51.2 = 91.2 across, 168 + 38.4 = 206.4 down. Change both lines
            // together.
            wheel(c, {40 + 128 * 0.4f, 168 + 96 * 0.4f}, 17, 0.2f, hex(0xd6dbe5), 2.5f);
            // Crates are 22 wide and 26 apart, leaving gaps of 4.
            for (int i = 0; i < 3; ++i)
                toon(c, roundedBox({62.0f + i * 26, 166}, {11, 11}, 3),
                     {hex(0xd39a57), 3, 4, 0.4f, 0.1f, 0.3f, kUiInk});
            car(c, 168, 140, 0.4f);
            break;
        case 4: {
            const Canvas head = driverHead();
            blit(c, head, 140, 120, 1.2f);
            wheel(c, {110, 70}, 24, 0.3f, hex(0xd6dbe5), 3);
            wheel(c, {260, 60}, 20, 1.1f, hex(0xd6dbe5), 3);
            break;
        }
        case 5:
            for (int i = 0; i < 5; ++i)
                wheel(c, {60.0f + i * 60, 70.0f + 40 * std::sin(i * 2.1f)}, 18, i * 0.7f, hex(0xd6dbe5), 3);
            car(c, 130, 150, 0.4f);
            break;
        default:
            // Steps go down to the right, from (90, 110) to (270, 200).
            for (int i = 0; i < 4; ++i) block(c, {90.0f + i * 60, 110.0f + i * 30}, {26, 9});
            car(c, 40, 50, 0.3f);
            break;
    }
}

Canvas card(int world) {
    Canvas c(kW, kH);
    const Shape outer = roundedBox({kW / 2.0f, kH / 2.0f}, {kW / 2.0f - 4, kH / 2.0f - 4}, 30);
    const Shape window = grow(outer, -10);
    // The picture gets its own canvas because keepInside clears everything outside the window,
    // which would erase the frame too.
    Canvas scene(kW, kH);
    const Canvas bg = background(world, 427, 240);
    // The background is 67 pixels wider than the card, so shifting it left by 33 centres it.
    blit(scene, bg, -33, 0);
    emblem(scene, world);
    keepInside(scene, window);
    toon(c, outer, {hex(0xfff6e6), 4, 6, 0.3f, 0.05f, 0.3f, kUiInk});
    blit(c, scene, 0, 0);
    stroke(c, window, 3, solid(kUiInk));
    // The box spans y 6 to 34 but the shrunken window starts at 17, so the shine is a band from 17
    // to 34.
    fill(c, intersect(grow(window, -3), roundedBox({kW / 2.0f, 20}, {kW / 2.0f, 14}, 0)), solid(hex(0xffffff, 0.25f)));
    // Number badge.
    const Vec2 badge{44, 44};
    toon(c, circle(badge, 28), {hex(0xffa22a), 4, 8, 0.45f, 0.15f, 0.5f, kUiInk});
    glyph(c, letters(std::to_string(world + 1), 30, badge).shape, hex(0xffffff), 4);
    return c;
}

}  // namespace

void makeWorldCards(AssetWriter& out) {
    // Worlds count from 0 here, while file names and badges count from 1. World 6 has no case of
    // its own in emblem and takes the default.
    for (int world = 0; world < 7; ++world) out.picture("Ui/world" + std::to_string(world + 1), card(world));
}

}  // namespace yokus::assetgen
