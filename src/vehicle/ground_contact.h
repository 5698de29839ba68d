#pragma once
// The car's contact with the world: what counts as ground under a wheel, skid sprays, a
// wheel that ended up under the road, and the driver's head hitting something solid.
#include <optional>
#include <string>
#include <string_view>

#include "platform/core/component.h"

namespace yokus {

class CarController;

// The part of an object name before its first "_" (all of it when there is none).
std::string_view NamePrefix(std::string_view name);
// A wheel standing on this object is on the ground.
bool IsDrivable(std::string_view objectName);
// The head fails the level on touching this object.
bool IsHeadHazard(std::string_view objectName);

struct SkidSpray {
  float hiz, aci;
};
// The skid effect of one physics step, if any row of the skid table holds.
std::optional<SkidSpray> SkidFor(bool gasHeld, bool brakeHeld, float speed, float wheelSpinDegrees);

class AracZeminKontrol : public Component {
 public:
  CarController* carController = nullptr;
  std::string _particle = "Prefabs/ParticleToz";

 protected:
  void Awake() override;
  void FixedUpdate() override;
  void LateUpdate() override;
};

class Patinaj : public Component {
 public:
  void ParticleAyarla(float hiz, float aci);

 protected:
  void Update() override;
};

class KafaLevelFailed : public Component {
 public:
  bool sadecebirkez = true;
  std::string sound = "Muzik/kafacarpmasi";

 protected:
  void Awake() override;
  void OnCollisionEnter(const Collision& collision) override;
};

}  // namespace yokus
