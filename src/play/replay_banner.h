#pragma once
// Says while a recorded run is being watched that it is a replay, and how to skip it.
#include "platform/core/component.h"

namespace yokus {

class ReplayBanner : public Component {
 public:
  SceneObject* label = nullptr;  // shown only while watching

 protected:
  void Start() override;
  void Update() override;
};

}  // namespace yokus
