#pragma once
// A frame animation of three pictures, "0", "1" and "2", on the image of "ResimObjesi": the
// first change after 0.3 s, then one about every second frame.
#include "platform/core/component.h"

namespace yokus {

class oynat : public Component {
 public:
  int resimadi = 0;       // the picture shown
  float timeLeft = 0.3f;  // seconds until the next picture

 protected:
  void Update() override;
};

}  // namespace yokus
