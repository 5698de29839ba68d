#pragma once
// Motion and reactions of the placed boxes and blocks.
#include "platform/core/component.h"

namespace yokus {

// Moves up and down by 10 around where it started, 2.5 units a second by default.
class YukariAsagiHareket : public Component {
 public:
  bool hareketyon = false;  // false: up, true: down
  float speed = 5;
  float ilkzkonum = 0;

 protected:
  void Awake() override;
  void Update() override;
};

// The same sideways.
class SagSolHareket : public Component {
 public:
  bool hareketyon = false;  // false: right, true: left
  float speed = 5;
  float ilkzkonum = 0;

 protected:
  void Awake() override;
  void Update() override;
};

// Turns ever faster: each frame by an angle that grows with the time passed.
class Dondur : public Component {
 public:
  float speed = 0.01f;
  float aci = 0;

 protected:
  void Update() override;
};

// Hangs fixed until something hits it, then falls.
class DinamikYap : public Component {
 protected:
  void OnCollisionEnter(const Collision&) override;
};

// Removes its object once the car is more than 30 units past it.
class SabitKutulariSil : public Component {
 protected:
  void Update() override;
};

}  // namespace yokus
