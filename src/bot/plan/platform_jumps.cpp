#include "bot/plan/platform_jumps.h"

#include <algorithm>
#include <cmath>

#include "level/platform_row.h"
#include "platform/math/portable_math.h"

namespace yokus {

namespace {

// The row starts here (x of the first platform's middle, and its height).
constexpr float kFirstX = 50, kFirstY = 60;
// A fixed slab: the concrete picture 6.2 by 0.65 at scale 3.
constexpr float kHalfLength = 9.3f, kHalfThickness = 0.975f;
// From the body's middle to either axle.
constexpr float kHalfBase = 1.4f;
// Below this the car rolls across a gap rather than flying it.
constexpr float kLeastDrop = 0.5f;
// Below this drop the car cannot fly over a turning box: it rolls across (or off each edge
// onto the next slab) and times each box. The drops are whole metres, 1 below, 2 and more
// above; tops differ by a hair less than 2 in single precision.
constexpr float kLeastJumpedDrop = 1.5f;

// Middle and height of platform n: ten platforms a row, a row's spacing that of its tier.
void MiddleOf(int n, float& x, float& y) {
  x = kFirstX;
  y = kFirstY;
  for (int i = 0; i < n; ++i) {
    PlatformTier t = PlatformTierOf(i);
    x += static_cast<float>(t.step);
    y += static_cast<float>(t.dy);
  }
  y += static_cast<float>(PlatformTierOf(n).dy);
}

}  // namespace

PlatformSpan PlatformSpanOf(int n) {
  float x = 0, y = 0;
  MiddleOf(std::max(n, 0), x, y);
  return {x - kHalfLength, x + kHalfLength, y + kHalfThickness};
}

int PlatformAtX(float x) {
  float left = kFirstX - kHalfLength;
  if (x < left) return 0;
  // Whole tiers first, then platform by platform.
  int n = 0;
  while (n < 100 * 40) {
    float step = static_cast<float>(PlatformTierOf(n).step);
    if (n % kPlatformsPerTier == 0 && x >= left + step * kPlatformsPerTier) {
      left += step * kPlatformsPerTier;
      n += kPlatformsPerTier;
      continue;
    }
    if (x < left + step) return n;
    left += step;
    ++n;
  }
  return n;
}

bool JumpedFrom(int n) { return PlatformSpanOf(n).top - PlatformSpanOf(n + 1).top >= kLeastJumpedDrop; }

int FirstJumpedFrom(int n, int ahead) {
  for (int j = n; j <= n + ahead; ++j)
    if (JumpedFrom(j)) return j;
  return -1;
}

float SpinnerAngleAfter(float angle, float turn, float growth, float frameSeconds, int frames) {
  // The turn grows by one increment before each frame's turn.
  float k = static_cast<float>(frames);
  return angle + k * turn + growth * frameSeconds * k * (k + 1) / 2;
}

float TiltFromFlat(float angle) {
  float a = std::fmod(std::abs(angle), 180.0f);
  return std::min(a, 180.0f - a);
}

float ArrivalSeconds(float distance, float speed, float target, float acceleration) {
  if (distance <= 0) return 0;
  if (target <= speed) return distance / std::max(target, 0.1f);
  // Speeding up until the target speed, then holding it.
  float rampDistance = (target * target - speed * speed) / (2 * acceleration);
  if (rampDistance >= distance) return (std::sqrt(speed * speed + 2 * acceleration * distance) - speed) / acceleration;
  return (target - speed) / acceleration + (distance - rampDistance) / target;
}

float SpinnerLeanAfter(float angle, float turn, float growth, float frameSeconds, float seconds) {
  int frames = static_cast<int>(seconds / frameSeconds);
  float a = std::fmod(SpinnerAngleAfter(angle, turn, growth, frameSeconds, frames), 180.0f);
  return a < 0 ? a + 180 : a;
}

float SignedLean(float lean) { return lean > 90 ? lean - 180 : lean; }

bool CrossableSpinner(float angle, float turn, float growth, float frameSeconds, float seconds, float speed,
                      const CrossingLeans& leans) {
  if (speed <= 1) return false;
  float reach = SignedLean(SpinnerLeanAfter(angle, turn, growth, frameSeconds, seconds));
  float leave = SignedLean(SpinnerLeanAfter(angle, turn, growth, frameSeconds, seconds + 2 * kHalfLength / speed));
  return reach >= leans.least && reach <= leans.most && leave <= leans.mostLeaving && leave >= reach;
}

float HopLength(float speed, float leanDegrees, float drop, float gravity) {
  float a = leanDegrees * 3.14159265f / 180;
  float vx = speed * PortableCos(a), vy = speed * PortableSin(a);
  // Up and down again to `drop` below the ramp's end.
  float t = (vy + std::sqrt(vy * vy + 2 * gravity * std::max(drop, 0.0f))) / gravity;
  return vx * t;
}

bool RoomToLand(float x, float margin) {
  PlatformSpan p = PlatformSpanOf(PlatformAtX(x));
  return x - kHalfBase >= p.left + margin && x + kHalfBase <= p.right - margin;
}

float SlowingSpeed(float distance, float arrival, float deceleration) {
  return std::sqrt(arrival * arrival + 2 * deceleration * std::max(distance, 0.0f));
}

SpeedRange ReachableSpeeds(float speed, float distance, float acceleration, float braking, float topSpeed) {
  speed = std::max(speed, 0.0f);
  distance = std::max(distance, 0.0f);
  float high = std::sqrt(speed * speed + 2 * acceleration * distance);
  float low = std::sqrt(std::max(0.0f, speed * speed - 2 * braking * distance));
  return {low, std::max(std::min(high, topSpeed), low)};
}

std::optional<float> SpeedToComeDownAt(const PlatformSpan& from, float x, float top, float gravity) {
  float drop = from.top - top;
  if (drop <= 0 || x <= from.right) return std::nullopt;
  return (x - from.right) / std::sqrt(2 * drop / gravity);
}

std::optional<float> TouchDownX(float edgeX, float top, float speed, float middleX, float middleTop, float leanDegrees,
                                float gravity) {
  if (speed <= 0) return std::nullopt;
  // top - g u² / 2v² = middleTop + (edgeX + u - middleX) tan(lean), u past the edge.
  float slope = PortableTan(leanDegrees * kDegToRad);
  float a = gravity / (2 * speed * speed), b = slope, c = middleTop + (edgeX - middleX) * slope - top;
  float d = b * b - 4 * a * c;
  if (d < 0) return std::nullopt;
  return edgeX + (-b + std::sqrt(d)) / (2 * a);
}

bool LandsOn(int from, int to, float speed, float gravity, float margin) {
  PlatformSpan a = PlatformSpanOf(from), b = PlatformSpanOf(to);
  float drop = a.top - b.top;
  if (drop < kLeastDrop || speed <= 0) return false;
  float x = a.right + speed * std::sqrt(2 * drop / gravity);
  return x - kHalfBase >= b.left + margin && x + kHalfBase <= b.right - margin;
}

std::optional<SpeedWindow> JumpWindow(const PlatformSpan& a, const PlatformSpan& b, float gravity, float margin) {
  float drop = a.top - b.top;
  if (drop < kLeastDrop) return std::nullopt;
  float seconds = std::sqrt(2 * drop / gravity);
  float low = (b.left + margin + kHalfBase - a.right) / seconds;
  float high = (b.right - margin - kHalfBase - a.right) / seconds;
  if (high <= std::max(low, 0.0f)) return std::nullopt;
  return SpeedWindow{std::max(low, 0.0f), high, seconds};
}

std::optional<JumpPlan> PlanJump(int from, int to, float gravity, float margin, float topSpeed) {
  PlatformSpan a = PlatformSpanOf(from), b = PlatformSpanOf(to);
  float drop = a.top - b.top;
  if (drop < kLeastDrop) return std::nullopt;
  float seconds = std::sqrt(2 * drop / gravity);
  // The rear wheel `margin` in: the rest of the slab is left to settle on and to speed up
  // or slow down for the next jump.
  float landingX = b.left + margin + kHalfBase;
  if (landingX + kHalfBase > b.right - margin) return std::nullopt;
  float speed = (landingX - a.right) / seconds;
  if (speed > topSpeed || speed <= 0) return std::nullopt;
  return JumpPlan{speed, seconds, landingX};
}

}  // namespace yokus
