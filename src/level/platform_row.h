#pragma once
// The platform row of world 6 without the scene: rows of ten boxes whose spacing grows and
// whose height drops by tiers of a hundred platforms, with random kinds that never put the two
// moving kinds next to each other.
#include <functional>
#include <vector>

#include "platform/core/math.h"

namespace yokus {

inline constexpr int kPlatformsPerRow = 10;
inline constexpr int kPlatformsPerTier = 100;

// `KutuOlustur` kinds a platform can have.
inline constexpr int kPlatformSlab = 10;    // fixed concrete slab
inline constexpr int kPlatformTurning = 2;  // turning concrete box
inline constexpr int kPlatformChain = 4;    // hanging chain

struct PlatformTier {
  int step = 0;  // x spacing of the platforms
  int dy = 0;    // change of the row height before each platform
};

// The tier of platform n (counted from 0).
PlatformTier PlatformTierOf(int n);

// The kind platform n would get for the random draw r (0-99), before the no-repeat rule.
int CandidatePlatformKind(int n, int r);

// A candidate equal to the previous kind, or a moving kind after the other moving kind,
// becomes a slab.
int NoRepeatPlatformKind(int candidate, int previous);

// A random integer from a to b, both included.
using RandomRange = std::function<int(int a, int b)>;

// The play controller's fields that carry the row from call to call.
struct PlatformRowState {
  int sonlevel6x = 0;                // x of the first platform of the next row
  int sonlevel6y = 0;                // current platform height
  int level6parcasayisi = 0;         // platforms built so far
  unsigned char oncekikututipi = 0;  // kind of the previous platform
};

struct PlannedPlatform {
  int kututipi = 0;
  Vec3 kutukonumu;
  int kutuname = 0;  // the platform count before it: its name number
};

// The next ten platforms, in order; draws one random number from 0 to 99 per platform.
std::vector<PlannedPlatform> NextPlatformRow(PlatformRowState& state, const RandomRange& random);

}  // namespace yokus
