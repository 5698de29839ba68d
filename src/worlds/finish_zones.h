#pragma once
// The finishes: the parking area of four trigger parts with its count-down, the single
// flag of the cargo world, and the parked cars of world 2 that vanish once they fell off.
#include <string>

#include "platform/core/component.h"

namespace yokus {

class BitisAlani : public Component {
 public:
  std::string sound = "Muzik/bitis";
  float timeLeft = 4;

 protected:
  void Awake() override;
  void OnTriggerEnter(Collider& other) override;
  void Update() override;
};

class BitisAlaniTekBayrak : public Component {
 public:
  bool birkez = true;

 protected:
  void OnTriggerEnter(Collider& other) override;
};

class Dunya3Gecici : public Component {
 protected:
  void Update() override;
};

// Builds the four parking parts, their markings and flags under "FinishCollider".
void BuildParkingFinish(Engine& engine, SceneObject* finish);
// Puts the parking area on the last stretch of road that a car can stand on, at or before
// the finish point (the road must be built).
void FitParkingArea(Engine& engine);
// The cargo world's finish flag "Bitis1".
SceneObject* BuildFinishFlag(Engine& engine);

}  // namespace yokus
