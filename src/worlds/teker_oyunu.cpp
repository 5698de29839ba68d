/*
 * Carries the falling wheels from drop to removal. A spawner's routine picks a template, creates
 * it at the spawner's own position and waits before the next drop. Each wheel then checks its
 * position every frame, scores once when it leaves and is destroyed about two seconds later.
 * Spawners and wheels hold no pointers to each other: they share the store, which gives the
 * current world and the menu flag, and the LevelRun, which takes the points and lost lives.
 */
#include "worlds/teker_oyunu.h"

#include "game/level_run.h"
#include "game/store_keys.h"
#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/physics/collision.h"
#include "platform/store/store.h"
#include "worlds/wheel_rules.h"

namespace yokus {

namespace {

int World(Engine& e) { return e.store()->GetInt(keys::hangidunya, 0); }

}  // namespace

void TekerOlustur::Start() {
  engine().store()->SetString(keys::Anasayfami, keys::evet);
  StartRoutine(TekerYap());
}

Routine TekerOlustur::TekerYap() {
  for (;;) {
    Engine& e = engine();
    Random& random = e.random();
    // Drawn on every pass, but it matters only to the arena's movable spawner, where the value 6
    // shifts the drop.
    int a = random.Range(0, 19);
    bool arena = World(e) == 4;
    bool fixed = gameObject().name() == kFixedSpawnerName;
    std::string chosen;
    if (arena) {
      int b = random.Range(0, 5);
      LogDiagnostic("this.naem=" + gameObject().name());
      gameObject().set_position(SpawnerPlace(fixed, a, b));
      int choice = ArenaDropChoice(random.Range(0, 9));
      // The life pick-up is -1, so it must be ruled out before the value serves as an index: a
      // draw of 3 gives templates[3], a draw of 8 or 9 gives `can`.
      if (choice == kLifePickup) chosen = can;
      else if (choice < static_cast<int>(templates.size())) chosen = templates[choice];
    } else {
      int r = random.Range(0, kWheelKinds - 1);
      if (r < static_cast<int>(templates.size())) chosen = templates[r];
    }
    // A template list that is too short leaves the choice empty; that drop is logged and skipped,
    // and the loop still waits for its next turn.
    if (chosen.empty()) Log("Wheel spawner \"" + gameObject().name() + "\" has no template for this drop");
    else e.Instantiate(chosen, gameObject().position(), 0);
    WaitRange wait = SpawnWait(arena, fixed);
    co_await WaitSeconds{static_cast<float>(random.Range(wait.lo, wait.hi))};
  }
}

void TekerSil::Update() {
  Engine& e = engine();
  bool arena = World(e) == 4;
  bool menu = e.store()->GetString(keys::Anasayfami, "") == keys::evet;
  Vec3 p = gameObject().position();
  std::optional<WheelExit> exit = WheelExitOf(arena, menu, p);
  // Once on its way out, later frames change nothing: only the first start scores, and the
  // first start's removal comes first.
  if (exit && !removing_) {
    removing_ = true;
    StartRoutine(Sil(*exit == WheelExit::Left ? "x" : *exit == WheelExit::Bottom ? "y" : ""));
  }
  if (arena)
    if (LevelRun* run = FindLevelRun(e)) run->RefreshHud();
}

Routine TekerSil::Sil(std::string tip) {
  Engine& e = engine();
  if (yanlizcabirkez) {
    LevelRun* run = FindLevelRun(e);
    Vec3 p = gameObject().position();
    WheelExit exit = tip == "x" ? WheelExit::Left : tip == "y" ? WheelExit::Bottom : WheelExit::BelowMenu;
    if (auto marker = PlusOnePlace(exit, p); marker && run) run->ShowPlusOne(*marker);
    if (World(e) == 4 && run) run->AddPoint();
    yanlizcabirkez = false;
  }
  // The wheel stays in the scene for these two seconds, and removing_ keeps Update from starting a
  // second removal meanwhile.
  co_await WaitSeconds{2};
  due_ = true;
}

void TekerSil::LateUpdate() {
  if (due_) engine().Destroy(&gameObject());
}

void TekerSil::OnCollisionEnter(const Collision& collision) {
  if (!collision.gameObject || !WheelLandingClears(World(engine()), gameObject().position())) return;
  const std::string& other = collision.gameObject->name();
  if (IsLifePickupName(other) || IsFallingWheelName(other)) engine().Destroy(&gameObject());
}

void TekerOyunuBitir::OnCollisionEnter(const Collision& collision) {
  if (!birkez || !collision.gameObject) return;
  const std::string& other = collision.gameObject->name();
  // Touching anything but these two parts returns early, so it does not use up the wheel's one
  // hit.
  if (other != "Vucut" && other != "Kafa") return;
  // The wheel that ended the game stays where it hit.
  if (LevelRun* run = FindLevelRun(engine()); run && run->LoseLife()) engine().Destroy(&gameObject());
  birkez = false;
}

}  // namespace yokus
