#pragma once
// An engine with the generated assets and the objects the road builders expect, and a play
// controller whose start-up has not run (tests call its builders directly).
#include <memory>

#include "platform/core/engine.h"
#include "platform/core/resources.h"
#include "play/yol_ciz.h"

namespace yokus::testing {

struct RoadScene {
  Engine engine;
  YolCiz* y = nullptr;
  RoadScene() {
    engine.set_resources(std::make_unique<Resources>(std::string(YOKUS_BINARY_DIR) + "/assets"));
    engine.CreateObject("_Yol");
    engine.CreateObject("StartCollider");
    engine.CreateObject("FinishCollider");
    engine.CreateObject("_Dunya3Gecici");
    y = engine.CreateObject("_YolCiz")->AddComponent<YolCiz>();
    PlaySceneObjects objects;
    objects.zeminmetaryeli = engine.resources().LoadMaterial("Material/zemin");
    objects.zeminaltimetaryeli = engine.resources().LoadMaterial("Material/zeminalti");
    y->Wire(objects);
  }
};

}  // namespace yokus::testing
