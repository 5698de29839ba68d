#include "scenes/wheel_templates.h"

#include "platform/core/engine.h"
#include "platform/core/rendering.h"
#include "platform/physics/colliders.h"
#include "platform/physics/rigidbody.h"
#include "worlds/backdrop_props.h"
#include "worlds/pickups.h"
#include "worlds/teker_oyunu.h"

namespace yokus {

namespace {

// From a small car tyre to a tractor tyre; the light ones bounce more. The car's own wheels
// have a radius of 0.52, its driver's head sits about 1.9 above the road.
struct WheelKind {
  float radius, mass, bounce, friction;
};
constexpr WheelKind kWheels[] = {
    {0.60f, 6, 0.30f, 0.8f},  {0.75f, 8, 0.35f, 0.8f}, {0.90f, 4, 0.55f, 0.6f},  {1.00f, 14, 0.20f, 0.9f},
    {1.20f, 20, 0.15f, 0.9f}, {0.70f, 7, 0.45f, 0.7f}, {0.95f, 10, 0.10f, 0.5f}, {1.35f, 26, 0.25f, 0.9f},
};
constexpr float kWheelGravity = 1.6f;  // a brisker fall than the car's, so the rain reads as rain

SceneObject* BuildWheel(Engine& e, int kind) {
  const WheelKind& k = kWheels[kind];
  std::string name = "teker" + std::to_string(kind + 1);
  SceneObject* o = e.CreateObject(name);
  auto* sr = o->AddComponent<SpriteRenderer>(e.resources().LoadSprite("Teker/" + name));
  sr->drawSize = {k.radius * 2, k.radius * 2};
  sr->sortingOrder = 10;
  auto* rb = o->AddComponent<Rigidbody2D>();
  rb->set_mass(k.mass);
  rb->set_gravityScale(kWheelGravity);
  // A tyre never falls quite still: the spin sends it rolling one way or the other when it
  // lands, instead of balancing on the one that landed before it.
  float spin = e.random().Range(60.0f, 180.0f);
  rb->set_angularVelocity(e.random().Range(0, 1) == 0 ? spin : -spin);
  o->AddComponent<CircleCollider2D>(k.radius)->set_sharedMaterial({k.friction, k.bounce});
  o->AddComponent<TekerSil>();
  o->AddComponent<TekerOyunuBitir>();
  return o;
}

SceneObject* BuildHeart(Engine& e) {
  SceneObject* o = e.CreateObject("Can");
  auto* sr = o->AddComponent<SpriteRenderer>(e.resources().LoadSprite("Ui/heart"));
  sr->drawSize = {1.6f, 1.6f};
  sr->sortingOrder = 10;
  auto* rb = o->AddComponent<Rigidbody2D>();
  rb->set_mass(3);
  rb->set_gravityScale(kWheelGravity);
  o->AddComponent<CircleCollider2D>(0.7f)->set_sharedMaterial({0.6f, 0.3f});
  o->AddComponent<CanAl>();
  return o;
}

SceneObject* BuildPlusOne(Engine& e) {
  SceneObject* o = e.CreateObject("artibir");
  auto* sr = o->AddComponent<SpriteRenderer>(e.resources().LoadSprite("Prefabs/artibir"));
  sr->drawSize = {4.2f, 3.15f};  // seen from the arena camera, 48.8 away
  sr->sortingOrder = 20;
  o->AddComponent<ArtiBirSil>();
  return o;
}

SceneObject* BuildBurst(Engine& e) {
  SceneObject* o = e.CreateObject("TekerPatlama");
  o->AddComponent<ParticleEffect>("burst", 0.4f);
  o->AddComponent<ParticleSil>();
  return o;
}

}  // namespace

const std::vector<std::string>& WheelTemplatePaths() {
  static const std::vector<std::string> paths = [] {
    std::vector<std::string> p;
    for (size_t i = 1; i <= std::size(kWheels); ++i) p.push_back("Prefabs/teker" + std::to_string(i));
    return p;
  }();
  return paths;
}

void RegisterWheelGameTemplates(Engine& engine) {
  for (int kind = 0; kind < static_cast<int>(std::size(kWheels)); ++kind)
    engine.RegisterTemplate(WheelTemplatePaths()[kind], [kind](Engine& e) { return BuildWheel(e, kind); });
  engine.RegisterTemplate(kCanTemplate, BuildHeart);
  engine.RegisterTemplate(kArtiBirTemplate, BuildPlusOne);
  engine.RegisterTemplate(kTekerPatlamaTemplate, BuildBurst);
}

TekerOlustur* AddWheelSpawner(SceneObject* object) {
  auto* spawner = object->AddComponent<TekerOlustur>();
  spawner->templates = WheelTemplatePaths();
  spawner->can = kCanTemplate;
  return spawner;
}

}  // namespace yokus
