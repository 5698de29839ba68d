#pragma once
// Removes a one-shot effect (a burst, a puff) once it has played.
#include "platform/core/component.h"

namespace yokus {

class PatlamaSil : public Component {
 protected:
  void Update() override;
};

}  // namespace yokus
