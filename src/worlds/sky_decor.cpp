#include "worlds/sky_decor.h"

namespace yokus {

namespace {

// A cloud 17 units wide stands about 5 above its middle; at the clouds' depth the HUD row
// (the top 150 of 720 reference pixels) begins 15.8 units above the view's middle.
constexpr int kLevelCloudLow = 2, kLevelCloudHigh = 10;

SkyDecor Day(int clouds, int balloons, int firstPicture) {
  SkyDecor d;
  d.clouds = clouds;
  d.balloons = balloons;
  d.cloudLow = kLevelCloudLow;
  d.cloudHigh = kLevelCloudHigh;
  d.firstPicture = firstPicture;
  return d;
}

SkyDecor Tinted(SkyDecor d, Color tint) {
  d.cloudTint = tint;
  return d;
}

}  // namespace

SkyDecor MenuSky() { return SkyDecor{}; }

SkyDecor LevelSky(int world) {
  switch (world) {
    case 1: return Day(3, 1, 2);                                       // the dry canyon: few clouds
    case 2: return Day(4, 1, 1);                                       // the building site
    case 3: return Tinted(Day(4, 0, 3), {0.86f, 0.9f, 0.98f, 0.95f});  // winter: snow clouds
    case 4: return Day(0, 0, 0);                                       // the night arena: a clear night
    case 5: return Tinted(Day(5, 0, 4), {0.4f, 0.43f, 0.52f, 0.95f});  // the storm: heavy grey
    case 6: return Day(4, 2, 1);                                       // high above the clouds
    default: return Day(5, 2, 0);                                      // the countryside
  }
}

}  // namespace yokus
