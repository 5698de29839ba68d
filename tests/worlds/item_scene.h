#pragma once
// An engine with the cargo and falling-goods templates, a stretch of road named as the road
// builders name it, a stand-in car body and a play controller whose start-up does not run.
#include <memory>
#include <string>

#include "game/store_keys.h"
#include "platform/core/engine.h"
#include "platform/core/resources.h"
#include "platform/physics/colliders.h"
#include "platform/physics/rigidbody.h"
#include "platform/store/store.h"
#include "play/yol_ciz.h"
#include "scenes/cargo_objects.h"
#include "vehicle/car_controller.h"

namespace yokus::testing {

struct ItemScene {
  Engine engine;
  YolCiz* y = nullptr;
  SceneObject* body = nullptr;

  explicit ItemScene(int world) {
    engine.set_resources(std::make_unique<Resources>(std::string(YOKUS_BINARY_DIR) + "/assets"));
    engine.store()->SetInt(keys::hangidunya, world);
    y = engine.CreateObject("_YolCiz")->AddComponent<YolCiz>();
    y->set_enabled(false);  // no start-up, no step: the tests set the state they need
    RegisterCargoTemplates(engine);
    // Road from x = -200 to 200 at height 0.
    SceneObject* road = engine.CreateObject("MeshPieceFizikyakup");
    road->AddComponent<EdgeCollider2D>()->set_points({{-200, 0}, {200, 0}});
    // The car body, standing still in the air: items measure their distance from it.
    body = engine.CreateObject("Body");
    body->set_tag("Player");
    body->set_position({0, 30, 0});
    body->AddComponent<Rigidbody2D>(BodyType::Static);
    body->AddComponent<CarController>()->set_enabled(false);
    engine.CreateObject("DonenYildizlar", body)->SetActive(false);
  }

  // A fixed part of the car (named "Kafa" or "Collider") at `at`, one unit wide.
  SceneObject* CarPart(const char* name, Vec2 at) {
    SceneObject* o = engine.CreateObject(name);
    o->set_position({at.x, at.y, 0});
    o->AddComponent<BoxCollider2D>(Vec2{1, 0.4f});
    return o;
  }

  bool DizzyStars() const { return body->FindChild("DonenYildizlar")->activeSelf(); }
  size_t Count(const std::string& name) const { return engine.FindAllNamed(name).size(); }

  void Run(float seconds) { engine.RunFrames(static_cast<int>(seconds * 60 + 0.5f), 1.0f / 60); }
};

}  // namespace yokus::testing
