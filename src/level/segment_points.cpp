/*
 * Computes road points for one segment at a time. Path kinds walk along x and pass each height
 * through the segment's rule, starting from the caller's running height and handing the last
 * height back. Arc kinds place points around a centre and leave that height alone.
 */
#include "level/segment_points.h"

#include <cmath>

#include "platform/math/portable_math.h"

namespace yokus {
namespace {

// The sine the levels were tuned with: evaluated in double, rounded to float.
float Sine(float radians) { return PortableSin(radians); }

}  // namespace

int CountPathPoints(float x0, float x1, float step, int limit) {
  int count = 0;
  for (float x = x0; x < x1; x += step) {
    if (++count > limit) break;
  }
  return count;
}

std::int64_t CountArcOffsets(int from, int to) {
  if (from >= to) return 0;
  // Half steps give two offsets per unit: from -3 to 3 makes 12. Widening before the subtraction
  // keeps a large range from overflowing int.
  return 2 * (static_cast<std::int64_t>(to) - from);
}

float ApplyHeightRule(const RoadSegment& segment, float height, float x, int t) {
  const float tf = static_cast<float>(t);
  // T falls from 50 to 0 at t = 50 and is negative after that, so its square grows again.
  const float T = static_cast<float>(50 - t);
  const float s = segment.s;
  switch (segment.kind) {
    case SegmentKind::Yukaricukur: return height + tf * tf / s;
    case SegmentKind::Yukariartanyukseklik: return height + tf * tf / (-s);
    case SegmentKind::Asagicukur: return height - T * T / s;
    case SegmentKind::Sabityukseklik: return segment.p;
    // The root is real only up to t = 3; at t = 4 it is taken of -6, and AppendPathPoints stops on
    // the NaN.
    case SegmentKind::Bes: return height - std::sqrt(10.0f - tf * tf);
    case SegmentKind::Sinx: return height + Sine(x);
    case SegmentKind::Sincarpiycarpiegim: return height + s * Sine(segment.p * x);
    case SegmentKind::Sinformul2:
      return height + segment.a2 * Sine(segment.ph + segment.f2 * x) + s * Sine(segment.ph + segment.p * x);
    default: return height;
  }
}

std::optional<float> AppendPathPoints(const RoadSegment& segment, float& yolyuksekligi, std::vector<Vec3>& raw) {
  // An empty range makes no point, which the do loop below could not ensure; written negated, the
  // test also turns away NaN.
  if (!(segment.x0 < segment.x1)) return std::nullopt;
  const std::size_t firstNew = raw.size();
  float height = yolyuksekligi;
  float x = segment.x0;
  int t = 0;
  do {
    height = ApplyHeightRule(segment, height, x, t);
    if (!std::isfinite(height)) {
      raw.resize(firstNew);
      return x;
    }
    raw.push_back({x, height, 0});
    x += segment.step;
    ++t;
  } while (x < segment.x1 && t < kMaxPointsPerBlock);
  yolyuksekligi = height;
  return std::nullopt;
}

void AppendArcPoints(const RoadSegment& segment, std::vector<Vec3>& raw) {
  const ArcSpec& arc = segment.arc;
  const float sign = segment.kind == SegmentKind::Cemberalttan ? 1.0f : -1.0f;
  for (float u = static_cast<float>(arc.from); u < static_cast<float>(arc.to); u += 0.5f) {
    const float d = std::sqrt(arc.r2 - u * u);
    // Offsets beyond the radius give NaN and fail this test, as does a root of 0. With r2 = 25, u
    // = 3 gives d = 4, while u = 5 adds nothing.
    if (d > 0) raw.push_back({segment.x0 + u, segment.x1 + sign * d, 0});
  }
}

}  // namespace yokus
