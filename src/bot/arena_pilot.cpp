#include "bot/arena_pilot.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "bot/road_view.h"
#include "platform/core/engine.h"
#include "platform/physics/colliders.h"
#include "platform/physics/physics_world.h"
#include "platform/physics/rigidbody.h"
#include "worlds/wheel_rules.h"

namespace yokus {

namespace {

// The wheels the fixed spawner drops at x = 38.2 roll away downhill to the arena's left edge,
// where they leave; the other spawner's land beyond the gap. So the car keeps to the right of
// that drop, short of its block's edge over the gap: left of it, every wheel rolls into the
// car, and a car that followed a heart there has the next wheels between it and its way back.
// Just under the drop it catches a falling heart.
constexpr float kLeftmost = 34, kRightmost = 58, kPlaceStep = 2;
constexpr float kHome = 50;
constexpr float kLookSeconds = 3;
constexpr float kTopSpeed = 20;    // across the drop between two wheels
constexpr float kApproach = 1.5f;  // speed per metre still to go
// The stretch of road whose heights the look needs: the arena from its left edge to the gap.
constexpr float kProfileFrom = -40, kProfileTo = 120, kProfileStep = 0.25f;

}  // namespace

float ArenaPilot::TargetSpeed(Engine& engine, const RoadView& road, float x, float speed) {
  things_.clear();
  const float g = -PhysicsOf(engine).gravity().y;
  for (const auto& o : engine.objects()) {
    if (o->destroyed() || !o->activeInHierarchy()) continue;
    bool wheel = IsFallingWheelName(o->name()), heart = IsLifePickupName(o->name());
    if (!wheel && !heart) continue;
    auto* rb = o->GetComponent<Rigidbody2D>();
    auto* c = o->GetComponent<CircleCollider2D>();
    // A heart taken is made static and loses its collider while it rises away.
    if (!rb || !c || !c->enabled() || rb->bodyType() != BodyType::Dynamic) continue;
    FallingThing f;
    f.position = o->position().xy();
    f.velocity = rb->velocity();
    f.radius = c->radius();
    f.gravity = g * rb->gravityScale();
    f.life = heart;
    things_.push_back(f);
  }
  if (places_.empty())
    for (float p = kLeftmost; p <= kRightmost; p += kPlaceStep) places_.push_back(p);
  // The arena's road never changes: its heights are read once, then looked up.
  if (heights_.empty())
    for (float at = kProfileFrom; at <= kProfileTo; at += kProfileStep)
      heights_.push_back(road.GroundAt(at, 1e4f).value_or(-1e4f));
  RoadHeight height = [this](float at) {
    float i = std::clamp((at - kProfileFrom) / kProfileStep, 0.0f, static_cast<float>(heights_.size() - 1));
    size_t k = static_cast<size_t>(i);
    float f = i - static_cast<float>(k);
    return k + 1 < heights_.size() ? heights_[k] * (1 - f) + heights_[k + 1] * f : heights_[k];
  };
  PlaceVerdict v = ChoosePlace(things_, {x, speed}, places_, kHome, height, kLookSeconds, kTopSpeed);
  char buf[160];
  std::snprintf(buf, sizeof buf, "arena: to %.0f, %s (%zu wheels and hearts)", v.x,
                v.heart                          ? "a heart on the way"
                : v.clearSeconds >= kLookSeconds ? "clear"
                                                 : "clear the longest",
                things_.size());
  reason_ = buf;
  return std::clamp((v.x - x) * kApproach, -kTopSpeed, kTopSpeed);
}

}  // namespace yokus
