// The play controller's part in the falling-goods world: the dropper rides ahead of the car.
#include "game/object_names.h"
#include "platform/core/engine.h"
#include "play/yol_ciz.h"
#include "vehicle/car_controller.h"
#include "worlds/level5_parca_dus.h"

namespace yokus {

void YolCiz::DropWorld5Parts(SceneObject& body) {
  Engine& e = engine();
  cc = body.GetComponent<CarController>();
  SceneObject* dropper = e.Find(kLevel5ParcaDus);
  if (!cc || !dropper) return;
  Vec3 car = body.position();
  if (cc->speed > 10) {
    // At speed the drops land somewhere on the road ahead.
    float a = static_cast<float>(e.random().Range(30, 149));
    float b = static_cast<float>(e.random().Range(10, 29));
    dropper->set_position({car.x + a, car.y + b, 0});
  } else {
    // A slow car gets them just ahead of its nose, but not at the start.
    if (car.x <= 100) return;
    float c = static_cast<float>(e.random().Range(20, 29));
    dropper->set_position({car.x + 5, car.y + c, 0});
  }
  if (auto* parts = dropper->GetComponent<Level5ParcaDus>()) parts->Olustur();
}

}  // namespace yokus
