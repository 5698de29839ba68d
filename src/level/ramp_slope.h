#pragma once
// The take-off ramp of world 2 that the player shapes before driving: its slope height (the
// divisor of the ramp's hollow, so a smaller number makes a steeper ramp) and the one-block
// description it is rebuilt from.
#include <string>

namespace yokus {

inline constexpr float kFirstSlopeHeight = 310;

// Steeper: −30 above 350, −10 down to 40; no change at 40 or below.
float RaisedSlope(float height);
// Flatter: +30 above 350, +10 up to 350; no change from 1000 on.
float LoweredSlope(float height);
// The ramp block: start height 61.17, the hollow from x = 60 to 100 with the slope height,
// then the lip from 100 to 113. The height is written as a whole number.
std::string SlopeDescription(float height);

}  // namespace yokus
