// The player's car pictures, shared by the car family and the loading pictures.
#pragma once

#include "paint.h"

namespace yokus::assetgen {

// Wheel centres in the body picture (pixels from its top-left corner); the
// wheel picture is 110 x 110 px.
constexpr Vec2 kRearWheel{88, 126}, kFrontWheel{312, 126};
constexpr float kWheelRadius = 55;

Canvas carBody();
Canvas carWheel(float turn = 0);
Canvas driverTorso();
Canvas driverHead();
// Open cargo trailer, drawbar to the right; its wheel centre is at (128, 96).
Canvas cargoTrailer();

}  // namespace yokus::assetgen
