#include "scenes/arena_objects.h"

#include "game/object_names.h"
#include "platform/core/engine.h"
#include "platform/core/rendering.h"
#include "play/yol_ciz.h"
#include "scenes/wheel_templates.h"
#include "vehicle/cameras.h"
#include "worlds/wheel_rules.h"

namespace yokus {

namespace {

// The start point puts the camera here; the fixed camera keeps it there by framing the
// marker in the middle of the view from the same distance. The view then reaches from
// x = -7.6 on the left to the gap on the right, and from the floor at y = 42.1 up to the
// spawners' first drop height: a wheel that leaves it on the left or at the bottom has got
// past the driver.
constexpr Vec3 kArenaCamera{42.7f, 70.4f, -48.8f};

}  // namespace

void AddArenaObjects(Engine& e, PlaySceneObjects& objects) {
  RegisterWheelGameTemplates(e);
  SceneObject* fixed = e.CreateObject(std::string(kFixedSpawnerName));
  fixed->set_position(SpawnerPlace(true, 0, 0));
  AddWheelSpawner(fixed);
  fixed->SetActive(false);
  SceneObject* right = e.CreateObject("_TekerOlustur");
  right->set_position(SpawnerPlace(false, 0, 1));
  AddWheelSpawner(right);
  right->SetActive(false);
  objects._TekerOlustur = right;
  objects._TekerOlusturSabit = fixed;

  SceneObject* marker = e.FindIncludingInactive(kKameraOdakla);
  if (!marker) marker = e.CreateObject(kKameraOdakla);
  marker->set_position({kArenaCamera.x, kArenaCamera.y, 0});
  if (SceneObject* camera = e.FindIncludingInactive(kMainCamera))
    if (auto* framing = camera->GetComponent<SabitKameraOdakla>()) framing->position = {0.5f, 0.5f, -kArenaCamera.z};
}

}  // namespace yokus
