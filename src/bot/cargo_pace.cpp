#include "bot/cargo_pace.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include "bot/road_view.h"

namespace yokus {

namespace {

constexpr float kCargoCruise = 12;  // gentle, so the goods stay in the trailer
constexpr float kCargoHop = 0.4f;   // the longest the cargo car may leave the road
constexpr float kCargoLanding = 6;  // and how hard it may come down
constexpr float kCargoLook = 20;    // how far ahead the road's bumps are judged
constexpr float kCargoBehind = 6;   // and behind the body, where the trailer rolls
constexpr float kSample = 0.5f;
constexpr float kCargoThrow = 0.9f;   // the share of gravity the bumps may overcome
constexpr float kCargoSlowest = 4;    // the bump pace never asks for less
constexpr float kCargoCrawl = 1.5f;   // the slowest the look ahead tries: over a sharp crest
constexpr float kLookAhead = 40;      // metres
constexpr float kHoldBand = 0.5f;     // m/s either side of the speed to hold
constexpr float kSteepDescent = -10;  // degrees: down this the trailer's weight drives the car
constexpr float kGentleSpeedUp = 2;   // m/s each second
constexpr float kHill = 10;           // degrees
// The trailer and its goods, which the car pulls up every hill: (car + trailer) / car.
constexpr float kTrailerLoad = 1.35f;

// The road's height every half metre from behind the trailer to well ahead of the car.
std::vector<std::optional<float>> CargoRoadHeights(const RoadView& road, float x, float groundY) {
  std::vector<std::optional<float>> heights;
  float y0 = groundY;
  for (float at = x - kCargoBehind; at < x + kCargoLook; at += kSample) {
    auto h = road.GroundAt(at, y0 + 2);
    heights.push_back(h);
    if (h) y0 = *h;
  }
  return heights;
}

std::string OneDecimal(float v) {
  char text[16];
  std::snprintf(text, sizeof text, "%.1f", v);
  return text;
}

}  // namespace

float CargoSpeedOver(const RoadView& road, float x, float groundY, int goodsToSpare, float gravity) {
  std::vector<std::optional<float>> heights = CargoRoadHeights(road, x, groundY);
  // The goods leave the trailer when the road throws it up faster than they fall: keep
  // speed² × curvature of the road ahead below most of gravity, or a little above it when
  // many goods can be lost before the level is.
  float bend = 0;
  for (size_t i = 2; i < heights.size(); ++i) {
    auto a = heights[i - 2], b = heights[i - 1], c = heights[i];
    if (a && b && c) bend = std::max(bend, std::abs(*a - 2 * *b + *c) / (kSample * kSample));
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

std::vector<float> CargoSpeedsToTry(float pace) {
  std::vector<float> speeds;
  for (float s = pace; s > kCargoCrawl + 0.25f; s -= std::max(1.0f, s * 0.25f)) speeds.push_back(s);
  speeds.push_back(kCargoCrawl);
  return speeds;
}

CargoPlan PlanCargoSpeed(const Terrain& terrain, const PathStart& start, float pace) {
  PathLimits limits;
  limits.distance = kLookAhead;
  SpeedProfile profile;
  ApplyCargoLimits(limits, profile);
  CargoPlan plan{pace, ""};
  float farthest = -1e9f, farthestSpeed = pace;
  bool allClimbs = true;
  std::string tried;
  for (float speed : CargoSpeedsToTry(pace)) {
    profile.cruise = speed;
    // Every speed looks equally far down the road.
    limits.seconds = std::clamp(limits.distance / speed + 2, 5.0f, 14.0f);
    PathVerdict v = CheckPath(terrain, start, profile, limits);
    if (v.passes()) {
      plan.speed = speed;
      plan.reason = "cargo: " + OneDecimal(speed) + " gets through;" + tried;
      return plan;
    }
    tried +=
        " " + OneDecimal(speed) + ":" + TroubleName(v.trouble) + "@" + std::to_string(static_cast<int>(v.troubleX));
    allClimbs = allClimbs && (v.trouble == Trouble::Stall || v.trouble == Trouble::Wall);
    if (v.reachedX > farthest + 0.5f) {
      farthest = v.reachedX;
      farthestSpeed = speed;
    }
    plan.speed = speed;  // the slowest tried so far
  }
  // A climb too steep for any of them wants the run at it that gets farthest; any other
  // trouble is best met slowly.
  if (allClimbs) plan.speed = farthestSpeed;
  plan.reason = "cargo: " + OneDecimal(plan.speed) + (allClimbs ? " goes farthest;" : " is the slowest;") + tried;
  return plan;
}

Pedal CargoPedal(float speed, float target, float slope) {
  if (speed > target + kHoldBand) return Pedal::Brake;
  if (speed < target - kHoldBand && (slope > kSteepDescent || speed < target * 0.5f)) return Pedal::Gas;
  return Pedal::None;
}

Pedal CargoThrottle::Step(float speed, float target, float slope, float stepSeconds) {
  // Never below where the car is (a slope may have sped it up), never above the target. Up
  // a hill the gas stays down: let go there, the car rolls back.
  ramp_ = std::min(target, std::max(ramp_, speed - kHoldBand) + kGentleSpeedUp * stepSeconds);
  if (slope > kHill) ramp_ = target;
  return CargoPedal(speed, ramp_, slope);
}

}  // namespace yokus
