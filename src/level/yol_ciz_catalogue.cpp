// `LevelSec`: the world's ground materials, the level's road and its caption.
#include "frontend/localize.h"
#include "level/catalogue.h"
#include "platform/core/engine.h"
#include "platform/core/ui.h"
#include "play/yol_ciz.h"

namespace yokus {

void YolCiz::SetMaterials(const std::string& ground, const std::string& under) {
  // A path that is not a material clears the field, as an unknown resource would.
  zeminmetaryeli = engine().resources().LoadMaterial(ground);
  zeminaltimetaryeli = engine().resources().LoadMaterial(under);
}

// Passing -1 for both builds the roads stored under (-1, -1) and leaves materials and caption
// alone. Otherwise a `dunya` from 0 to 6 sets materials first and then builds.
void YolCiz::LevelSec(int level, int dunya) {
  // Lays the stored roads in order and stops at the first one LevelOlustur refuses, so nothing is
  // laid after a failed piece.
  auto build = [&](int world, int lvl) {
    for (const StoredRoad& road : StoredRoads(world, lvl))
      if (!LevelOlustur(road.text, road.tersmi, 0, road.altuzunluk, road.fizikcizgifarki, road.yolnesneadi)) break;
  };
  if (level == -1 && dunya == -1) {
    build(-1, -1);
  } else if (dunya >= 0 && dunya <= 6) {
    // Worlds 0 and 6 have no case here and keep whatever materials the fields already hold.
    switch (dunya) {
      case 1: case 2: SetMaterials(dunya == 1 ? "Material/t1" : "Material/t2", dunya == 1 ? "Material/tl1" : "Material/tl2"); break;
      case 3: SetMaterials("Material/t2", "Material/KarZemin"); break;
      case 4: SetMaterials("Material/t1", "Material/tllevel2"); break;
      case 5: SetMaterials("Material/t5", "Material/tl2"); break;
      default: break;
    }
    switch (dunya) {
      case 0: case 1: case 2: case 4: build(dunya, level); break;
      case 6:
        sonlevel6x = 50;
        sonlevel6y = 60;
        break;
      default: break;
    }
  }
  // Runs whatever `dunya` is. Level 3 gives "3. " followed by the localized word; a scene without
  // the caption object or its UiText is left as it is.
  if (level != -1)
    if (SceneObject* caption = engine().Find("LevelTXT"))
      if (auto* text = caption->GetComponent<UiText>()) text->text = std::to_string(level) + ". " + Localize(engine(), "oyun_level");
}

}  // namespace yokus
