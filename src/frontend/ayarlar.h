#pragma once
// The level counts of the world select, on "_Ayarlar", set by the scene. Only the first is
// used: it is the number of level buttons every levelled world shows.
#include "platform/core/component.h"

namespace yokus {

class Ayarlar : public Component {
 public:
  int Dunya1LevelSayisi = 0;
  int Dunya2LevelSayisi = 0;
  int Dunya3LevelSayisi = 0;
  int Dunya4LevelSayisi = 0;
};

}  // namespace yokus
