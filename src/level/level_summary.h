#pragma once
// Counts and ranges of a build, as the designer commands print them.
#include <optional>
#include <string>
#include <vector>

#include "level/road_profile.h"
#include "platform/core/math.h"

namespace yokus {

struct XRange {
  float min = 0;
  float max = 0;
};

// Smallest and largest x (x may run backwards inside a block); empty for no points.
std::optional<XRange> RangeOfX(const std::vector<Vec3>& points);
std::optional<XRange> Merge(std::optional<XRange> a, std::optional<XRange> b);

// "-12..301.8", or "none".
std::string FormatRange(const std::optional<XRange>& range);
// "30,61.17"
std::string FormatPoint(Vec2 point);

}  // namespace yokus
