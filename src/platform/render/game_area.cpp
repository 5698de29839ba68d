/*
 * Fits the allowed aspect range into a window and centres the result.
 */
#include "platform/render/game_area.h"

#include <cmath>

namespace yokus {

GameArea LetterboxedArea(int windowWidth, int windowHeight) {
  // Keeps a zero height out of the division below.
  if (windowWidth <= 0 || windowHeight <= 0) return {0, 0, windowWidth, windowHeight};
  float aspect = static_cast<float>(windowWidth) / static_cast<float>(windowHeight);
  GameArea a{0, 0, windowWidth, windowHeight};
  if (aspect < kNarrowestAspect) {
    // A 1000 × 1000 window gives height 750 and y 125.
    a.height = static_cast<int>(std::lround(windowWidth / kNarrowestAspect));
    a.y = (windowHeight - a.height) / 2;
  } else if (aspect > kWidestAspect) {
    a.width = static_cast<int>(std::lround(windowHeight * kWidestAspect));
    a.x = (windowWidth - a.width) / 2;
  }
  return a;
}

}  // namespace yokus
