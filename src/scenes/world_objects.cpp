/*
 * Assembles the common base of a road scene: the camera with the sky as its child, a set of named
 * objects, and the YolCiz controller, which gets its road materials through Wire. The returned
 * struct gives the caller access to that controller.
 */
#include "scenes/world_objects.h"

#include "frontend/dil_ayarla.h"
#include "game/object_names.h"
#include "platform/audio/sound_source.h"
#include "platform/core/engine.h"
#include "platform/core/rendering.h"
#include "play/yol_ciz.h"
#include "vehicle/cameras.h"

namespace yokus {

RoadScene BuildRoadScene(Engine& e, bool withCar) {
  SceneObject* camera = e.CreateObject(kMainCamera);
  camera->set_position({60, 70, -20});
  camera->AddComponent<Camera>();
  if (withCar) {
    camera->AddComponent<SmoothFollow2D>();
    // Added switched off, so SmoothFollow2D is the one of the two that starts enabled.
    camera->AddComponent<SabitKameraOdakla>()->set_enabled(false);
  }
  // The sky stays behind everything, at a fixed distance from the camera.
  SceneObject* bg = e.CreateObject("bg", camera);
  // Local to the camera: with the camera at z = -20 and not turned, the sky stands at z = 70 and
  // moves along with it.
  bg->set_localPosition({0, 0, 90});
  auto* sky = bg->AddComponent<SpriteRenderer>(e.resources().LoadSprite("bg/bg0"));
  sky->drawSize = {260, 108};
  sky->sortingOrder = -100;

  e.CreateObject(kCokluDil)->AddComponent<DilAyarla>();
  e.CreateObject(kYol);
  e.CreateObject(kStartCollider);
  e.CreateObject(kFinishCollider);
  e.CreateObject(kDunya3Gecici);

  SceneObject* controller = e.CreateObject(kYolCiz);
  controller->AddComponent<SoundSource>();
  auto* y = controller->AddComponent<YolCiz>();
  PlaySceneObjects objects;
  // Just the three materials are filled in here; the other fields keep their initial values.
  objects.zeminmetaryeli = e.resources().LoadMaterial("Material/zemin");
  objects.zeminmetaryeliters = e.resources().LoadMaterial("Material/zeminters");
  objects.zeminaltimetaryeli = e.resources().LoadMaterial("Material/zeminalti");
  y->Wire(objects);
  return {y};
}

}  // namespace yokus
