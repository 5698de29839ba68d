#include "platform/math/portable_math.h"

#include <cmath>
#include <cstdint>

#include "platform/math/box2d_trig.h"

namespace yokus {
namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr double kHalfPi = kPi / 2;
// pi/2 in two parts: the first has 33 significant bits, so k * kHalfPiHigh is exact for the
// quadrant counts a float angle can need after the fmod below.
constexpr double kHalfPiHigh = 1.57079632673412561417;
constexpr double kHalfPiLow = 6.07710050650619224932e-11;

// Taylor series on [-pi/4, pi/4], to terms far below a double's last bit there.
double SinNear(double r) {
  const double r2 = r * r;
  return r * (1 + r2 * (-1.0 / 6 +
                        r2 * (1.0 / 120 +
                              r2 * (-1.0 / 5040 +
                                    r2 * (1.0 / 362880 +
                                          r2 * (-1.0 / 39916800 +
                                                r2 * (1.0 / 6227020800 +
                                                      r2 * (-1.0 / 1307674368000 + r2 * (1.0 / 355687428096000)))))))));
}

double CosNear(double r) {
  const double r2 = r * r;
  return 1 + r2 * (-1.0 / 2 +
                   r2 * (1.0 / 24 +
                         r2 * (-1.0 / 720 + r2 * (1.0 / 40320 +
                                                  r2 * (-1.0 / 3628800 + r2 * (1.0 / 479001600 +
                                                                               r2 * (-1.0 / 87178291200 +
                                                                                     r2 * (1.0 / 20922789888000))))))));
}

// x = k * pi/2 + r with r in [-pi/4, pi/4]; returns r and k mod 4.
double Reduce(double x, int* quadrant) {
  // fmod is exact; it keeps the quadrant count small enough for the two-part subtraction.
  if (std::fabs(x) > 1e6) x = std::fmod(x, 4 * kHalfPiHigh);
  const double k = std::nearbyint(x / kHalfPi);
  *quadrant = static_cast<int>(static_cast<int64_t>(k) & 3);
  return (x - k * kHalfPiHigh) - k * kHalfPiLow;
}

struct SinCos {
  double sin, cos;
};

SinCos SinCosOf(float radians) {
  int quadrant = 0;
  const double r = Reduce(radians, &quadrant);
  const double s = SinNear(r), c = CosNear(r);
  switch (quadrant) {
    case 0: return {s, c};
    case 1: return {c, -s};
    case 2: return {-s, -c};
    default: return {-c, s};
  }
}

// atan(t) for t in [0, 1]: two halvings, atan(t) = 2 atan(t / (1 + sqrt(1 + t^2))), bring t
// below tan(pi/16), where the series converges quickly.
double AtanOfFraction(double t) {
  for (int i = 0; i < 2; ++i) t = t / (1 + std::sqrt(1 + t * t));
  const double t2 = t * t;
  double sum = 0;
  for (int n = 23; n >= 1; n -= 2) sum = 1.0 / n - t2 * sum;  // 1 - t^2/3 + t^4/5 - …
  return 4 * t * sum;
}

}  // namespace

float PortableSin(float radians) {
  if (!std::isfinite(radians)) return radians - radians;
  return static_cast<float>(SinCosOf(radians).sin);
}

float PortableCos(float radians) {
  if (!std::isfinite(radians)) return radians - radians;
  return static_cast<float>(SinCosOf(radians).cos);
}

float PortableTan(float radians) {
  if (!std::isfinite(radians)) return radians - radians;
  const SinCos sc = SinCosOf(radians);
  return static_cast<float>(sc.sin / sc.cos);
}

float PortableAtan2(float y, float x) {
  if (std::isnan(x) || std::isnan(y)) return x + y;
  const double ax = std::fabs(x), ay = std::fabs(y);
  double angle;
  if (ax == ay && std::isinf(ax)) angle = kPi / 4;
  else if (ay > ax) angle = kHalfPi - (std::isinf(ay) ? 0 : AtanOfFraction(ax / ay));
  else angle = ax == 0 ? 0 : AtanOfFraction(ay / ax);
  // The left half-plane, with the sign of zero telling -0 (pointing left) from +0.
  if (std::signbit(x)) angle = kPi - angle;
  return static_cast<float>(std::signbit(y) ? -angle : angle);
}

float PortableHypot(float x, float y) {
  if (std::isinf(x) || std::isinf(y)) return INFINITY;
  // A float's square is exact in a double; the sum and the root are each rounded once.
  const double dx = x, dy = y;
  return static_cast<float>(std::sqrt(dx * dx + dy * dy));
}

}  // namespace yokus

extern "C" float yokus_portable_sinf(float radians) { return yokus::PortableSin(radians); }
extern "C" float yokus_portable_cosf(float radians) { return yokus::PortableCos(radians); }
extern "C" float yokus_portable_atan2f(float y, float x) { return yokus::PortableAtan2(y, x); }
