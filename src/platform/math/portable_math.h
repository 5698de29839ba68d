#pragma once
// Trigonometry that gives the same bits on every platform. The C libraries' sinf, cosf, atan2f,
// tanf and hypotf differ in their last bits (glibc's and the browser build's musl do), and one
// bit is enough for two builds of a physics run to part. These work in double precision with
// only +, -, *, / and sqrt, which IEEE 754 rounds the same everywhere, and round once to float.
// Box2D's rotations use them too (box2d_trig.h).

namespace yokus {

float PortableSin(float radians);
float PortableCos(float radians);
float PortableTan(float radians);
float PortableAtan2(float y, float x);
float PortableHypot(float x, float y);

}  // namespace yokus
