/*
 * Merges two sources of pedal presses, the screen buttons and the input axis, into one gas and one
 * brake state, and hands what is held to the car in the physics step. Button calls and the axis
 * reading both end in Apply, which acts only on changes; FixedUpdate then pushes the held pedal.
 */
#include "vehicle/car_input.h"

#include "game/object_names.h"
#include "platform/core/engine.h"
#include "platform/input/input.h"
#include "vehicle/car_controller.h"

namespace yokus {

PedalHold AxisPedals(float axis) { return {axis > 0, axis < 0}; }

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
  buttons_.gas = true;
  Apply();
}

void CarInput::GasUp() {
  buttons_.gas = false;
  Apply();
}

void CarInput::Brake() {
  buttons_.brake = true;
  Apply();
}

void CarInput::BrakeUp() {
  buttons_.brake = false;
  Apply();
}

// Also runs when one pedal is let go while the other stays down; the push in FixedUpdate then
// switches the motors back on.
void CarInput::ReleaseCar() {
  if (!carController) return;
  carController->GasBrakeRelease();
  carController->motorBosta = true;
}

void CarInput::Apply() {
  bool gas = buttons_.gas || keys_.gas, brake = buttons_.brake || keys_.brake;
  // A finger lifted while a key still holds gas leaves the merged state true, so the car is not
  // released.
  if (gas != _gas) {
    _gas = gas;
    if (!gas) ReleaseCar();
    ShowLabel(GasButton, kGazText, !gas);
  }
  if (brake != _fren) {
    _fren = brake;
    if (!brake) ReleaseCar();
    ShowLabel(BrakeButton, "BrakeText", !brake);
  }
}

void CarInput::FixedUpdate() {
  // Keys and triggers press the pedals as a finger would, before the pedals are pushed.
  if (auto* input = engine().service<Input>()) {
    keys_ = AxisPedals(input->GetAxis(kHorizontalAxis));
    Apply();
  }
  if (birazbekle || !carController) return;
  if (_gas) {
    // With both pedals held the brake wins: the axis becomes -1, not 0.
    carController->HoriTemp = _fren ? -1 : 1;
    carController->motorBosta = false;
  } else if (_fren) {
    carController->HoriTemp = -1;
    carController->motorBosta = false;
  }
}

}  // namespace yokus
