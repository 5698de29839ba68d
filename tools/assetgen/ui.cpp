// Interface pictures under Ui/: level buttons, generic buttons and panel (their
// borders hold all detail so they can be nine-sliced), the pedals, icons and the logo.
#include <algorithm>
#include <cmath>
#include <string>

#include "families.h"
#include "output.h"
#include "scenery.h"
#include "sprites_car.h"
#include "text.h"
#include "ui_style.h"

namespace yokus::assetgen {

namespace {

constexpr float kPi = 3.14159265f;
const Rgba kOrange = hex(0xffa22a), kGreen = hex(0x53c63a), kBlue = hex(0x3a9af0), kPurple = hex(0x9a62f0),
           kGrey = hex(0x9aa3b8), kCyan = hex(0x2fc3d3), kGold = hex(0xffc21a), kPink = hex(0xff6a9a),
           kRed = hex(0xf0483a);

// A padlock, its body centred on m.
void padlock(Canvas& c, Vec2 m, float s = 1) {
    // The inner capsule reaches lower than the outer one's centre line, and the box below cuts
    // both off at m.y + 10 * s, where the hole is still open. That leaves an arch with two
    // separate legs.
    const Shape shackle = subtract(capsule({m.x, m.y - 20 * s}, {m.x, m.y - 4 * s}, 22 * s),
                                   capsule({m.x, m.y - 20 * s}, {m.x, m.y}, 12 * s));
    glyph(c, intersect(shackle, roundedBox({m.x, m.y - 20 * s}, {40 * s, 30 * s}, 0)), hex(0xe2e6ee), 5 * s);
    // Drawn after the shackle to hide the ends of its legs: the body starts at m.y - 12 * s, the
    // legs end at m.y + 10 * s.
    glyph(c, roundedBox({m.x, m.y + 12 * s}, {30 * s, 24 * s}, 7 * s), hex(0xffd23a), 5 * s);
    // The keyhole, a round hole with a slot running down from its centre. Its measures carry s
    // like the others, so the padlock keeps its proportions at any size.
    fill(c, unite(circle({m.x, m.y + 8 * s}, 6 * s), capsule({m.x, m.y + 8 * s}, {m.x, m.y + 22 * s}, 3 * s)),
         solid(kUiInk));
}

Canvas levelButton(bool locked) {
    Canvas c(160, 160);
    // The face leaves 2 px clear on each side of the 160 px picture. Locked and open buttons
    // differ in colour and padlock but share this outline, so one can replace the other in place.
    buttonFace(c, {80, 80}, {78, 78}, 30, locked ? kGrey : kOrange, 12);
    if (locked) padlock(c, {80, 78});
    return c;
}

// The ring drawn round the button a key or gamepad has selected; nine-sliced, so only its
// corners are round and its middle is clear.
Canvas selectionRing() {
    Canvas c(128, 128);
    // The band is 58 - 43 = 15 px wide, and the inner radius is smaller by nearly as much (44 to
    // 30), which keeps the corners about as thick as the sides. The curves end 51 px from the
    // picture's edge, so a slice border narrower than that would stretch them.
    const Shape ring = subtract(roundedBox({64, 64}, {58, 58}, 44), roundedBox({64, 64}, {43, 43}, 30));
    toon(c, ring, {hex(0xfff27a), 4, 6, 0.5f, 0.2f, 0.6f, kUiInk});
    return c;
}

// The padlock alone, to lay over a card that cannot be opened yet.
Canvas lock() {
    Canvas c(128, 128);
    // At this scale the body spans 87 px across and reaches down to about y = 112, which is why
    // the centre sits above the middle of the picture.
    padlock(c, {64, 60}, 1.45f);
    return c;
}

Canvas plainButton(int w, int h, Rgba colour) {
    Canvas c(w, h);
    // A clear margin all round: a stretched, shrunken button samples its edge rows, and the
    // rim must not show there as a thin line.
    const float margin = 4;
    // The radius follows the shorter side, so wide and square buttons look related: 360 x 110
    // gives 33 px, 120 x 120 gives 36 px.
    buttonFace(c, {w * 0.5f, h * 0.5f}, {w * 0.5f - margin, h * 0.5f - margin}, std::min(w, h) * 0.3f, colour, 12);
    return c;
}

Canvas panel() {
    Canvas c(900, 600);
    const Shape outer = roundedBox({450, 300}, {440, 290}, 56);
    // The shadow goes down before the panel, which then covers all of it but the part that sticks
    // out.
    dropShadow(c, outer, {0, 10}, 18, 0.35f);
    toon(c, outer, {hex(0x6c4ad8), 8, 18, 0.45f, 0.08f, 0.3f, kUiInk});
    // The centre is 6 px lower than the outer one, so the frame is uneven: 40 px at the top, 28 px
    // at the bottom and 34 px at the sides. Slice borders have to cover at least these widths plus
    // the 36 px corner radius.
    const Shape inner = roundedBox({450, 306}, {406, 256}, 36);
    // A dark copy 4 px larger, laid under the cream area, shows as a line around it. Swapping the
    // two fills would darken the whole middle.
    fill(c, grow(inner, 4), solid(withAlpha(kUiInk, 0.6f)));
    fill(c, inner, solid(hex(0xfff6e6)));
    // A soft inner shadow along the top edge only; the middle stays one flat colour.
    fillSoft(c, subtract(grow(inner, 0), moved(inner, {0, 14})), solid(hex(0xd8c8b0, 0.8f)), 10);
    // Studs in the four corners of the frame. At (36, 36) a stud is 42.4 px from the centre of the
    // outer corner's 56 px curve, so 13.6 px remain to the edge, enough for its 9 px radius.
    for (float x : {36.0f, 864.0f})
        for (float y : {36.0f, 564.0f}) {
            toon(c, circle({x, y}, 9), {hex(0xffd23a), 3, 4, 0.5f, 0.1f, 0.8f, kUiInk});
        }
    return c;
}

Canvas pedal(int w, int h, Rgba frame, bool gas) {
    Canvas c(w, h);
    // Parts are placed from the middle of the width and, for arm and hinge, from the bottom edge
    // in fixed pixels. Pedals of different height therefore get the same foot, and the plate takes
    // up the difference.
    const float cx = w * 0.5f;
    // Arm and hinge under the pedal plate.
    toon(c, roundedBox({cx, h - 34.0f}, {14, 26}, 6), {hex(0x6f7890), 4, 4, 0.4f, 0.1f, 0.5f, kUiInk});
    // The arm's top, at h - 60, lies behind the plate, which ends at h - 44 and is drawn later.
    // This order hides the joint.
    toon(c, roundedBox({cx, h - 12.0f}, {w * 0.28f, 9}, 6), {hex(0x8a93a8), 4, 4, 0.5f, 0.1f, 0.6f, kUiInk});
    // The plate is wider at the top, like a real pedal seen from the driver's seat.
    const float top = 10, bottom = h - 44.0f, halfTop = w * 0.5f - 12, halfBottom = w * 0.5f - 34;
    // The corners are pulled in by 16 and the polygon is then grown by 16, which rounds them
    // without changing the height. For w = 220 the top half width is 82 + 16 = 98. A new rounding
    // value has to replace every 16 here.
    const Shape plate = grow(polygon({{cx - halfTop + 16, top + 16},
                                      {cx + halfTop - 16, top + 16},
                                      {cx + halfBottom - 16, bottom - 16},
                                      {cx - halfBottom + 16, bottom - 16}}),
                             16);
    dropShadow(c, plate, {0, 8}, 10, 0.35f);
    toon(c, plate, {frame, 6, 14, 0.45f, 0.15f, 0.4f, kUiInk});
    // Shrinking by the same 16 px leaves a frame of that width around the rubber.
    const Shape rubber = grow(plate, -16);
    toon(c, rubber, {hex(0x3b4050), 4, 8, 0.3f, 0.1f, 0.2f, kUiInk});
    // Gas and brake differ in their number of ribs as well as in colour. The spacing below divides
    // by ribs - 1, so there must be at least two.
    const int ribs = gas ? 6 : 4;
    const float y0 = rubber.bounds.y0 + 22, y1 = rubber.bounds.y1 - 22;
    for (int i = 0; i < ribs; ++i) {
        const float t = i / static_cast<float>(ribs - 1);
        const float y = lerp(y0, y1, t);
        // Ribs narrow with the plate. On the 220 x 260 pedal the half width halfway down is (98 +
        // 76) / 2 = 87, less 44 makes 43. On a much narrower pedal this would turn negative.
        const float half = lerp(halfTop, halfBottom, (y - top) / (bottom - top)) - 44;
        toon(c, roundedBox({cx, y}, {half, 6}, 6), {hex(0x5d6478), 2, 4, 0.5f, 0.05f, 0.5f, kUiInk});
    }
    return c;
}

// Icons are round buttons with a glyph, or bare pictures.
Canvas roundIcon(Rgba colour) {
    Canvas c(128, 128);
    // A radius of 58 on a half size of 62 makes the button almost, but not quite, a circle.
    buttonFace(c, {64, 64}, {62, 62}, 58, colour, 10);
    return c;
}

Shape arrowLeft(Vec2 m, float s) {
    // The outline runs from the tip over the upper half to the shaft's end and back below. Growing
    // by 3 * s rounds the corners and adds to the size: at s = 1 the arrow reaches from 29 px left
    // of m to 27 px right of it.
    return grow(polygon({{m.x - 26 * s, m.y},
                         {m.x - 2 * s, m.y - 22 * s},
                         {m.x - 2 * s, m.y - 9 * s},
                         {m.x + 24 * s, m.y - 9 * s},
                         {m.x + 24 * s, m.y + 9 * s},
                         {m.x - 2 * s, m.y + 9 * s},
                         {m.x - 2 * s, m.y + 22 * s}}),
                3 * s);
}

Shape note(Vec2 m) {
    // The right head sits 6 px higher than the left. The stems are equally long, so their tops,
    // and with them the beam, rise by the same 6 px.
    const Shape heads = unite(rotatedAbout(ellipse({m.x - 14, m.y + 18}, {9, 7}), {m.x - 14, m.y + 18}, -0.4f),
                              rotatedAbout(ellipse({m.x + 14, m.y + 12}, {9, 7}), {m.x + 14, m.y + 12}, -0.4f));
    const Shape stems = unite(capsule({m.x - 7, m.y + 16}, {m.x - 7, m.y - 18}, 3),
                              capsule({m.x + 21, m.y + 10}, {m.x + 21, m.y - 24}, 3));
    const Shape beam =
        grow(polygon({{m.x - 7, m.y - 18}, {m.x + 21, m.y - 24}, {m.x + 21, m.y - 14}, {m.x - 7, m.y - 8}}), 1);
    return unite({heads, stems, beam});
}

Shape speaker(Vec2 m) {
    // The small box at the left and the cone opening to the right are one polygon. After growing
    // it ends 5 px right of m, which icon relies on when it places the waves or the cross beside
    // it.
    return grow(polygon({{m.x - 30, m.y - 10},
                         {m.x - 16, m.y - 10},
                         {m.x + 2, m.y - 26},
                         {m.x + 2, m.y + 26},
                         {m.x - 16, m.y + 10},
                         {m.x - 30, m.y + 10}}),
                3);
}

Shape slash(Vec2 m) { return capsule({m.x - 28, m.y + 28}, {m.x + 28, m.y - 28}, 6); }

Shape arc(Vec2 m, float r, float width, float from, float to) {
    // Angles are in radians from the right and, since y grows downwards, run clockwise on screen:
    // -0.8 to 0.8 bulges to the right. Sixteen steps give 17 points, both ends included.
    std::vector<Vec2> pts;
    for (int i = 0; i <= 16; ++i) {
        const float a = lerp(from, to, i / 16.0f);
        pts.push_back(m + Vec2{std::cos(a), std::sin(a)} * r);
    }
    return curve(pts, width);
}

Canvas icon(const std::string& name) {
    // Glyph centre on the round buttons, 5 px above the middle of the picture. The bare pictures
    // further down don't use it and give their own coordinates.
    const Vec2 m{64, 59};
    if (name == "pause") {
        Canvas c = roundIcon(kBlue);
        glyph(c, unite(roundedBox({m.x - 13, m.y}, {8, 24}, 4), roundedBox({m.x + 13, m.y}, {8, 24}, 4)));
        return c;
    }
    if (name == "play") {
        Canvas c = roundIcon(kGreen);
        glyph(c, grow(polygon({{m.x - 14, m.y - 24}, {m.x + 24, m.y}, {m.x - 14, m.y + 24}}), 4));
        return c;
    }
    if (name == "retry") {
        Canvas c = roundIcon(kOrange);
        // The ring sweeps 4.6 radians, about 264 degrees, and leaves its gap at the top. Its
        // start, near (20, -9) from m, falls inside the triangle, so ring and arrowhead join into
        // one outline.
        glyph(c, unite(arc(m, 22, 6, -0.4f, 4.2f),
                       grow(polygon({{m.x + 8, m.y - 22}, {m.x + 32, m.y - 26}, {m.x + 24, m.y - 2}}), 2)));
        return c;
    }
    if (name == "next") {
        Canvas c = roundIcon(kGreen);
        // The three parts overlap: the second tip reaches 25 px right of m after growing, while
        // the bar starts at 22. They are united before drawing so that no outline runs between
        // them.
        glyph(c, unite({grow(polygon({{m.x - 26, m.y - 20}, {m.x + 2, m.y}, {m.x - 26, m.y + 20}}), 3),
                        grow(polygon({{m.x - 4, m.y - 20}, {m.x + 22, m.y}, {m.x - 4, m.y + 20}}), 3),
                        roundedBox({m.x + 26, m.y}, {4, 22}, 3)}));
        return c;
    }
    if (name == "home") {
        Canvas c = roundIcon(kBlue);
        const Shape house = unite(grow(polygon({{m.x - 30, m.y - 2}, {m.x, m.y - 28}, {m.x + 30, m.y - 2}}), 3),
                                  roundedBox({m.x, m.y + 12}, {20, 16}, 3));
        // The door reaches 29 px below m and the wall ends at 28, so the cut goes through the
        // bottom edge and leaves the door open to the ground.
        glyph(c, subtract(house, roundedBox({m.x, m.y + 18}, {6, 11}, 3)));
        return c;
    }
    if (name == "back") {
        Canvas c = roundIcon(kBlue);
        glyph(c, arrowLeft(m, 1));
        return c;
    }
    if (name == "music_on" || name == "music_off") {
        const bool on = name == "music_on";
        Canvas c = roundIcon(on ? kPurple : kGrey);
        glyph(c, note(m));
        // A second glyph call, not part of the note's shape, because it needs its own colour and
        // has to lie on top.
        if (!on) glyph(c, slash(m), kRed);
        return c;
    }
    if (name == "sound_on" || name == "sound_off") {
        const bool on = name == "sound_on";
        Canvas c = roundIcon(on ? kPurple : kGrey);
        // The speaker moves further left when muted: its right edge is then 1 px left of m, clear
        // of the cross that starts 6 px to the right.
        glyph(c, moved(speaker(m), {on ? -2.0f : -6.0f, 0}));
        if (on) {
            glyph(c, arc({m.x + 2, m.y}, 16, 3.5f, -0.8f, 0.8f));
            glyph(c, arc({m.x + 2, m.y}, 28, 3.5f, -0.8f, 0.8f));
        } else {
            glyph(c,
                  unite(capsule({m.x + 10, m.y - 12}, {m.x + 32, m.y + 12}, 4),
                        capsule({m.x + 10, m.y + 12}, {m.x + 32, m.y - 12}, 4)),
                  kRed);
        }
        return c;
    }
    if (name == "ghost_on" || name == "ghost_off") {
        const bool on = name == "ghost_on";
        Canvas c = roundIcon(on ? kPurple : kGrey);
        // A sheet with a round head and a wavy hem, two eyes cut out of it.
        const Shape sheet =
            unite({circle({m.x, m.y - 8}, 22), roundedBox({m.x, m.y + 8}, {22, 16}, 0), circle({m.x - 15, m.y + 24}, 7),
                   circle({m.x, m.y + 24}, 7), circle({m.x + 15, m.y + 24}, 7)});
        glyph(c, subtract(sheet, unite(ellipse({m.x - 8, m.y - 8}, {4, 6}), ellipse({m.x + 8, m.y - 8}, {4, 6}))));
        if (!on) glyph(c, slash(m), kRed);
        return c;
    }
    if (name == "share") {
        Canvas c = roundIcon(kCyan);
        // Three nodes, one at the left linked to two at the right. Uniting the links with the
        // circles hides where they meet.
        const Vec2 a{m.x - 20, m.y}, b{m.x + 18, m.y - 20}, d{m.x + 18, m.y + 20};
        glyph(c, unite({capsule(a, b, 4), capsule(a, d, 4), circle(a, 11), circle(b, 10), circle(d, 10)}));
        return c;
    }
    // The share buttons each carry a simple mark of their service, drawn here.
    if (name == "share_facebook") {
        Canvas c = roundIcon(hex(0x3b63d6));
        // Needs the font: without a usable one letters throws, and as nothing here catches it,
        // makeUi stops at this picture.
        glyph(c, letters("f", 62, {m.x + 2, m.y + 2}).shape);
        return c;
    }
    if (name == "share_twitter") {
        Canvas c = roundIcon(hex(0x22a7f0));
        // A small bird flying right: round body, head, beak, tail and a raised wing.
        const Shape body = rotatedAbout(ellipse({m.x - 2, m.y + 8}, {24, 14}), {m.x - 2, m.y + 8}, -0.3f);
        const Shape head = circle({m.x + 17, m.y - 6}, 10);
        const Shape beak = polygon({{m.x + 24, m.y - 11}, {m.x + 37, m.y - 12}, {m.x + 25, m.y - 2}});
        const Shape tail = polygon({{m.x - 20, m.y + 12}, {m.x - 38, m.y + 2}, {m.x - 30, m.y + 20}});
        const Shape wing = rotatedAbout(ellipse({m.x - 10, m.y - 6}, {17, 8}), {m.x - 10, m.y - 6}, -0.9f);
        glyph(c, unite({body, head, beak, tail, wing}));
        return c;
    }
    if (name == "share_google") {
        Canvas c = roundIcon(hex(0xdb4a39));
        glyph(c, letters("g+", 54, {m.x, m.y + 2}).shape);
        return c;
    }
    if (name == "rate") {
        Canvas c = roundIcon(kGold);
        glyph(c, grow(star({m.x, m.y + 2}, 30, 13, 5, 0), 2));
        return c;
    }
    if (name == "editor") {
        Canvas c = roundIcon(kPink);
        // The pencil is laid out upright, then every part is turned by 45 degrees about the same
        // point m. Turning a part about its own centre would pull the pencil apart. Upright, the
        // body ends at m.y + 20, exactly where the tip begins.
        const Shape body = rotatedAbout(roundedBox({m.x + 4, m.y - 4}, {9, 24}, 3), m, 0.785f);
        const Shape tip = rotatedAbout(
            grow(polygon({{m.x - 5, m.y + 20}, {m.x + 13, m.y + 20}, {m.x + 4, m.y + 36}}), 1.5f), m, 0.785f);
        glyph(c, unite(body, tip));
        fill(c, rotatedAbout(roundedBox({m.x + 4, m.y - 22}, {9, 5}, 2), m, 0.785f), solid(hex(0xff9ab8)));
        fill(c,
             rotatedAbout(grow(polygon({{m.x + 0, m.y + 30}, {m.x + 8, m.y + 30}, {m.x + 4, m.y + 36}}), 0.5f), m,
                          0.785f),
             solid(kUiInk));
        return c;
    }
    // From here on there is no button behind the picture, so each one draws its own shadow first.
    Canvas c(128, 128);
    if (name == "star" || name == "star_empty") {
        const bool full = name == "star";
        // Both stars use this one shape, so a full star covers an empty one exactly when they are
        // swapped.
        const Shape s = grow(star({64, 68}, 54, 25, 5, 0), 5);
        dropShadow(c, s, {0, 5}, 6, full ? 0.35f : 0.2f);
        toon(c, s, {full ? kGold : hex(0x6a6f88), 6, 16, 0.5f, 0.18f, full ? 0.7f : 0.1f, kUiInk});
        if (full) fill(c, rotatedAbout(ellipse({46, 48}, {6, 11}), {46, 48}, 0.6f), solid(hex(0xffffff, 0.6f)));
        return c;
    }
    if (name == "heart") {
        // Two overlapping circles make the lobes, blended lightly to keep the notch between them.
        // The wider blend with the triangle smooths the sides where they run into the point.
        const Shape h = smoothUnite(smoothUnite(circle({44, 50}, 27), circle({84, 50}, 27), 6),
                                    grow(polygon({{22, 62}, {106, 62}, {64, 108}}), 6), 14);
        dropShadow(c, h, {0, 5}, 6, 0.35f);
        toon(c, h, {hex(0xff4a5a), 6, 16, 0.5f, 0.18f, 0.6f, kUiInk});
        fill(c, rotatedAbout(ellipse({40, 40}, {9, 6}), {40, 40}, -0.6f), solid(hex(0xffffff, 0.65f)));
        return c;
    }
    if (name == "trophy") {
        // The handles are arcs around x = 30 and x = 98, the same distance from the middle at 64.
        // Their angles mirror each other roughly: pi - 1.4 is about 1.7, and pi - 4.6 about -1.5.
        const Shape cup = unite({intersect(circle({64, 30}, 38), roundedBox({64, 50}, {40, 28}, 0)),
                                 roundedBox({64, 26}, {38, 8}, 3), arc({30, 40}, 14, 5, 1.4f, 4.6f),
                                 arc({98, 40}, 14, 5, -1.5f, 1.7f), roundedBox({64, 86}, {8, 12}, 2),
                                 roundedBox({64, 104}, {26, 8}, 3), roundedBox({64, 116}, {34, 7}, 3)});
        dropShadow(c, cup, {0, 5}, 6, 0.35f);
        toon(c, cup, {kGold, 5, 12, 0.5f, 0.18f, 0.7f, kUiInk});
        fill(c, star({64, 48}, 14, 6, 5, 0), solid(hex(0xffffff, 0.9f)));
        return c;
    }
    // A name that matches no branch ends up here and gives an untouched 128 x 128 picture instead
    // of an error, so names in makeUi have to match the strings above letter for letter.
    return c;
}

Canvas logo() {
    Canvas c(900, 300);
    // Sun rays and a rising hill behind the word: "yokuş" is an uphill road.
    // Everything stays inside the picture: the rays fade out before its edges and the hill
    // ends in a round cap, so no straight cut shows where the picture ends.
    const float w = static_cast<float>(c.width()), h = static_cast<float>(c.height());
    // Twelve rays 30 degrees apart, each 0.24 radians (about 14 degrees) wide, so the gaps are
    // slightly wider than the rays.
    for (int i = 0; i < 12; ++i) {
        const float a = i * 2 * kPi / 12 + 0.1f;
        const Vec2 centre{700, 140};
        fill(c,
             polygon({centre, centre + Vec2{std::cos(a - 0.12f), std::sin(a - 0.12f)} * 300,
                      centre + Vec2{std::cos(a + 0.12f), std::sin(a + 0.12f)} * 300}),
             [centre, w, h](Vec2 p) {
                 // Opacity drops to zero over the last 40 px before any edge and also with
                 // distance from the centre. A point 150 px out and well inside the picture gets
                 // 0.45 * 1 * 0.5 = 0.225.
                 const float edge = clamp01(std::min({p.x, w - p.x, p.y, h - p.y}) / 40);
                 return hex(0xffe27a, 0.45f * edge * (1 - clamp01(length(p - centre) / 300)));
             });
    }
    const Shape hill = curve({{56, 252}, {300, 226}, {560, 160}, {760, 106}, {852, 100}}, 36);
    toon(c, hill, {hex(0x62c834), 6, 14, 0.4f, 0.15f, 0.4f, kUiInk});
    const Canvas car = carBody();
    // Body and wheels share the scale 0.42, which also multiplies the wheel positions. Resizing
    // the car means changing it in all these places, and the 23 px wheel offset along with it. The
    // wheels come after the body and lie over it.
    blit(c, car, 700, 26, 0.42f);
    blit(c, carWheel(), 700 + kRearWheel.x * 0.42f - 23, 26 + kRearWheel.y * 0.42f - 23, 0.42f);
    blit(c, carWheel(), 700 + kFrontWheel.x * 0.42f - 23, 26 + kFrontWheel.y * 0.42f - 23, 0.42f);
    // The 220 px cover the ink from the top of the capitals down to the tail of the last letter,
    // so the word spans y = 40 to 260. The 14 px border added below still fits into the 300 px
    // picture.
    const Lettering word = letters("Yokuş", 220, {370, 150});
    dropShadow(c, word.shape, {6, 10}, 10, 0.45f);
    // A plain white copy, 14 px larger, forms the border. It must come between the shadow and the
    // coloured face, or it would cover the letters.
    toon(c, grow(word.shape, 14), {hex(0xffffff), 0, 0, 0, 0, 0});
    toon(c, word.shape, {hex(0xffaa1f), 8, 12, 0.4f, 0.32f, 0.0f, kUiInk});
    // One soft gloss stripe over the upper half of the letters.
    fill(c, intersect(grow(word.shape, -7), roundedBox({370, 40}, {440, 62}, 0)), solid(hex(0xfff4c0, 0.45f)));
    return c;
}

}  // namespace

// Writes the whole set in one go. The font has to be set beforehand, because two of the share
// icons and the logo contain lettering.
void makeUi(AssetWriter& out) {
    out.picture("Ui/level", levelButton(false));
    out.picture("Ui/levelkilitli", levelButton(true));
    out.picture("Ui/button", plainButton(360, 110, kOrange));
    out.picture("Ui/button_small", plainButton(120, 120, kOrange));
    out.picture("Ui/panel", panel());
    // Both pedals are 220 px wide, so their plates match in width; the gas plate is 206 px long,
    // the brake plate 146 px.
    out.picture("Ui/gas", pedal(220, 260, kGreen, true));
    out.picture("Ui/brake", pedal(220, 200, kRed, false));
    for (const char* name :
         {"pause",     "play",           "retry",         "next",         "home",       "back",  "music_on",
          "music_off", "sound_on",       "sound_off",     "star",         "star_empty", "heart", "trophy",
          "share",     "share_facebook", "share_twitter", "share_google", "rate",       "editor"})
        out.picture(std::string("Ui/") + name, icon(name));
    for (const char* name : {"ghost_on", "ghost_off"}) out.picture(std::string("Ui/") + name, icon(name));
    out.picture("Ui/logo", logo());
    out.picture("Ui/lock", lock());
    out.picture("Ui/selection", selectionRing());
}

}  // namespace yokus::assetgen
