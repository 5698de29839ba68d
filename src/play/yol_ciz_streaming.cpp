// Streaming the endless road ahead of the car and dropping the pieces behind it.
#include "level/road_profile.h"
#include "platform/core/engine.h"
#include "play/yol_ciz.h"

namespace yokus {

// The pattern is kept in members because NextPatternPiece builds from it again.
void YolCiz::StartPatternRoad(float length, const std::array<std::string, 15>& desen,
                              const std::array<int, 15>& mesafe) {
  _yoluzunlugu = length;
  _desen = desen;
  _mesafe = mesafe;
  SonsuzYolParcaOlustur(_desen, _mesafe);
}

// Number and edge move on first, so the new piece is built with the advanced values.
void YolCiz::NextPatternPiece(float carX) {
  arabakonumx = carX;
  saygenelparca += 1;
  sonkaraparcasix += 102;
  SonsuzYolParcaOlustur(_desen, _mesafe);
}

void YolCiz::StreamRoad(float x) {
  int world = fxuhangidunya;
  if (world == 6) {
    if (sonlevel6x - x < 120) Level6SonsuzYol();
    return;
  }
  if (world != 3 && world != 5) return;
  // With the edge at 302, a car at 190 leaves 112 and gets a new piece; at 170 it leaves 132, and
  // the piece two numbers back is destroyed.
  float gap = sonkaraparcasix - x;
  if (gap < 120) {
    NextPatternPiece(x);
  } else if (gap < 140) {
    if (SceneObject* old = engine().Find(BlockObjectName(saygenelparca - 2))) engine().Destroy(old);
  }
}

}  // namespace yokus
