// World backgrounds, drawable at any size so the world cards and loading
// pictures can reuse them.
#pragma once

#include "paint.h"

namespace yokus::assetgen {

// World 0..6: countryside, canyon, building site at sunset, winter, arena at
// night, storm with falling wheels, high sky above the clouds.
Canvas background(int world, int width, int height);

}  // namespace yokus::assetgen
