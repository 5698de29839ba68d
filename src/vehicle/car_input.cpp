#include "vehicle/car_input.h"

#include "platform/core/engine.h"
#include "vehicle/car_controller.h"

namespace yokus {

void CarInput::OnEnable() { StartRoutine(FindCarAfterStart()); }

Routine CarInput::FindCarAfterStart() {
  // The car is created when the level starts; it exists by then.
  co_await WaitSeconds{0.3f};
  birazbekle = false;
  if (SceneObject* body = PlayerBody(engine())) carController = body->GetComponent<CarController>();
  if (!carController) carController = engine().FindComponent<CarController>();
}

void CarInput::ShowLabel(SceneObject* button, const char* label, bool on) {
  if (!button) return;
  if (SceneObject* l = button->FindChild(label)) l->SetActive(on);
}

void CarInput::Gas() {
  _gas = true;
  ShowLabel(GasButton, "GazText", false);
}

void CarInput::GasUp() {
  _gas = false;
  if (carController) {
    carController->GasBrakeRelease();
    carController->motorBosta = true;
  }
  ShowLabel(GasButton, "GazText", true);
}

void CarInput::Brake() {
  _fren = true;
  ShowLabel(BrakeButton, "BrakeText", false);
}

void CarInput::BrakeUp() {
  _fren = false;
  if (carController) {
    carController->GasBrakeRelease();
    carController->motorBosta = true;
  }
  ShowLabel(BrakeButton, "BrakeText", true);
}

void CarInput::FixedUpdate() {
  if (birazbekle || !carController) return;
  if (_gas) {
    carController->HoriTemp = _fren ? -1 : 1;
    carController->motorBosta = false;
  } else if (_fren) {
    carController->HoriTemp = -1;
    carController->motorBosta = false;
  }
}

}  // namespace yokus
