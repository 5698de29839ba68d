#pragma once
// The loading point above the cargo car's trailer: once the fill button is pressed it drops
// the level's goods into the trailer, one every half second.
#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/component.h"

namespace yokus {

class SoundSource;
class LevelRun;

// The goods templates, by the level's goods type `_malzemetipi` (0–8); each matches the
// level's cargo icon.
inline constexpr std::array<std::string_view, 9> kMalzemeSablonlari = {
    "Malzemeler/kutu",   "Malzemeler/kutu1", "Malzemeler/kabak", "Malzemeler/karpuz",  "Malzemeler/kabak1",
    "Malzemeler/kabak2", "Malzemeler/armut", "Malzemeler/kivi",  "Malzemeler/portakal"};

class MalzemePoint : public Component {
 public:
  MalzemePoint();
  std::vector<std::string> malzemeler;          // "goods": the templates, by goods type
  LevelRun* _yolciz = nullptr;                  // the level run whose goods count it fills
  std::string sound = "Muzik/alma";             // played as each good drops ("alma": taking)
  static constexpr float kBetweenGoods = 0.5f;  // seconds from one good to the next

  // The fill button's action ("start").
  void Basla();

 protected:
  void Awake() override;

 private:
  Routine malzemeolustur();  // "create the goods": drops them one by one
  SoundSource* source_ = nullptr;
};

// The loading point of the car in the scene, or null.
MalzemePoint* FindMalzemePoint(Engine& engine);

}  // namespace yokus
