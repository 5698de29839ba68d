// Each asset family writes its own resources; main() runs them all.
#pragma once

namespace yokus::assetgen {

class AssetWriter;

void makeRoadTextures(AssetWriter& out);     // Material/...
void makeProps(AssetWriter& out);            // beton, betonsabit, beton1, sabit, zincir, kopru, kutu
void makeCargo(AssetWriter& out);            // Meyveler/...
void makeCar(AssetWriter& out);              // Car/...
void makeParkedCars(AssetWriter& out);       // SabitArabalar/...
void makeBackgrounds(AssetWriter& out);      // bg/bg0 ... bg/bg6
void makeBackdropSprites(AssetWriter& out);  // bg/cloud1 ..., hills, tree, bush, sign, plane, banner
void makeFinish(AssetWriter& out);           // Finish/...
void makeUi(AssetWriter& out);               // Ui/...
void makeWorldCards(AssetWriter& out);       // Ui/world1 ... Ui/world7
void makeLoading(AssetWriter& out);          // 0, 1, 2
void makeEffects(AssetWriter& out);          // Prefabs/...
void makeSounds(AssetWriter& out);           // Muzik/ effects
void makeMusic(AssetWriter& out);            // Muzik/ tracks
void makeArenaSprites(
    AssetWriter& out);  // Teker/teker1 ... teker8, bg/bulut1 ... 3, bg/balon, bg/pankartyazi, Ui/yukari, Ui/asagi

}  // namespace yokus::assetgen
