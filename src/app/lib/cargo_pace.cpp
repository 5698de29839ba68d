#include "app/lib/cargo_pace.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "app/lib/road_view.h"

namespace yokus {

namespace {

constexpr float kCargoCruise = 12;   // gentle, so the goods stay in the trailer
constexpr float kCargoHop = 0.4f;    // the longest the cargo car may leave the road
constexpr float kCargoLanding = 6;   // and how hard it may come down
constexpr float kCargoLook = 20;     // how far ahead the road's bumps are judged
constexpr float kCargoThrow = 0.9f;  // the share of gravity the bumps may overcome
constexpr float kCargoSlowest = 4;
// The trailer and its goods, which the car pulls up every hill: (car + trailer) / car.
constexpr float kTrailerLoad = 1.35f;

}  // namespace

float CargoSpeedOver(const RoadView& road, float x, float groundY, int goodsToSpare, float gravity) {
  // The goods leave the trailer when the road throws it up faster than they fall: keep
  // speed² × curvature of the road ahead below most of gravity, or a little above it when
  // many goods can be lost before the level is.
  float bend = 0;
  float y0 = groundY;
  std::optional<float> a, b;
  for (float at = x - kCargoLook * 0.2f; at < x + kCargoLook; at += 0.5f) {
    auto c = road.GroundAt(at, y0 + 2);
    if (!c) continue;
    if (a && b) bend = std::max(bend, std::abs(*a - 2 * *b + *c) / 0.25f);
    a = b;
    b = c;
    y0 = *c;
  }
  if (bend <= 1e-3f) return kCargoCruise;
  float share = std::clamp(kCargoThrow + 0.1f * static_cast<float>(goodsToSpare - 2), kCargoThrow, 2.5f);
  return std::clamp(std::sqrt(share * gravity / bend), kCargoSlowest, kCargoCruise);
}

void ApplyCargoLimits(PathLimits& limits, SpeedProfile& profile) {
  limits.maxFlightSeconds = kCargoHop;
  limits.maxLandingSpeed = kCargoLanding;
  profile.load = kTrailerLoad;
}

}  // namespace yokus
