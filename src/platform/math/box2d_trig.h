// Included before every source that sees Box2D (its own and the game's): Box2D turns bodies
// with sinf, cosf and atan2f from the C library, whose last bits differ between platforms;
// here they become the game's portable ones, so a run is the same in every build.
#pragma once
#include <math.h>  // NOLINT(modernize-deprecated-headers): declared before the names are redefined
#ifdef __cplusplus
#include <cmath>
extern "C" {
#endif
float yokus_portable_sinf(float radians);
float yokus_portable_cosf(float radians);
float yokus_portable_atan2f(float y, float x);
#ifdef __cplusplus
}
#endif
#define sinf yokus_portable_sinf
#define cosf yokus_portable_cosf
#define atan2f yokus_portable_atan2f
