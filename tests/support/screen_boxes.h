#pragma once
// Screen boxes in layout tests: a named box, overlap that ignores boxes only touching, and a
// box written out for a message.
#include <string>

#include "platform/ui/ui.h"

namespace yokus::testing {

struct Placed {
  std::string name;
  PixelBox box;
};

// Boxes that only touch (up to rounding) are apart.
inline bool Overlap(const PixelBox& a, const PixelBox& b) {
  constexpr float kTouch = 0.5f;
  return a.x + kTouch < b.x + b.w && b.x + kTouch < a.x + a.w && a.y + kTouch < b.y + b.h && b.y + kTouch < a.y + a.h;
}

inline std::string Describe(const PixelBox& b) {
  return std::to_string(int(b.x)) + "," + std::to_string(int(b.y)) + " " + std::to_string(int(b.w)) + "x" +
         std::to_string(int(b.h));
}

}  // namespace yokus::testing
