#include "scenes/world_props.h"

#include "game/store_keys.h"
#include "platform/core/engine.h"
#include "platform/store/store.h"
#include "play/yol_ciz.h"
#include "scenes/arena_objects.h"
#include "scenes/backdrop_objects.h"
#include "scenes/ramp_panel.h"
#include "scenes/ui_builders.h"
#include "scenes/wheel_templates.h"
#include "worlds/backdrop_props.h"
#include "worlds/wheel_rules.h"

namespace yokus {

namespace {

// Behind the car at the start of the driving worlds, pointing the way (the start point stands
// at x = 55.5; the cargo car's trailer reaches back to about 49.5): scenery that only a car
// backing up knocks over. The arena and the platform row have no road there, and in world 2
// the ramp buttons stand in front of it.
constexpr float kSignX = 47.5f;
// The menus' road: its left slope, in view of the menu camera.
constexpr float kMenuSignX = 290;
// In a level the banner flies this much lower (reference pixels), below the HUD row.
constexpr float kBannerBelowHud = 150;

SceneObject* MenuSpawner(Engine& e, const std::string& name, Vec3 fallback) {
  SceneObject* o = e.FindIncludingInactive(name);
  if (!o) {
    o = e.CreateObject(name);
    o->set_position(fallback);
  }
  return o;
}

}  // namespace

void AddWorldProps(Engine& e, YolCiz& y, PlaySceneObjects& objects) {
  AddArenaObjects(e, objects);
  AddSkyDrifters(e, LevelSky(e.store()->GetInt(keys::hangidunya, 0)));
  AddRoadSign(e, kSignX, {0, 1, 3, 5});
  SceneObject* canvas = UiCanvas(e, "ArkaCanvas");
  AddBannerPlane(e, canvas)->GetComponent<Ucak>()->lowerBy = kBannerBelowHud;
  BuildRampPanel(e, canvas, y, objects);
}

void AddMenuDecoration(Engine& e) {
  RegisterWheelGameTemplates(e);
  // Over the gap of the background road, so wheels that fall there leave the picture.
  AddWheelSpawner(MenuSpawner(e, "_TekerOlustur", {318, 78, 0}));
  AddWheelSpawner(MenuSpawner(e, std::string(kFixedSpawnerName), {324, 80, 0}));
  AddSkyDrifters(e, MenuSky());
  AddRoadSign(e, kMenuSignX);
  AddBannerPlane(e, UiCanvas(e, "ArkaCanvas"));
}

}  // namespace yokus
