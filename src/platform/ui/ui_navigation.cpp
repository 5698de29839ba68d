/*
 * Picks one box out of a list by the position of its centre, either the nearest in a direction or
 * the first in reading order, and returns its index, or nothing when no box fits.
 */
#include "platform/ui/ui_navigation.h"

#include <cmath>

#include "platform/ui/ui.h"

namespace yokus {

namespace {

Vec2 Centre(const PixelBox& b) { return {b.x + b.w / 2, b.y + b.h / 2}; }

}  // namespace

// Sideways distance counts double. Going right, a box 100 ahead scores 100, while one 60 ahead and
// 50 aside scores 160 and loses. On a tie the earlier box stays.
std::optional<size_t> NearestInDirection(const std::vector<PixelBox>& boxes, size_t from, Vec2 direction) {
  if (from >= boxes.size()) return std::nullopt;
  const Vec2 start = Centre(boxes[from]);
  std::optional<size_t> best;
  float bestScore = 0;
  for (size_t i = 0; i < boxes.size(); ++i) {
    if (i == from) continue;
    Vec2 d = Centre(boxes[i]) - start;
    float along = d.x * direction.x + d.y * direction.y;
    if (along <= 1) continue;  // not that way (or level with it)
    float aside = std::fabs(d.x * direction.y - d.y * direction.x);
    float score = along + 2 * aside;
    if (!best || score < bestScore) best = i, bestScore = score;
  }
  return best;
}

std::optional<size_t> FirstInReadingOrder(const std::vector<PixelBox>& boxes) {
  std::optional<size_t> best;
  for (size_t i = 0; i < boxes.size(); ++i) {
    if (!best) {
      best = i;
      continue;
    }
    Vec2 c = Centre(boxes[i]), b = Centre(boxes[*best]);
    // With two boxes 40 high the tolerance is 20: centres at y 100 and 110 share a row, so the
    // left one wins; y 130 is a lower row.
    float rowTolerance = std::min(boxes[i].h, boxes[*best].h) / 2;
    bool higherRow = c.y < b.y - rowTolerance;
    bool sameRowLeft = std::fabs(c.y - b.y) <= rowTolerance && c.x < b.x;
    if (higherRow || sameRowLeft) best = i;
  }
  return best;
}

}  // namespace yokus
