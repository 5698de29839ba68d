#pragma once
// Points of one road segment: the x loop and height rules of the path kinds, and the half
// circles of the arc kinds. All arithmetic is single precision, as the stored levels were
// designed with it: x is advanced by repeated addition, never by multiplying an index.
#include <cstdint>
#include <optional>
#include <vector>

#include "level/level_description.h"
#include "platform/core/math.h"

namespace yokus {

// How many points the x loop makes: x = x0, x0 + step, ... (repeated float addition) while
// x < x1. Counting stops at limit + 1, so a step too small to move x cannot hang it.
int CountPathPoints(float x0, float x1, float step, int limit);

// How many offsets an arc tries: from, from + 0.5, ... while below to.
std::int64_t CountArcOffsets(int from, int to);

// The running height after the kind's rule for point t (T = 50 - t) at x.
float ApplyHeightRule(const RoadSegment& segment, float height, float x, int t);

// Appends the path points of a segment and carries `yolyuksekligi` along (at most
// kMaxPointsPerBlock; the reader has already refused segments that would make more). If a height stops
// being finite, nothing is appended, `yolyuksekligi` keeps its value and the x of the
// offending point is returned.
std::optional<float> AppendPathPoints(const RoadSegment& segment, float& yolyuksekligi, std::vector<Vec3>& raw);

// Appends the points of an arc segment whose root is real and positive; the running height is
// neither read nor changed.
void AppendArcPoints(const RoadSegment& segment, std::vector<Vec3>& raw);

}  // namespace yokus
