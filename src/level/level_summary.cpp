/*
 * Reduces the points of a build to an x range and formats ranges and points as short text.
 */
#include "level/level_summary.h"

#include <algorithm>

#include "level/level_number.h"

namespace yokus {

std::optional<XRange> RangeOfX(const std::vector<Vec3>& points) {
  if (points.empty()) return std::nullopt;
  // Starting from the first point keeps zero out of the range: x values 5 and 9 give 5..9, not
  // 0..9.
  XRange range{points.front().x, points.front().x};
  for (const Vec3& p : points) {
    range.min = std::min(range.min, p.x);
    range.max = std::max(range.max, p.x);
  }
  return range;
}

std::optional<XRange> Merge(std::optional<XRange> a, std::optional<XRange> b) {
  // An empty side adds nothing; two empty sides stay empty.
  if (!a) return b;
  if (!b) return a;
  return XRange{std::min(a->min, b->min), std::max(a->max, b->max)};
}

std::string FormatRange(const std::optional<XRange>& range) {
  if (!range) return "none";
  return FormatShortest(range->min) + ".." + FormatShortest(range->max);
}

std::string FormatPoint(Vec2 point) { return FormatShortest(point.x) + "," + FormatShortest(point.y); }

}  // namespace yokus
