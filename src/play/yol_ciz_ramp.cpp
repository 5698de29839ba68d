// World 2: the player raises or lowers the take-off ramp, then drives.
#include "level/ramp_slope.h"
#include "platform/core/engine.h"
#include "play/yol_ciz.h"

namespace yokus {

void YolCiz::YolYukselt() {
  YamacYuksekligi = RaisedSlope(YamacYuksekligi);
  RampRebuild();
}

void YolCiz::YolAlcalt() {
  YamacYuksekligi = LoweredSlope(YamacYuksekligi);
  RampRebuild();
}

void YolCiz::RampRebuild() {
  Engine& e = engine();
  // The old ramp steps aside under another name so the new one can take "AnaParca1".
  if (SceneObject* old = e.Find("AnaParca1")) old->set_name("Anaparcasil");
  saygenelparca = 1;
  LevelOlustur(SlopeDescription(YamacYuksekligi), false, 0, 50, 1.25f, "MeshPieceFizikyakup");
  if (SceneObject* old = e.Find("Anaparcasil")) e.Destroy(old);
}

void YolCiz::YolCizimBitir() {
  if (yolcizbuton) yolcizbuton->SetActive(false);
  if (kargodoldur) kargodoldur->SetActive(false);
  if (gazfiren) gazfiren->SetActive(true);
}

}  // namespace yokus
