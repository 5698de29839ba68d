#pragma once
// What drifts in each world's sky: how many clouds and balloons show, the clouds' colour and
// pictures, and the band they keep to. Each world's backdrop has its own time of day and
// weather, and its sky decoration follows it.
#include "platform/core/resources.h"

namespace yokus {

struct SkyDecor {
  int clouds = 5;
  int balloons = 2;
  Color cloudTint{1, 1, 1, 1};
  // Cloud heights above the view's middle, at the clouds' depth (whole units, both included).
  int cloudLow = 10, cloudHigh = 22;
  // Which cloud picture the first cloud shows (the others follow in turn), so worlds do not
  // share one sky.
  int firstPicture = 0;
};

// The sky of the menus.
SkyDecor MenuSky();
// The sky of a level of `world` (0 to 6; any other value gets a plain day sky). In a level the
// clouds stay below the HUD row at the top of the screen.
SkyDecor LevelSky(int world);

}  // namespace yokus
