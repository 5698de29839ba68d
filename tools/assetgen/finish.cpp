// Finish markers: the chequered flag of the single-flag finish and the parking
// bay marking of the parking finish.
#include <cmath>

#include "families.h"
#include "output.h"
#include "scenery.h"
#include "text.h"

namespace yokus::assetgen {

namespace {

constexpr float kPi = 3.14159265f;
const Rgba kInk = hex(0x1e1828);

Canvas flag() {
    Canvas c(60, 200);
    // The pole, knob and foot go down before the cloth, so the cloth's left rim overlaps the pole.
    toon(c, capsule({9, 14}, {9, 194}, 3.5f), {hex(0xe8ebf2), 2.5f, 3, 0.5f, 0.1f, 0.7f, kInk});
    toon(c, circle({9, 9}, 6), {hex(0xffc62a), 2.5f, 3, 0.5f, 0.1f, 0.9f, kInk});
    toon(c, roundedBox({9, 194}, {8, 4}, 2), {hex(0x5a6274), 2, 2, 0.3f});
    // The cloth waves: both edges follow one sine, the squares follow it too.
    auto wave = [](float x) { return 3.5f * std::sin((x - 12) / 46 * 2 * kPi); };
    std::vector<Vec2> edge;
    // The first loop runs left to right along the top edge and the second comes back right to left
    // along the bottom, so the polygon outline closes without crossing itself. Thirteen samples
    // each cover x from 13 to 57.
    for (int i = 0; i <= 12; ++i) {
        const float x = 13 + i * (44.0f / 12);
        edge.push_back({x, 16 + wave(x)});
    }
    for (int i = 12; i >= 0; --i) {
        const float x = 13 + i * (44.0f / 12);
        edge.push_back({x, 50 + wave(x)});
    }
    const Shape cloth = polygon(edge);
    fill(c, grow(cloth, 2.5f), solid(kInk));
    fill(c, cloth, [wave](Vec2 p) {
        // The cloth is 44 by 34, which gives five columns of 8.8 and four rows of 8.5. Subtracting
        // the wave from y bends the rows along with the edges.
        const int cx = static_cast<int>(std::floor((p.x - 13) / 8.8f));
        const int cy = static_cast<int>(std::floor((p.y - 16 - wave(p.x)) / 8.5f));
        // Pixels on the soft left rim can give column -1, and -1 % 2 is -1 in C++. Adding 2 and
        // taking the remainder again turns that into 1, so the pattern continues correctly below
        // zero.
        const bool dark = ((cx + cy) % 2 + 2) % 2 == 1;
        // The cosine is the slope of the wave, so light follows the folds: +0.12 at x = 12, -0.12
        // at x = 35.
        const float light = 0.12f * std::cos((p.x - 12) / 46 * 2 * kPi);
        // White cannot get any lighter, so its range is moved down to -0.18..0.06 to keep the
        // folds visible.
        return shade(dark ? hex(0x2a2633) : hex(0xffffff), dark ? light : light - 0.06f);
    });
    return c;
}

Canvas parking() {
    Canvas c(600, 60);
    const Shape strip = roundedBox({300, 30}, {296, 26}, 10);
    toon(c, strip, {hex(0x4a4f5c), 4, 6, 0.3f, 0.05f, 0.2f, kInk});
    grain(c, grow(strip, -4), 3, 0.12f, 131);
    // Striped bay ends and dashed lines.
    for (float x0 : {10.0f, 530.0f}) {
        const Shape end = roundedBox({x0 + 30, 30}, {28, 22}, 6);
        fill(c, end, solid(hex(0xffc62a)));
        // Slanted stripes 7 wide repeat every 14 and lean 20 to the right. The range starts and
        // ends beyond the bay on purpose; intersect() cuts the stripes to the rounded end, so no
        // corner is left without its pattern.
        for (int i = -2; i < 6; ++i) {
            const float x = x0 + i * 14.0f;
            fill(c, intersect(end, polygon({{x, 54}, {x + 7, 54}, {x + 27, 6}, {x + 20, 6}})), solid(hex(0x2b2630)));
        }
        stroke(c, end, 2, solid(kInk));
    }
    // Four dashes on each side, centred at 90 to 210 here and 360 to 480 below, leave the middle
    // free for the badge at 273 to 327.
    for (float x = 90; x < 250; x += 40) fill(c, roundedBox({x, 30}, {12, 3}, 2), solid(hex(0xffffff, 0.9f)));
    for (float x = 360; x < 520; x += 40) fill(c, roundedBox({x, 30}, {12, 3}, 2), solid(hex(0xffffff, 0.9f)));
    const Shape badge = roundedBox({300, 30}, {27, 27}, 8);
    toon(c, badge, {hex(0x2f7fe3), 3, 6, 0.45f, 0.12f, 0.5f, kInk});
    toon(c, letters("P", 36, {301, 30}).shape, {hex(0xffffff), 0, 3, 0.25f, 0.05f, 0});
    return c;
}

}  // namespace

void makeFinish(AssetWriter& out) {
    out.picture("Finish/flag", flag());
    out.picture("Finish/parking", parking());
}

}  // namespace yokus::assetgen
