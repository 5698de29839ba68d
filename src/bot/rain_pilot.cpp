#include "bot/rain_pilot.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "bot/road_view.h"
#include "platform/core/engine.h"
#include "platform/math/portable_math.h"
#include "platform/physics/colliders.h"
#include "platform/physics/physics_world.h"
#include "platform/physics/rigidbody.h"
#include "worlds/esya_sil.h"

namespace yokus {

namespace {

constexpr float kBehind = 10, kAhead = 160;  // what is looked at around the car
constexpr float kLookSeconds = 3;            // the highest drop falls for about two and a half
// A thing lying on the road ahead is met at this speed at most: knocked ahead, it rolls off
// faster than the car goes on (a thing left 100 behind or ahead is gone); slower, it is
// pushed and others pile onto it; faster, it is thrown over the bonnet.
constexpr float kKickSpeed = 24;
constexpr float kKickReach = 30;
constexpr float kTouching = 0.3f;
// After the knock the car falls back for half a second (a look every third frame), and the
// thing is off; met again it bursts at its second touch.
constexpr int kTapLooks = 10;
constexpr float kTapSpeed = 13;  // above 10 the drops still land well ahead of the car
constexpr float kLastResort[] = {8, 4, 0};

}  // namespace

float RainPilot::TargetSpeed(Engine& engine, const RoadView& road, const RainCar& car,
                             const std::vector<float>& speeds) {
  things_.clear();
  const float g = -PhysicsOf(engine).gravity().y;
  for (const auto& o : engine.objects()) {
    if (o->destroyed() || !o->activeInHierarchy() || !o->GetComponent<EsyaSil>()) continue;
    Vec3 p = o->position();
    if (p.x < car.x - kBehind || p.x > car.x + kAhead) continue;
    auto* rb = o->GetComponent<Rigidbody2D>();
    if (!rb) continue;
    FallingThing f;
    f.position = p.xy();
    f.velocity = rb->velocity();
    f.gravity = g * rb->gravityScale();
    if (auto* c = o->GetComponent<CircleCollider2D>()) f.radius = c->radius();
    else if (auto* b = o->GetComponent<BoxCollider2D>()) f.radius = PortableHypot(b->size().x, b->size().y) / 2;
    f.life = ItemKind(o->name()) == kLifeItem;
    things_.push_back(f);
  }
  RoadHeight height = [&road](float x) { return road.GroundAt(x, 1e4f).value_or(-1e4f); };
  float cap = 1e9f;
  auto lying = NearestLying(things_, car, height, kKickReach);
  if (lying) {
    cap = kKickSpeed;
    if (*lying < kTouching && tapLooks_ == 0) tapLooks_ = kTapLooks;
  }
  if (tapLooks_ > 0) {
    --tapLooks_;
    cap = kTapSpeed;
  }
  candidates_.clear();
  for (float s : speeds)
    if (std::find(candidates_.begin(), candidates_.end(), std::min(s, cap)) == candidates_.end())
      candidates_.push_back(std::min(s, cap));
  // Slower than 10 the drops come down just ahead of the car: only when every other speed
  // meets something falling (a thing thrown up off the heap it pushes).
  for (float s : kLastResort) candidates_.push_back(s);
  RainChoice c = ChooseRainSpeed(things_, car, candidates_, height, kLookSeconds);
  char buf[160];
  std::snprintf(buf, sizeof buf, "rain: %.0f %s%s (%zu falling)", c.speed, lying ? "knocking, " : "",
                c.verdict.heart ? "meets a heart"
                : c.verdict.hit ? "is hit least soon"
                                : "keeps clear",
                things_.size());
  reason_ = buf;
  return c.speed;
}

}  // namespace yokus
