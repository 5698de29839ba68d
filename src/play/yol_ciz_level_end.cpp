// The end of a level: won or failed.
#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "play/yol_ciz.h"

namespace yokus {

void YolCiz::levelbittigetir() {
  oyundurdumu = true;
  if (outcome == Outcome::Running) outcome = Outcome::Won;
  Log("Level won");
}

void YolCiz::levelfailedgetir() {
  oyundurdumu = true;
  if (outcome == Outcome::Running) outcome = Outcome::Failed;
  Log("Level failed");
}

}  // namespace yokus
