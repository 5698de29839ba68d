#include "scenes/backdrop_objects.h"

#include <algorithm>
#include <iterator>

#include "game/store_keys.h"
#include "platform/core/engine.h"
#include "platform/core/rendering.h"
#include "platform/physics/colliders.h"
#include "platform/physics/physics_world.h"
#include "platform/physics/rigidbody.h"
#include "platform/store/store.h"
#include "scenes/car_templates.h"
#include "scenes/ui_builders.h"
#include "worlds/backdrop_props.h"

namespace yokus {

namespace {

// Behind the road and in front of the sky (-100): clouds, then the balloons nearer.
constexpr int kCloudOrder = -90, kBalloonOrder = -80;
constexpr Vec2 kSignSize{1.8f, 2.2f};

// Stands the sign just above the road below it once the road is built (no road there, no
// sign), and lets it fall when it is knocked.
class TabelaYeri : public Component {
 public:
  std::vector<int> worlds;

 protected:
  void Start() override {
    Engine& e = engine();
    int world = e.store()->GetInt(keys::hangidunya, 0);
    if (!worlds.empty() && std::find(worlds.begin(), worlds.end(), world) == worlds.end()) {
      gameObject().SetActive(false);
      return;
    }
    Vec3 p = gameObject().position();
    RaycastHit hit = PhysicsOf(e).Raycast(
        {p.x, 400}, {0, -1}, 800, [](const Collider& c) { return c.gameObject().name() != "MeshPieceFizikyakup"; });
    if (!hit) {
      gameObject().SetActive(false);
      return;
    }
    gameObject().set_position({p.x, hit.point.y + kSignSize.y / 2, p.z});
  }
  void OnCollisionEnter(const Collision&) override {
    if (auto* rb = gameObject().GetComponent<Rigidbody2D>()) rb->set_gravityScale(1);
    // Knocked over, it lies on the road out of the car's way.
    for (auto* c : gameObject().GetComponents<BoxCollider2D>()) {
      c->collisionGroup = kPlayerCarGroup;
      c->MarkDirty();
    }
  }
};

}  // namespace

void AddSkyDrifters(Engine& e, const SkyDecor& sky) {
  SceneObject* camera = e.FindIncludingInactive(kMainCamera);
  if (!camera) return;
  const struct {
    const char* picture;
    Vec2 size;
  } clouds[] = {{"bg/bulut1", {17, 10.6f}},
                {"bg/bulut2", {13, 8.3f}},
                {"bg/bulut3", {10, 6.5f}},
                {"bg/bulut1", {14, 8.75f}},
                {"bg/bulut2", {11, 7}}};
  constexpr int kClouds = static_cast<int>(std::size(clouds)), kBalloons = 2;
  // Every world drifts the same clouds and balloons, the hidden ones too: they draw from the
  // game's one random generator, and the scenery must not change what a seed plays.
  for (int n = 1; n <= kClouds; ++n) {
    const auto& c = clouds[(n - 1 + sky.firstPicture) % kClouds];
    SceneObject* o = e.CreateObject("Bulut" + std::to_string(n), camera);
    // Switched on only once its band is set, since a cloud picks its height when enabled.
    o->SetActive(false);
    auto* sr = o->AddComponent<SpriteRenderer>(e.resources().LoadSprite(c.picture));
    sr->drawSize = c.size;
    sr->sortingOrder = kCloudOrder;
    sr->color = sky.cloudTint;
    sr->set_enabled(n <= sky.clouds);
    auto* drift = o->AddComponent<Bulutlar>();
    // Every cloud its own pace, so they pass each other.
    drift->speed = 0.8f + 0.3f * static_cast<float>(n);
    drift->lowest = sky.cloudLow;
    drift->highest = sky.cloudHigh;
    o->SetActive(true);
  }
  for (int i = 1; i <= kBalloons; ++i) {
    SceneObject* o = e.CreateObject("Balon" + std::to_string(i), camera);
    auto* sr = o->AddComponent<SpriteRenderer>(e.resources().LoadSprite("bg/balon"));
    sr->drawSize = {3.2f, 4.5f};
    sr->sortingOrder = kBalloonOrder;
    sr->set_enabled(i <= sky.balloons);
    o->AddComponent<SagSol>()->speed = 1.0f + 0.6f * static_cast<float>(i);
  }
}

SceneObject* AddBannerPlane(Engine& e, SceneObject* canvas) {
  // Off the screen until its first flight; the plane leads, the banner trails to its right.
  SceneObject* plane = UiObject(e, "Ucak", canvas, anchor::BottomLeft, {-2000, 648}, {740, 120}, {0, 0.5f});
  AddImage(e, UiObject(e, "UcakResim", plane, anchor::Left, {0, 0}, {240, 112}, {0, 0.5f}), "bg/plane");
  SceneObject* banner = UiObject(e, "Pankart", plane, anchor::Left, {236, 2}, {500, 106}, {0, 0.5f});
  AddImage(e, banner, "bg/banner");
  AddImage(e, UiObject(e, "PankartYazi", banner, anchor::Center, {10, 0}, {380, 86}), "bg/pankartyazi");
  plane->AddComponent<Ucak>();
  return plane;
}

SceneObject* AddRoadSign(Engine& e, float x, std::vector<int> worlds) {
  SceneObject* sign = e.CreateObject("Tabela");
  sign->set_position({x, 0, 0});
  auto* sr = sign->AddComponent<SpriteRenderer>(e.resources().LoadSprite("bg/sign"));
  sr->drawSize = kSignSize;
  sr->sortingOrder = 9;
  // A light post that stands where it was put, held by nothing, until the first knock lets
  // it fall: a car backing into it pushes it over instead of stopping dead against it.
  auto* rb = sign->AddComponent<Rigidbody2D>(BodyType::Dynamic);
  rb->set_mass(4);
  rb->set_gravityScale(0);
  // A post with the board on top: pushed low, it topples rather than slides.
  rb->set_centerOfMass({0, 0.6f});
  sign->AddComponent<BoxCollider2D>(Vec2{0.24f, 1.1f}, Vec2{-0.05f, -0.5f})->set_sharedMaterial({1, 0});
  sign->AddComponent<BoxCollider2D>(Vec2{1.6f, 1.0f}, Vec2{0.05f, 0.55f})->set_sharedMaterial({1, 0});
  sign->AddComponent<TabelaSes>();
  sign->AddComponent<TabelaYeri>()->worlds = std::move(worlds);
  return sign;
}

}  // namespace yokus
