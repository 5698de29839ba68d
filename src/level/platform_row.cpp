/*
 * Plans platforms ten at a time from a running state and a random source. For each platform the
 * count picks the tier, the tier moves the height, and the draw picks a kind that is then checked
 * against the previous one. Since the state carries over, the no-repeat rule also holds across row
 * borders.
 */
#include "level/platform_row.h"

#include <algorithm>

namespace yokus {

namespace {
constexpr int kLastTier = 17;  // 1700 platforms and more
}

PlatformTier PlatformTierOf(int n) {
  const int tier = std::clamp(n / kPlatformsPerTier, 0, kLastTier);
  // The drop goes 0, -1, -2 and then jumps to -5, one more per tier from there.
  const int dy = tier <= 2 ? -tier : -(tier + 2);
  // Platform 350 is in tier 3: step 23, drop -5. From platform 1700 on, the values stay at 37 and
  // -19.
  return {20 + tier, dy};
}

int CandidatePlatformKind(int n, int r) {
  const int tier = n / kPlatformsPerTier;
  if (n < 5) return kPlatformSlab;  // a calm start
  // From platform 200 on, draws 0-19 give a chain; 90-99 give a turning box in every tier.
  if (tier >= 2 && r < 20) return kPlatformChain;
  if (r >= 90) return kPlatformTurning;
  return kPlatformSlab;
}

int NoRepeatPlatformKind(int candidate, int previous) {
  if (candidate == previous) return kPlatformSlab;
  if (candidate == kPlatformTurning && previous == kPlatformChain) return kPlatformSlab;
  if (candidate == kPlatformChain && previous == kPlatformTurning) return kPlatformSlab;
  return candidate;
}

std::vector<PlannedPlatform> NextPlatformRow(PlatformRowState& state, const RandomRange& random) {
  std::vector<PlannedPlatform> row;
  row.reserve(kPlatformsPerRow);
  int step = 0;
  for (int j = 0; j < kPlatformsPerRow; ++j) {
    const int n = state.level6parcasayisi;
    const PlatformTier tier = PlatformTierOf(n);
    const int r = random(0, 99);
    step = tier.step;
    // The drop comes before placing, so even a row's first platform lies lower than the one before
    // it, except in tier 0.
    state.sonlevel6y += tier.dy;
    const int kind = NoRepeatPlatformKind(CandidatePlatformKind(n, r), state.oncekikututipi);
    state.oncekikututipi = static_cast<unsigned char>(kind);
    const Vec3 at{static_cast<float>(state.sonlevel6x + j * step), static_cast<float>(state.sonlevel6y), 0};
    row.push_back({kind, at, n});
    ++state.level6parcasayisi;
  }
  // Moved only after the loop, because each x above is counted from the row's start.
  state.sonlevel6x += kPlatformsPerRow * step;
  return row;
}

}  // namespace yokus
