#pragma once
// The two pedals on "_GazFiren": held on screen, or with the keys and the gamepad through the
// axis "Horizontal" (positive gas, negative brake). Either way a pedal takes the same path.
#include "platform/core/component.h"

namespace yokus {

class CarController;
class SceneObject;

// Which pedals one source holds.
struct PedalHold {
  bool gas = false;
  bool brake = false;
};
// The pedals the keyboard and gamepad axis holds.
PedalHold AxisPedals(float axis);

class CarInput : public Component {
 public:
  CarController* carController = nullptr;
  SceneObject* GasButton = nullptr;
  SceneObject* BrakeButton = nullptr;
  bool _gas = false;   // gas held, on screen or by key
  bool _fren = false;  // brake held, on screen or by key
  bool birazbekle = true;

  // The on-screen buttons.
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
  // Presses or releases a pedal when what its two sources hold together changes.
  void Apply();
  void ReleaseCar();

  PedalHold buttons_, keys_;
};

}  // namespace yokus
