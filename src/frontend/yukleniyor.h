#pragma once
// The loading screen: shows the localised loading text and asks for the gameplay scene.
#include "platform/core/component.h"

namespace yokus {

class DilAyarla;

class Yukleniyor : public Component {
 public:
  DilAyarla* dil = nullptr;

 protected:
  void Start() override;
  // The load is asked for on the first frame, so the screen is painted once before the
  // gameplay scene is built (and no scene is replaced while it is still starting).
  void Update() override;

 private:
  bool asked_ = false;
};

}  // namespace yokus
