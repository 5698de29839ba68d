// The play controller's start-up and the scene changes of the end panels.
#include "frontend/localize.h"
#include "game/object_names.h"
#include "game/scene_names.h"
#include "game/store_keys.h"
#include "platform/audio/sound_source.h"
#include "platform/core/engine.h"
#include "platform/core/rendering.h"
#include "platform/store/store.h"
#include "platform/ui/ui.h"
#include "play/world_setup.h"
#include "play/yol_ciz.h"
#include "vehicle/cameras.h"
#include "worlds/finish_zones.h"

namespace yokus {

namespace {

// The search includes inactive objects, so a label can be set before its panel is shown.
void SetText(Engine& e, const char* name, const std::string& text) {
  SetObjectText(e.FindIncludingInactive(name), text);
}

void Show(SceneObject* o, bool on) {
  if (o) o->SetActive(on);
}

}  // namespace

// Prepares the scene from the saved keys. The order matters: the editor and the main menu first
// overwrite hangidunya, and the world read afterwards decides the HUD, background, start point and
// level. In the main menu that world is therefore -1, in the editor -1000.
void YolCiz::Start() {
  Engine& e = engine();
  Store& s = store();
  const std::string scene = e.activeSceneName();
  // 1. The screen never dims while the game runs.
  e.time().targetFrameRate = 60;
  // 2. The music manager plays again.
  if (SceneObject* music = e.Find(kSesYoneticisi))
    if (auto* src = music->GetComponent<SoundSource>()) src->set_mute(false);
  // 3. The end and plus-one sounds.
  source = gameObject().GetComponent<SoundSource>();
  if (!source) source = gameObject().AddComponent<SoundSource>();
  levelbitticlip = "Muzik/levelbitti";
  levelfailclip = "Muzik/levelfail";
  artibirclip = "Muzik/tekerartibir";
  // 4.
  if (scene == kSceneEditor) s.SetInt(keys::hangidunya, -1000);
  // 5. (The localisation front is found through Localize.)
  // 6.
  if (scene == kSceneMainMenu) {
    s.SetInt(keys::hangidunya, -1);
    // The key is built from the world number just saved, so this writes the level of world -1 and
    // leaves the levels of the real worlds alone.
    s.SetInt(keys::Formed(keys::hangilevel, s.GetInt(keys::hangidunya, 0)), -1);
    s.SetString(keys::Anasayfami, keys::evet);
  }
  // 7.
  s.SetString(keys::bitisdurum, keys::aracdisarda);
  // 8. HUD of the world.
  int world = s.GetInt(keys::hangidunya, 0);
  // A world without a setup keeps the HUD as the scene has it.
  if (auto setup = WorldSetupFor(world)) {
    // The position in this array is the HudGroup value, so both lists must keep the same order and
    // length. Groups marked AsScene are not touched.
    SceneObject* groups[] = {_MalzemeIcon, _MesafeIcon,    _HedefIcon,    _SkorIcon,          _SkorIcon5,
                             _CanIcon,     _MalzemeBorusu, _TekerOlustur, _TekerOlusturSabit, _LevelIcon};
    for (int g = 0; g < static_cast<int>(HudGroup::Count); ++g)
      if (setup->groups[g] != Shown::AsScene) Show(groups[g], setup->groups[g] == Shown::On);
    // At most one decoration stays visible; a number outside 0 to 5 hides all six.
    for (int d = 0; d < 6; ++d) Show(D[d], d == setup->decoration);
    if (setup->trailerText) SetText(e, "TrailerText", Localize(e, "oyun_konteyniridoldur"));
    if (setup->firstHudRefresh) CanveSkorGuncelle();
    if (setup->fixedCamera)
      if (SceneObject* cam = e.FindIncludingInactive(kMainCamera))
        if (auto* fixed = cam->GetComponent<SabitKameraOdakla>()) fixed->set_enabled(true);
  }
  // 9. Pedal labels.
  if (e.Find(kGazText)) {
    SetText(e, kGazText, Localize(e, "oyun_gaz"));
    SetText(e, "BrakeText", Localize(e, "oyun_firen"));
  }
  // 10. Background of the world.
  std::string bg = "bg/bg" + std::to_string(world == -1 ? 0 : world);
  // The editor's -1000 keeps the scene's own background, and -1 borrows that of world 0, "bg/bg0".
  // If the sprite does not load, the old one stays.
  if (world != -1000)
    if (SceneObject* back = e.FindIncludingInactive("bg"))
      if (auto* sr = back->GetComponent<SpriteRenderer>())
        if (auto sprite = e.resources().LoadSprite(bg)) sr->sprite = sprite;
  // 11. The start point.
  if (scene == kSceneLevel)
    if (SceneObject* start = e.FindIncludingInactive("StartPoint"))
      start->set_position(world == 3 || world == 5 ? Vec3{55.5f, 12, 0} : Vec3{55.5f, 73, 0});
  // 12. The level.
  bool chosen = s.GetString(keys::Anasayfami, "") == keys::hayir && scene != kSceneWorldSelect;
  // LevelSec receives -1 for both when no level was chosen, as on the world selection or while
  // Anasayfami is not hayir.
  int level = -1, dunya = -1;
  if (chosen) {
    level = s.GetInt(keys::Formed(keys::hangilevel, world), 1);
    dunya = s.GetInt(keys::hangidunya, 0);
  }
  LevelSec(level, dunya);
  if (scene == kSceneLevel) FitParkingArea(e);
  // 13.
  hangiarabahizguc = 1;
  // 14. Controls of the world.
  if (chosen) {
    // World 3 shows the loading control first and does not touch the pedals, which stay as the
    // scene has them.
    if (world == 3) {
      Show(kargodoldur, true);
      Show(yolcizbuton, false);
    } else if (world == 2) {
      // World 2 begins with the ramp buttons; YolCizimBitir swaps them for the pedals.
      Show(gazfiren, false);
      Show(yolcizbuton, true);
    } else {
      Show(yolcizbuton, false);
      Show(gazfiren, true);
      Show(kargodoldur, false);
    }
  }
  // 15. Car tuning keys, read when the car is created.
  for (std::string_view key : {std::string_view("Engine1"), std::string_view("Engine2")})
    if (s.GetInt(key, 0) < 1000) s.SetInt(key, 1001);
  // Written at each start whatever was saved before, so the read-outs below show 8011 and 300.
  s.SetInt(keys::Formed(keys::Engine, hangiarabahizguc), 8011);
  s.SetInt(keys::Formed(keys::Speed, hangiarabahizguc), 300);
  // 16. Tuning read-outs.
  if (e.Find("TextArabaHiz"))
    SetText(e, "TextArabaHiz", "HIz:" + std::to_string(s.GetInt(keys::Formed(keys::Speed, hangiarabahizguc), 0)));
  if (e.Find("TextArabaMotor"))
    SetText(e, "TextArabaMotor", "Güç:" + std::to_string(s.GetInt(keys::Formed(keys::Engine, hangiarabahizguc), 0)));
  // 17.
  fxuhangidunya = s.GetInt(keys::hangidunya, 0);
  // 18. The first level tells the player to stop inside the finish.
  if (SceneObject* hint = e.FindIncludingInactive("AraciDurdurText")) {
    // With no saved level the default 1 counts as the first, so a new player sees the hint. Later
    // levels blank the text.
    bool first = s.GetInt(keys::Formed(keys::hangilevel, world), 1) == 1;
    SetText(e, "AraciDurdurText", first ? Localize(e, "oyun_aracidurdur") : "");
    (void)hint;
  }
}

// Time runs at normal speed again before the scene changes, so a pause does not carry over into
// the next one.
void YolCiz::GeriDon() {
  engine().time().timeScale = 1;
  engine().LoadScene(kSceneWorldSelect);
}

// Restarts by reloading the scene; the level comes from the saved keys again. World 4 goes back to
// level 1, and Anasayfami is set to hayir so that Start treats the level as chosen. Other worlds
// keep their saved level.
void YolCiz::TekrarOyna() {
  oyundurdumu = false;
  engine().time().timeScale = 1;
  if (store().GetInt(keys::hangidunya, 0) == 4) {
    store().SetInt(keys::hangidunya, 4);
    store().SetInt(keys::Formed(keys::hangilevel, 4), 1);
    store().SetString(keys::Anasayfami, keys::hayir);
  }
  engine().ReloadActiveScene();
}

// The next level is passed on through the store: a saved 3 becomes 4 before the reload, and Start
// reads it from the same key.
void YolCiz::SonrakiLevel() {
  engine().time().timeScale = 1;
  int world = store().GetInt(keys::hangidunya, 0);
  std::string key = keys::Formed(keys::hangilevel, world);
  store().SetInt(key, store().GetInt(key, 0) + 1);
  engine().ReloadActiveScene();
}

// Does nothing once oyundurdumu is set, so the figures freeze at that point. World 5 updates
// CanTXT and stops there.
void YolCiz::CanveSkorGuncelle() {
  if (oyundurdumu) return;
  Engine& e = engine();
  SetText(e, "CanTXT", std::to_string(can));
  if (store().GetInt(keys::hangidunya, 0) == 5) return;
  std::string best = keys::LevelKey(4, keys::Best);
  // Saved before BestTXT is filled, so in world 4 a score of 25 over a best of 20 shows 25 in the
  // same refresh.
  if (skor >= store().GetInt(best, 0)) store().SetInt(best, skor);
  SetText(e, "SkorTXT", std::to_string(skor));
  SetText(e, "BestTXT",
          std::to_string(store().GetInt(keys::LevelKey(store().GetInt(keys::hangidunya, 0), keys::Best), 0)));
}

}  // namespace yokus
