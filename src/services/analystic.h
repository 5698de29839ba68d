#pragma once
// Sends the usage event of the scene once, when the scene starts (usage_event.h), to the
// installed analytics service; without one nothing is sent.
#include "platform/core/component.h"

namespace yokus {

class Analystic : public Component {
 protected:
  void Awake() override;
};

}  // namespace yokus
