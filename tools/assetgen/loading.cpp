// The three loading pictures "0", "1" and "2": one scene in three frames (the
// wheels turn, the car bobs, dust puffs drift, a dot moves along), so showing
// them in turn animates the loading screen.
#include <cmath>
#include <string>

#include "backgrounds.h"
#include "families.h"
#include "noise.h"
#include "output.h"
#include "scenery.h"
#include "sprites_car.h"
#include "ui_style.h"

namespace yokus::assetgen {

namespace {

constexpr float kPi = 3.14159265f;

// Paints from back to front, so the order of the calls is the depth order. The frame number k
// drives the bob, the puffs, the wheel angle and the lit dot; the rocks use fixed seeds, so they
// stay put from frame to frame.
Canvas frame(int k) {
    const int w = 1280, h = 720;
    Canvas c = background(0, w, h);
    const Profile road = [](float x) { return 560 + 10 * std::sin(x / 180.0f); };
    RidgeStyle ground;
    ground.top = hex(0x8d5a2b);
    ground.bottom = hex(0x5e3718);
    ground.depth = 160;
    ground.outline = 4;
    ground.outlineColor = hex(0x27401a);
    ridge(
        c, [&](float x) { return road(x) + 18; }, ground);
    RidgeStyle grass;
    grass.top = hex(0x7ad84a);
    grass.bottom = hex(0x4fa834);
    grass.depth = 30;
    grass.rim = 6;
    grass.rimColor = hex(0xc4f58a);
    grass.outline = 4;
    grass.outlineColor = hex(0x27401a);
    // The grass gets its own layer because its lower part is erased pixel by pixel, which would
    // also cut holes in the backdrop if done on c. It is kept down to 22 below the road line while
    // the ground starts at 18, so the two overlap by 4 and no gap shows.
    Canvas grassLayer(w, h);
    ridge(grassLayer, road, grass);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            if (y > road(x + 0.5f) + 22) grassLayer.at(x, y).a = 0;
    blit(c, grassLayer, 0, 0);
    Rng rng(141);
    for (int i = 0; i < 9; ++i) {
        const float x = rng.uniform(0, static_cast<float>(w));
        rock(c, {x, road(x) + rng.uniform(70, 140)}, rng.uniform(10, 20), hex(0xb9b3a6), 142 + i, 3);
    }

    // The car, scaled to 1.2, with its wheels a fifth of a spoke turn further each frame.
    const float scale = 1.2f;
    // Gives 0, 3.46 and -3.46 for the three frames; a fourth would be 0 again, so the loop closes.
    const float bob = std::sin(k * 2 * kPi / 3) * 4;
    const float carX = 640 - 200 * scale;
    // Height of the wheel centres: one scaled radius above the road, then 8 lower so the tyres
    // sink in a little. The bob is left out, so only the body and driver move while the wheels
    // stay on the ground.
    const float wheelY = road(640) - kWheelRadius * scale + 8;
    // Places the body so that its rear wheel position falls on wheelY, shifted by the bob.
    const float bodyY = wheelY - kRearWheel.y * scale + bob;
    for (int i = 0; i < 3; ++i) {
        // Each frame moves a puff on by 1/9. Puff 0 goes through 0, 0.11 and 0.22, and its next
        // step, 0.33, is where puff 1 began, so the trail repeats without a jump. Puffs grow and
        // fade as t rises.
        const float t = (i + k / 3.0f) / 3.0f;
        const float r = 16 + 26 * t;
        fillSoft(c, circle({carX - 20 - t * 160, wheelY + 20 - t * 70}, r), solid(hex(0xf4eee4, 0.8f * (1 - t))),
                 r * 0.6f);
    }
    // Torso and head come before the body, which then covers their lower parts. The head adds half
    // the bob again, so it moves 1.5 times as far as the car.
    blit(c, driverTorso(), carX + 155 * scale, bodyY - 8 * scale, scale);
    blit(c, driverHead(), carX + 143 * scale, bodyY - 78 * scale + bob * 0.5f, scale * 1.2f);
    blit(c, carBody(), carX, bodyY, scale);
    // This is 24 degrees per frame and 72 over the cycle, a fifth of a turn, after which a wheel
    // with five equal spokes looks the same as at the start.
    const float turn = k * (2 * kPi / 5) / 3;
    for (Vec2 wheelAt : {kRearWheel, kFrontWheel}) {
        const Canvas wheelPicture = carWheel(turn);
        blit(c, wheelPicture, carX + (wheelAt.x - kWheelRadius) * scale, wheelY - kWheelRadius * scale, scale);
    }
    // Progress dots.
    for (int i = 0; i < 3; ++i) {
        const bool lit = i == k;
        const Vec2 p{600.0f + i * 40, 670};
        toon(c, circle(p, lit ? 13.0f : 10.0f), {lit ? hex(0xffc21a) : hex(0xfff6e6), 4, 4, 0.45f, 0.1f, 0.6f, kUiInk});
    }
    return c;
}

}  // namespace

void makeLoading(AssetWriter& out) {
    for (int k = 0; k < 3; ++k) out.picture(std::to_string(k), frame(k));
}

}  // namespace yokus::assetgen
