// The play controller while a level runs: distances, scores, HUD texts and the back key.
#include "frontend/localize.h"
#include "game/object_names.h"
#include "game/scene_names.h"
#include "game/store_keys.h"
#include "platform/core/engine.h"
#include "platform/core/rendering.h"
#include "platform/input/input.h"
#include "platform/store/store.h"
#include "platform/ui/ui.h"
#include "play/pause.h"
#include "play/score_format.h"
#include "play/yol_ciz.h"
#include "vehicle/car_controller.h"

namespace yokus {

namespace {

void SetText(Engine& e, const char* name, const std::string& text) { SetObjectText(e.Find(name), text); }

}  // namespace

// Turns the car's x into whole units driven, with the start offset of 56 taken off and nothing
// below zero. With a length of 500, x = 556 gives 500 - (-56) - 56 = 500, the full length, which
// is also where CheckPointOlustur puts the flag; x = 30 gives 500 - 470 - 56 = -26, shown as 0.
int DistanceRun(float yoluzunlugu, float x) {
  int d = static_cast<int>(std::trunc(yoluzunlugu)) - static_cast<int>(std::trunc(yoluzunlugu - x)) - 56;
  return d < 0 ? 0 : d;
}

void YolCiz::FixedUpdate() {
  Engine& e = engine();
  Store& s = store();
  int world = fxuhangidunya;
  // World 3 stops measuring once the level has ended; worlds 5 and 6 have no such test here.
  bool distanceBlock = (world == 3 && !oyundurdumu) || world == 5 || world == 6;
  SceneObject* body = PlayerBody(e);
  if (distanceBlock && body) {
    float x = body->position().x;
    // The endless-road state is built from this field, so it is refreshed before StreamRoad runs
    // below.
    arabakonumx = x;
    int d = DistanceRun(_yoluzunlugu, x);
    // The trailer has to be filled before the car gets far.
    if (world == 3 && d > 40 && e.Find(kFillTrailer))
      if (YolCiz* y = FindYolCiz(e)) y->levelfailedgetir(FailCause::NeverLoaded);
    if (world == 5 || world == 6) {
      std::string best = keys::LevelKey(world, keys::Best), run = keys::LevelKey(world, keys::Skor);
      if (s.GetInt(best, 0) <= d) s.SetInt(best, d);
      // A run is stored as at least 1, even while the car is still inside the start offset.
      s.SetInt(run, std::max(d, 1));
      int fallback = world == 5 ? 1 : 0;
      SetText(e, "SkorTXT", FormatScore(s.GetInt(run, fallback)) + (world == 5 ? " m" : "m"));
      SetText(e, "BestTXT", FormatScore(s.GetInt(best, fallback)) + " m");
    } else if (world == 3) {
      s.SetInt(keys::LevelKey(3, keys::Skor), std::max(d, 1));
      SetText(e, "MesafeTXT",
              FormatScore(s.GetInt(keys::LevelKey(3, keys::Skor), 0)) + " m / " +
                  FormatScore(static_cast<long long>(_yoluzunlugu)) + "m");
      // The first number is the goods not yet lost, the second the goods loaded so far.
      SetText(e, "MalzemeTXT", std::to_string(_gmalzemesayisi) + " / " + std::to_string(_malzemesayisisabit));
      SetText(e, "MalzemeHedef", Localize(e, "oyun_hedef") + ": " + std::to_string(_hedef));
    }
    StreamRoad(x);
  }
  if (world == 5 && !oyundurdumu && body) DropWorld5Parts(*body);
}

void YolCiz::Update() {
  Engine& e = engine();
  // LevelSonsuzGetir reads world 4's score from this key, so it has to be kept current while the
  // game runs.
  if (!oyundurdumu && fxuhangidunya == 4) store().SetInt(keys::LevelKey(4, keys::Skor), skor);
  // The back key: one press opens the pause menu, the next one closes it; leaving the level
  // is the menu's own button. A level-end panel has buttons of its own and is left alone.
  auto* input = e.service<Input>();
  // Pressed stands first so that it is given the key's state on every frame; behind the other
  // tests, short-circuiting would skip it after the level's end.
  if (!backKey_.Pressed(input && input->BackHeld()) || oyundurdumu || e.activeSceneName() != kSceneLevel) return;
  if (SceneObject* canvas = e.FindIncludingInactive("Canvas"))
    if (auto* pause = canvas->GetComponent<Pause>()) {
      if (pause->IsOpen()) pause->Resume();
      else pause->Pausing();
    }
}

void YolCiz::Hizartir() { ChangeTuning(keys::Speed, 1); }
void YolCiz::Hizazalt() { ChangeTuning(keys::Speed, -1); }
void YolCiz::Motorartir() { ChangeTuning(keys::Engine, 100); }
void YolCiz::Motorazalt() { ChangeTuning(keys::Engine, -100); }

// The key joins the word with hangiarabahizguc, so each value of that field has its own tuning. A
// key not stored yet counts from 0: the first Motorartir stores 100.
void YolCiz::ChangeTuning(std::string_view word, int by) {
  std::string key = keys::Formed(word, hangiarabahizguc);
  int value = store().GetInt(key, 0) + by;
  store().SetInt(key, value);
  bool speed = word == keys::Speed;
  SetText(engine(), speed ? "TextArabaHiz" : "TextArabaMotor", (speed ? "Hız:" : "Güç:") + std::to_string(value));
}

}  // namespace yokus
