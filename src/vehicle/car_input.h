#pragma once
// The two on-screen pedals on "_GazFiren".
#include "platform/core/component.h"

namespace yokus {

class CarController;
class SceneObject;

class CarInput : public Component {
 public:
  CarController* carController = nullptr;
  SceneObject* GasButton = nullptr;
  SceneObject* BrakeButton = nullptr;
  bool _gas = false;
  bool _fren = false;
  bool birazbekle = true;

  void Gas();
  void GasUp();
  void Brake();
  void BrakeUp();
  void ReleaseGasBrake() {}

 protected:
  void OnEnable() override;
  void FixedUpdate() override;

 private:
  Routine FindCarAfterStart();
  void ShowLabel(SceneObject* button, const char* label, bool on);
};

}  // namespace yokus
