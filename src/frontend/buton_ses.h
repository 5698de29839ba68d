#pragma once
// The click of a UI button: a sound source of its own plays "Muzik/tiklama" on each click
// while the sound switch is on.
#include <string>

#include "platform/core/component.h"

namespace yokus {

class SoundSource;

class ButonSes : public Component {
 public:
  std::string sound;  // the click clip
  void PlaySound();

 protected:
  void Start() override;

 private:
  SoundSource* source_ = nullptr;
};

}  // namespace yokus
