#pragma once
// The part of a window the game is painted in. The game is laid out for landscape screens
// from 4:3 to 64:27 (2560 × 1080); a window of another shape shows it in the middle, at the
// nearest of those shapes, with black bars beside or above and below it.
namespace yokus {

struct GameArea {
  int x = 0, y = 0;  // top-left corner in window pixels
  int width = 0, height = 0;
};

inline constexpr float kNarrowestAspect = 4.0f / 3.0f;
inline constexpr float kWidestAspect = 64.0f / 27.0f;

GameArea LetterboxedArea(int windowWidth, int windowHeight);

}  // namespace yokus
