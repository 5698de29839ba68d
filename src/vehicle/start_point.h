#pragma once
// Creates the car where the level starts.
#include <string>
#include <vector>

#include "platform/core/component.h"

namespace yokus {

class StartPoint : public Component {
 public:
  std::vector<std::string> cars;  // templates: 0 the ordinary car, 1 the cargo car

 protected:
  void Start() override;
};

}  // namespace yokus
