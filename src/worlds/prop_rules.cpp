/*
 * Works out the motion of props without keeping state: callers pass in the last direction or angle
 * and store the result.
 */
#include "worlds/prop_rules.h"

namespace yokus {

Oscillation OscillationStep(float value, float start, bool reversed, float speed, float dt) {
  // With a start of 5 it turns above 15 and below -5; testing the direction too stops it flipping
  // again while still outside.
  if (!reversed && value > start + kMoverReach) reversed = true;
  else if (reversed && value < start - kMoverReach) reversed = false;
  return {reversed, (reversed ? -0.5f : 0.5f) * speed * dt};
}

float SpinnerAngle(float angle, float speed, float dt) { return angle < 359 ? angle + speed * dt : 0; }

int NextBannerWait(int seconds) { return seconds * 2; }

Vec2 BannerStart(Vec2 screen) {
  // The layout is in reference pixels 720 high; the width follows the screen's shape.
  float width = screen.y > 0 ? screen.x * 720 / screen.y : 1280;
  // A 1920 × 1080 screen gives a width of 1280 and a start at (1380, 648).
  return {width + 100, 720.0f * 9 / 10};
}

Drift DriftStep(float x, bool left, float speed, float dt) {
  x += (left ? -0.5f : 0.5f) * speed * dt;
  // The overshoot is dropped: 80.3 re-enters at exactly -80.
  if (x > kDriftReach) return {-kDriftReach, false, true};
  if (x < -kDriftReach) return {kDriftReach, true, true};
  return {x, left, false};
}

}  // namespace yokus
