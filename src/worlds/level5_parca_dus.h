#pragma once
// The dropper of the falling-goods world: the play controller keeps it ahead of the car and
// asks for a drop every physics step; it drops one object, then waits out an interval that
// shrinks as the run goes on. Requests during the wait are dropped, not queued.
#include <string>
#include <vector>

#include "platform/core/component.h"

namespace yokus {

class Level5ParcaDus : public Component {
 public:
  std::vector<std::string> malzemeler;  // templates of the falling objects
  bool bekle = false;                   // a drop is waiting out its interval
  int dnesne = 0;                       // the drop count at the last counted drop
  std::string sound = "Muzik/tekerartibir";

  void Olustur();

 private:
  Routine malzemeolustur();
};

}  // namespace yokus
