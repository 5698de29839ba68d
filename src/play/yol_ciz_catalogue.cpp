// `LevelSec`: the world's ground materials, the level's road or pattern settings, the cargo
// icon and the caption.
#include "frontend/localize.h"
#include "game/object_names.h"
#include "game/own_level.h"
#include "level/catalogue.h"
#include "level/platform_row.h"
#include "level/world_tables.h"
#include "platform/core/engine.h"
#include "platform/store/store.h"
#include "platform/ui/ui.h"
#include "play/yol_ciz.h"

namespace yokus {

void YolCiz::SetMaterials(const std::string& ground, const std::string& under) {
  // A path that is not a material clears the field, as an unknown resource would.
  zeminmetaryeli = engine().resources().LoadMaterial(ground);
  zeminaltimetaryeli = engine().resources().LoadMaterial(under);
}

// The goods count goes into two fields: _malzemesayisi stays as the number to load, while
// LoseCargo counts _gmalzemesayisi down and fails the level once it drops below _hedef. GoodLoaded
// counts _malzemesayisisabit up from zero, so these fields must be reset together.
void YolCiz::LoadCargo(int goods, int type, int target) {
  _hedef = target;
  _malzemetipi = type;
  _malzemesayisi = goods;
  _gmalzemesayisi = goods;
  _malzemesayisisabit = 0;
}

// Settings that are not in the catalogue leave the controller as it was: no cargo is set and no
// road is started.
void YolCiz::ApplyPatternLevel(int level, int dunya) {
  const PatternLevel* p = PatternLevelOf(dunya, level);
  if (!p) return;
  LoadCargo(p->_malzemesayisi, p->_malzemetipi, p->_hedef);
  // The copies start from the current members, so slots beyond the catalogue's entries keep their
  // present pattern and distance.
  std::array<std::string, 15> desen = _desen;
  std::array<int, 15> mesafe = _mesafe;
  for (size_t i = 0; i < p->entries.size() && i < desen.size(); ++i) {
    desen[i] = std::string(p->entries[i].desen);
    mesafe[i] = p->entries[i].mesafe;
  }
  StartPatternRoad(p->_yoluzunlugu, desen, mesafe);
  // World 5 shares the pattern road but has no cargo icon to set.
  if (dunya != 3) return;
  if (SceneObject* icon = engine().FindIncludingInactive("MalzemeIcon"))
    if (auto* image = icon->GetComponent<UiImage>()) {
      auto path = CargoIconPath(_malzemetipi);
      image->sprite = path ? engine().resources().LoadSprite(*path) : nullptr;
    }
}

void YolCiz::LevelSec(int level, int dunya) {
  // A level the player made is built like world 0's, from its own text.
  const std::optional<OwnLevel> own = dunya == 0 ? OwnLevelOf(store()) : std::nullopt;
  // The roads are built in stored order, and the first one that LevelOlustur refuses ends the
  // loop, so later roads are not tried.
  auto build = [&](int world, int lvl) {
    for (const StoredRoad& road : StoredRoads(world, lvl))
      if (!LevelOlustur(road.text, road.tersmi, 0, road.altuzunluk, road.fizikcizgifarki, road.yolnesneadi)) break;
  };
  if (level == -1 && dunya == -1) {
    build(-1, -1);
  } else if (dunya >= 0 && dunya <= 6) {
    WorldMaterials m = MaterialsOfWorld(dunya);
    // The pair is replaced together or not at all.
    if (m.zeminmetaryeli && m.zeminaltimetaryeli)
      SetMaterials(std::string(*m.zeminmetaryeli), std::string(*m.zeminaltimetaryeli));
    switch (dunya) {
      case 3:
      case 5: ApplyPatternLevel(level, dunya); break;
      case 6: StartPlatformRow({50, 60}); break;
      default:
        if (own) LevelOlustur(own->description, false, 0, 50, 1.34f, "MeshPieceFizikyakup");
        else build(dunya, level);
        break;
    }
  }
  // Level 7 reads "7. " and the localised word; a player's own level shows its name instead.
  if (level != -1)
    if (SceneObject* caption = engine().Find(kLevelTXT))
      if (auto* text = caption->GetComponent<UiText>())
        text->text = own ? own->name : std::to_string(level) + ". " + Localize(engine(), "oyun_level");
}

}  // namespace yokus
