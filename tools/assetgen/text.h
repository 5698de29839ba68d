// Letters from the UI font, turned into a distance-field shape so they get the
// same outline, bevel and shadow as every other drawn part.
#pragma once

#include <string>

#include "paint.h"

namespace yokus::assetgen {

// The font file used for every lettered picture; set once before drawing.
void setLetterFont(const std::string& path);

struct Lettering {
    Shape shape;
    float width, height;  // of the inked area, in pixels
};

// The text in UTF-8, its ink scaled to `height` pixels from the highest to the
// lowest inked point, centred on `centre`. Throws std::runtime_error if the font
// cannot be used.
Lettering letters(const std::string& utf8, float height, Vec2 centre);
// Releases the font library once all lettering is done.
void closeLetters();

}  // namespace yokus::assetgen
