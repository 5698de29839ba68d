/*
 * Drops one random item per accepted request. The flag bekle is the gate: Olustur starts the
 * routine only while it is false, and the routine keeps it true until its wait is over.
 */
#include "worlds/level5_parca_dus.h"

#include "game/level_run.h"
#include "platform/core/engine.h"
#include "worlds/drop_interval.h"
#include "worlds/esya_sil.h"
#include "worlds/teker_oyunu.h"

namespace yokus {

void Level5ParcaDus::Olustur() {
  if (!bekle) StartRoutine(malzemeolustur());
}

Routine Level5ParcaDus::malzemeolustur() {
  Engine& e = engine();
  bekle = true;
  int k = e.random().Range(0, static_cast<int>(malzemeler.size()) - 1);
  DropTiming timing{0.4f, false};
  if (LevelRun* run = FindLevelRun(e)) {
    // The wait depends on the count before this drop: 4 counted gives 2 s, 5 gives 1.5 s.
    timing = DropIntervalFor(run->DropsCounted());
    if (timing.counted) {
      dnesne = run->DropsCounted();
      run->CountDrop();
    }
  }
  if (!malzemeler.empty())
    if (SceneObject* item = e.Instantiate(malzemeler[k], gameObject().position(), gameObject().rotation())) {
      // A wheel of the arena scores by its own rules there; here it is just a falling item.
      if (auto* scorer = item->GetComponent<TekerSil>()) scorer->set_enabled(false);
      // An item that already has an EsyaSil keeps its own sound.
      if (!item->GetComponent<EsyaSil>()) item->AddComponent<EsyaSil>()->sound = sound;
    }
  co_await WaitSeconds{timing.seconds};
  bekle = false;
}

}  // namespace yokus
