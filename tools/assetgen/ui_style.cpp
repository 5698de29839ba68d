/*
 * Buttons and glyphs are built from layered shapes that share one ink colour. A button is painted
 * back to front, lip slab first, then face, outline and gloss, so the order of calls decides what
 * stays visible.
 */
#include "ui_style.h"

namespace yokus::assetgen {

const Rgba kUiInk = hex(0x1f1a3a);

void buttonFace(Canvas& c, Vec2 centre, Vec2 half, float radius, Rgba colour, float lip) {
    const float outline = 5;
    // With lip 10, each slab loses 10 from its half height and moves 5 up or down, which leaves 5
    // pixels for the outline at top and bottom.
    const Vec2 inner{half.x - outline, half.y - outline - lip * 0.5f};
    const Shape base = roundedBox({centre.x, centre.y + lip * 0.5f}, inner, radius);
    const Shape face = roundedBox({centre.x, centre.y - lip * 0.5f}, inner, radius);
    toon(c, base, {shade(colour, -0.35f), outline, 4, 0.2f, 0.05f, 0, kUiInk});
    toon(c, face, {colour, 0, radius * 0.5f, 0.45f, 0.12f, 0.3f, kUiInk});
    // Outline the face so it reads as a separate slab on top of the lip.
    stroke(c, face, 2.5f, solid(withAlpha(kUiInk, 0.55f)));
    const Shape gloss =
        intersect(grow(face, -radius * 0.22f), roundedBox({centre.x, face.bounds.y0}, {half.x, (inner.y) * 0.55f}, 0));
    fill(c, gloss, linear({0, face.bounds.y0}, hex(0xffffff, 0.45f), {0, centre.y - lip * 0.5f}, hex(0xffffff, 0.05f)));
}

void glyph(Canvas& c, const Shape& s, Rgba colour, float outline) {
    dropShadow(c, s, {0, 4}, 4, 0.3f);
    toon(c, s, {colour, outline, 6, 0.25f, 0.06f, 0.2f, kUiInk});
}

}  // namespace yokus::assetgen
