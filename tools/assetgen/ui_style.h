// The look of the interface: chunky buttons with a lip underneath, white glyphs
// with a dark outline. Shared by the UI pictures and the world cards.
#pragma once

#include "paint.h"

namespace yokus::assetgen {

extern const Rgba kUiInk;

// Rounded button face with a darker lip below it and a gloss band on top.
// The lip takes `lip` pixels at the bottom of the given box.
void buttonFace(Canvas& c, Vec2 centre, Vec2 half, float radius, Rgba colour, float lip = 10);
// A white glyph with an outline and a small shadow, drawn on a button.
void glyph(Canvas& c, const Shape& s, Rgba colour = hex(0xffffff), float outline = 5);

}  // namespace yokus::assetgen
