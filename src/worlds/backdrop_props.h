#pragma once
// Props of the scenery: the road sign that clatters when hit, short-lived effects, the
// aeroplane banner crossing the screen, and the clouds and far drifters behind the road.
#include <string>

#include "platform/core/component.h"

namespace yokus {

class SoundSource;

class TabelaSes : public Component {
 public:
  std::string sound;      // loaded when first enabled
  std::string _particle;  // the burst effect template, loaded when first enabled
  SoundSource* source = nullptr;

 protected:
  void Awake() override;
  void OnCollisionEnter(const Collision& collision) override;
};

// Removes its object 0.4 s after it appeared.
class ParticleSil : public Component {
 protected:
  void Awake() override;
  void LateUpdate() override;

 private:
  Routine Sil();
  bool due_ = false;  // set by the wait; a routine must not destroy its own object
};

// A UI element: waits, crosses the screen from right to left at 100 reference pixels a
// second, and waits twice as long before the next flight.
class Ucak : public Component {
 public:
  bool ucakbasla = false;
  int ucusbaslamazamani = 15;
  float lowerBy = 0;  // reference pixels below the usual flight line (clear of a HUD)

 protected:
  void Awake() override;
  void Update() override;

 private:
  Routine UcakBaslasinmi();
};

// A cloud behind the road, in its parent's frame (the camera): it starts at a random place,
// drifts sideways and re-enters at the other side at a new height.
class Bulutlar : public Component {
 public:
  bool hareketyon = true;  // true: left, false: right
  float speed = 1;
  int lowest = 10, highest = 22;  // the band of heights it re-enters at

 protected:
  void Awake() override;
  void Update() override;
};

// The same at one fixed height, low behind the hills; starts moving right.
class SagSol : public Component {
 public:
  bool hareketyon = false;  // true: left, false: right
  float speed = 1;

 protected:
  void Awake() override;
  void Update() override;
};

}  // namespace yokus
