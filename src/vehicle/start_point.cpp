/*
 * Picks the car by world and creates it at this object's place; in world 4 the object and the main
 * camera first move to fixed positions.
 */
#include "vehicle/start_point.h"

#include "game/store_keys.h"
#include "platform/core/engine.h"
#include "platform/core/rendering.h"
#include "platform/store/store.h"
#include "vehicle/cameras.h"

namespace yokus {

void StartPoint::Start() {
  Engine& e = engine();
  Store& s = *e.store();
  int world = s.GetInt(keys::hangidunya, 0);
  if (world == 4) {
    // Must come before the car is created, which reads this position.
    gameObject().set_position({20, 73, 0});
    if (SceneObject* cam = e.FindIncludingInactive(kMainCamera)) {
      for (auto* f : cam->GetComponents<SmoothFollow2D>())
        if (!dynamic_cast<SabitKameraOdakla*>(f)) f->set_enabled(false);
      cam->set_position({42.7f, 70.4f, -48.8f});
    }
  }
  // World 3 takes cars[1], other worlds cars[0], overwriting whatever was stored.
  s.SetInt(keys::SelectedCar, world == 3 ? 1 : 0);
  int index = s.GetInt(keys::SelectedCar, 0);
  if (index >= 0 && index < static_cast<int>(cars.size()))
    e.Instantiate(cars[index], gameObject().position(), gameObject().rotation());
}

}  // namespace yokus
