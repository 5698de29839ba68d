// The gameplay scene: road, car start, pedals and the HUD of every world.
#include "game/object_names.h"
#include "game/store_keys.h"
#include "platform/core/engine.h"
#include "platform/core/rendering.h"
#include "platform/store/store.h"
#include "play/ghost_car.h"
#include "play/yol_ciz.h"
#include "scenes/car_templates.h"
#include "scenes/cargo_objects.h"
#include "scenes/level0_panels.h"
#include "scenes/music_objects.h"
#include "scenes/online_services.h"
#include "scenes/scenes.h"
#include "scenes/ui_builders.h"
#include "scenes/world_objects.h"
#include "scenes/world_props.h"
#include "vehicle/car_input.h"
#include "vehicle/ground_contact.h"
#include "vehicle/start_point.h"
#include "worlds/finish_zones.h"

namespace yokus {

namespace {

constexpr Color kHudText{1, 1, 1, 1};

SceneObject* HudGroup(Engine& e, const char* name, SceneObject* hud, Vec2 at, Vec2 offset, const char* icon,
                      const char* textName, float width = 300) {
  SceneObject* g = UiObject(e, name, hud, at, offset, {width, 70}, {at.x, at.y});
  if (icon) {
    SceneObject* i = UiObject(e, std::string(name) + "Resim", g, anchor::Left, {36, 0}, {60, 60});
    AddImage(e, i, icon);
  }
  MakeLabel(e, textName, g, anchor::Left, {80, 0}, {width - 80, 60}, "", 34, kHudText, TextAlign::Left)
      ->GetComponent<UiRect>()
      ->pivot = {0, 0.5f};
  return g;
}

// The arena's fixed view shows its whole floor down to the screen's bottom corners: there the
// pedals are smaller, lower and see-through, so the road under them stays in sight.
struct PedalLayout {
  Vec2 brakeAt, brakeSize, gasAt, gasSize;
  float alpha;
};
constexpr PedalLayout kPedals{{130, 120}, {190, 172}, {-130, 130}, {190, 224}, 1};
constexpr PedalLayout kArenaPedals{{92, 66}, {124, 112}, {-92, 74}, {124, 146}, 0.62f};

void BuildPedals(Engine& e, SceneObject* canvas, PlaySceneObjects& objects) {
  const PedalLayout& at = e.store()->GetInt(keys::hangidunya, 0) == 4 ? kArenaPedals : kPedals;
  SceneObject* panel = UiCanvas(e, "_GazFiren", canvas);
  auto* input = panel->AddComponent<CarInput>();
  UiButton* brake = MakeButton(e, "BrakeButton", panel, anchor::BottomLeft, at.brakeAt, at.brakeSize, "Ui/brake");
  UiButton* gas = MakeButton(e, "GasButton", panel, anchor::BottomRight, at.gasAt, at.gasSize, "Ui/gas");
  for (UiButton* b : {brake, gas}) b->gameObject().GetComponent<UiImage>()->color.a = at.alpha;
  MakeLabel(e, "BrakeText", &brake->gameObject(), anchor::Top, {0, 24}, {220, 40}, "", 28);
  MakeLabel(e, kGazText, &gas->gameObject(), anchor::Top, {0, 24}, {220, 40}, "", 28);
  input->GasButton = &gas->gameObject();
  input->BrakeButton = &brake->gameObject();
  gas->AddPressListener([input] { input->Gas(); });
  gas->AddReleaseListener([input] { input->GasUp(); });
  brake->AddPressListener([input] { input->Brake(); });
  brake->AddReleaseListener([input] { input->BrakeUp(); });
  objects.gazfiren = panel;
}

void BuildHud(Engine& e, SceneObject* canvas, PlaySceneObjects& objects) {
  // The top row runs from the left: level, score (its best below it), lives; counted from the
  // left edge it stays clear of itself and of the pause button on a 4:3 screen too.
  constexpr Vec2 kScoreAt{340, -20}, kLivesAt{650, -20};
  constexpr float kLivesWidth = 160;
  SceneObject* hud = UiCanvas(e, "HUD", canvas);
  objects._LevelIcon = HudGroup(e, "_LevelIcon", hud, anchor::TopLeft, {24, -20}, "Ui/star", kLevelTXT);
  objects._MesafeIcon = HudGroup(e, "_MesafeIcon", hud, anchor::TopLeft, {24, -90}, "Ui/next", "MesafeTXT");
  objects._MalzemeIcon = HudGroup(e, "_MalzemeIcon", hud, anchor::TopLeft, {24, -160}, "kutu", "MalzemeTXT");
  if (SceneObject* icon = objects._MalzemeIcon->FindChild("_MalzemeIconResim")) icon->set_name("MalzemeIcon");
  objects._HedefIcon = HudGroup(e, "_HedefIcon", hud, anchor::TopLeft, {24, -230}, "Ui/trophy", "MalzemeHedef");
  objects._SkorIcon = HudGroup(e, "_SkorIcon", hud, anchor::TopLeft, kScoreAt, "Ui/star", "SkorTXT");
  MakeLabel(e, "BestTXT", objects._SkorIcon, anchor::Left, {80, -52}, {220, 40}, "", 26, {1, 0.9f, 0.5f, 1},
            TextAlign::Left)
      ->GetComponent<UiRect>()
      ->pivot = {0, 0.5f};
  objects._SkorIcon5 = HudGroup(e, "_SkorIcon5", hud, anchor::TopLeft, kScoreAt, "Ui/next", "SkorTXT");
  MakeLabel(e, "BestTXT", objects._SkorIcon5, anchor::Left, {80, -52}, {220, 40}, "", 26, {1, 0.9f, 0.5f, 1},
            TextAlign::Left)
      ->GetComponent<UiRect>()
      ->pivot = {0, 0.5f};
  objects._CanIcon = HudGroup(e, "_CanIcon", hud, anchor::TopLeft, kLivesAt, "Ui/heart", "CanTXT", kLivesWidth);
  objects._MalzemeBorusu = UiObject(e, "_MalzemeBorusu", hud, anchor::TopRight, {-180, -200}, {90, 160});
  MakeLabel(e, "TrailerText", hud, anchor::Bottom, {0, 250}, {700, 50}, "", 30);
}

// The ghost of the player's best run, and its gap line at the foot of the screen between the
// pedals: the top row and its best line leave no room for it on a 4:3 screen.
void BuildGhost(Engine& e, SceneObject* canvas) {
  auto* ghost = e.CreateObject(kHayalet)->AddComponent<GhostCar>();
  SceneObject* hud = canvas->FindChild("HUD");
  ghost->gapLabel =
      MakeLabel(e, "HayaletText", hud ? hud : canvas, anchor::Bottom, {0, 60}, {460, 50}, "", 30, {0.8f, 0.92f, 1, 1});
}

}  // namespace

void RegisterEffectTemplates(Engine& e);

void BuildLevel0(Engine& e) {
  AddMusicManager(e);
  RegisterCarTemplates(e);
  RoadScene road = BuildRoadScene(e, true);
  YolCiz& y = *road.yolCiz;
  PlaySceneObjects objects = y.sceneObjects();
  for (int d = 0; d < 6; ++d) {
    objects.D[d] = e.CreateObject("D" + std::to_string(d));
    objects.D[d]->SetActive(false);
  }
  e.CreateObject(kKameraOdakla)->set_position({20, 70, 0});
  AddWorldProps(e, y, objects);
  // The parking hint belongs to the countryside's decoration: the worlds without a parking
  // finish never show it.
  SceneObject* hint = e.CreateObject("AraciDurdurText", objects.D[0]);
  hint->set_position({72, 69, 0});
  auto* hintText = hint->AddComponent<TextMesh>();
  hintText->pixelSize = 40;
  hintText->worldUnitsPerPixel = 0.022f;

  SceneObject* start = e.CreateObject("StartPoint");
  start->set_position({55.5f, 73, 0});
  start->AddComponent<StartPoint>()->cars = {kCarTemplate, kCargoCarTemplate};

  BuildParkingFinish(e, e.FindIncludingInactive(kFinishCollider));
  BuildFinishFlag(e);
  RegisterEffectTemplates(e);
  SceneObject* cheer = e.CreateObject("BitisParticles");
  cheer->set_position({0, 0, 0});
  cheer->AddComponent<ParticleEffect>("celebration", 3.0f)->playing = false;
  cheer->SetActive(false);
  objects.BitisParticles = cheer;

  SceneObject* canvas = UiCanvas(e, "Canvas");
  BuildHud(e, canvas, objects);
  // Start-up shows the groups of the world; a world without a HUD (the ramp world) shows none.
  for (SceneObject* group : {objects._LevelIcon, objects._MesafeIcon, objects._MalzemeIcon, objects._HedefIcon,
                             objects._SkorIcon, objects._SkorIcon5, objects._CanIcon, objects._MalzemeBorusu})
    if (group) group->SetActive(false);
  BuildPedals(e, canvas, objects);
  BuildGhost(e, canvas);
  MakeLabel(e, kBitisSay, canvas, anchor::Center, {0, 150}, {300, 160}, "", 120, {1, 0.85f, 0.2f, 1});
  BuildPauseMenu(e, canvas);
  BuildEndPanels(e, canvas, y, objects);
  AddCargoObjects(e, objects);
  y.Wire(objects);
  AddGameplayServices(e);
}

void RegisterEffectTemplates(Engine& e) {
  // Skid sprays behind a spinning or locked wheel: dust, and snow in the cargo world.
  for (auto [path, preset] : {std::pair{"Prefabs/ParticleToz", "skid"}, std::pair{"Prefabs/ParticleKar", "snow"}}) {
    std::string name = std::string(path).substr(8);
    std::string look = preset;
    e.RegisterTemplate(path, [name, look](Engine& en) {
      SceneObject* o = en.CreateObject(name);
      o->AddComponent<ParticleEffect>(look, 0.35f);
      o->AddComponent<Patinaj>();
      return o;
    });
  }
}

void RegisterScenes(Engine& engine) {
  engine.RegisterScene(kSceneLevel, BuildLevel0);
  engine.RegisterScene(kSceneMainMenu, BuildMainMenu);
  engine.RegisterScene(kSceneWorldSelect, BuildWorldSelect);
  engine.RegisterScene(kSceneLoading, BuildLoading);
  engine.RegisterScene(kSceneEditor, BuildEditor);
}

}  // namespace yokus
