#pragma once
// A falling good: in the cargo world a good that lands on the road is lost; in the
// falling-goods world an object that hits the driver's head costs a life and a life item
// gives one. Every such item vanishes once the car has left it far behind.
#include <string>
#include <string_view>

#include "platform/core/component.h"

namespace yokus {

class SoundSource;

// The kind of an item: its object name up to the first "(", without surrounding blanks.
std::string_view ItemKind(std::string_view objectName);
inline constexpr std::string_view kLifeItem = "can5level";

class EsyaSil : public Component {
 public:
  unsigned char silmesay = 0;  // contacts with the car body so far
  std::string sound;           // played when the item bursts against the car
  std::string _particle;       // burst effect template
  // An item further than this from the car (along x) is removed.
  static constexpr float kLeftBehind = 100;

  Routine BirazBekleSil();

 protected:
  void Awake() override;
  void LateUpdate() override;
  void OnCollisionEnter(const Collision& collision) override;

 private:
  void TouchInWorld5(std::string_view other);
  void TouchInCargoWorld(std::string_view other);
  bool SoundOn() const;
  SoundSource* source_ = nullptr;
  bool burst_ = false;  // the burst has been shown; the item goes this frame
};

}  // namespace yokus
