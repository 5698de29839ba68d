/*
 * Keeps one run's recording and its rival in step through a single clock, time_, which starts at
 * zero when the pedals first answer. At start the level's identity is read from the store and the
 * kept tracks are loaded from the shelf. Each late update then records the live car, poses the
 * translucent copy from the raced track at the same time, and looks whether the level has been
 * decided. Once it has, recording ends and the live track is written if it beats the best.
 */
#include "play/ghost_car.h"

#include <cmath>
#include <cstdint>
#include <cstdio>

#include "frontend/localize.h"
#include "game/own_level.h"
#include "game/store_keys.h"
#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/core/rendering.h"
#include "platform/store/store.h"
#include "platform/ui/ui.h"
#include "play/replay_theater.h"
#include "play/yol_ciz.h"
#include "vehicle/car_controller.h"
#include "vehicle/car_input.h"

namespace yokus {

namespace {

// Pale blue and see-through, drawn under the live car's own sorting orders (11 to 14).
constexpr Color kGhostTint{0.7f, 0.85f, 1.0f, 0.42f};
// Sorting orders 11 to 14 become 5 to 8, so the ghost's parts keep their order among themselves
// while all stay under the car.
constexpr int kGhostOrderBelowCar = -6;

// Worlds 4 to 6 are measured by score and share one ghost per world, under level 1.
bool EndlessWorld(int world) { return world >= 4 && world <= 6; }

// The wheels hang beside the body, under its parent. Null when the body has no parent or the wheel
// is not there, so callers check.
SceneObject* WheelOf(SceneObject& body, int index) {
  SceneObject* car = body.parent();
  return car ? car->FindChild(index == 0 ? "Drive_Wheel" : "Wheel_1") : nullptr;
}

GhostPose PoseOf(const SceneObject& o) { return {o.position().x, o.position().y, o.rotation()}; }

// A translucent copy of `from`'s picture on `to`.
void CopyPicture(const SceneObject& from, SceneObject& to) {
  const auto* live = from.GetComponent<SpriteRenderer>();
  if (!live) return;
  auto* sr = to.AddComponent<SpriteRenderer>(live->sprite);
  sr->drawSize = live->drawSize;
  sr->flipX = live->flipX;
  sr->sortingOrder = live->sortingOrder + kGhostOrderBelowCar;
  sr->color = kGhostTint;
}

// The sign of the gap goes into the choice of key and only its size into the number: 1.26 prints
// "1.3" with "hayalet_geride", -0.4 prints "0.4" with "hayalet_onde". Gaps up to 0.05 count with
// the negative ones.
std::string GapText(Engine& e, float gap) {
  char seconds[32];
  std::snprintf(seconds, sizeof seconds, "%.1f", static_cast<double>(std::fabs(gap)));
  return LocalizeWith(e, gap > 0.05f ? "hayalet_geride" : "hayalet_onde", {seconds});
}

}  // namespace

std::string GhostCar::ShelfName(int world, int level) {
  return "ghost-w" + std::to_string(world) + "-l" + std::to_string(level);
}

// Equal descriptions give the same name, and a changed description practically always gives
// another, so its old ghost is no longer found.
std::string GhostCar::ShelfNameOfRoad(std::string_view description) {
  uint64_t h = 1469598103934665603ull;  // FNV-1a
  for (unsigned char c : description) {
    h ^= c;
    h *= 1099511628211ull;
  }
  // Sixteen hex digits, padded with zeros, and the closing null.
  char hex[17];
  std::snprintf(hex, sizeof hex, "%016llx", static_cast<unsigned long long>(h));
  return std::string("ghost-my-") + hex;
}

std::string GhostCar::RaceShelfName(int world, int level) {
  return "race-w" + std::to_string(world) + "-l" + std::to_string(level);
}

void GhostCar::Start() {
  Engine& e = engine();
  Store* s = e.store();
  if (!s) return;
  world_ = s->GetInt(keys::hangidunya, 0);
  level_ = EndlessWorld(world_) ? 1 : s->GetInt(keys::Formed(keys::hangilevel, world_), 1);
  const std::optional<OwnLevel> own = OwnLevelOf(*s);
  if (own) level_ = 0;  // a level the player made has no number of its own
  shelfName_ = own ? ShelfNameOfRoad(own->description) : ShelfName(world_, level_);
  visible_ = s->GetString(keys::hayalet, keys::acik) == keys::acik;
  if (SceneObject* panel = e.FindIncludingInactive("_GazFiren")) pedals_ = panel->GetComponent<CarInput>();
  // Must be filled before the loads below: Load compares a track's measure with live_.measure.
  live_ = GhostTrack{world_, level_, EndlessWorld(world_) ? GhostMeasure::Score : GhostMeasure::Time, 0, {}};
  if (GhostShelf* shelf = e.service<GhostShelf>()) {
    if (auto kept = Load(*shelf, shelfName_)) best_ = std::move(*kept);
    if (!own) {
      const std::string race = RaceShelfName(world_, level_);
      if (auto kept = Load(*shelf, race)) race_ = std::move(*kept);
      std::string error;
      // Taken off even when Load refused it, so a bad race run is not tried again at the next
      // start.
      if (!shelf->Remove(race, &error)) Log("race ghost not removed: " + error);
    }
  }
  // Comes after both loads, because reach_ has to belong to the track raced() returns: the gap
  // uses a position in reach_ as an index into that track's frames.
  reach_ = GhostReach(raced());
  if (gapLabel) gapLabel->SetActive(false);
}

// A damaged, old or foreign ghost is dropped with one line: the level starts without one.
std::optional<GhostTrack> GhostCar::Load(GhostShelf& shelf, const std::string& name) {
  std::string error;
  std::optional<std::string> text = shelf.Read(name, &error);
  if (!text) {
    if (!error.empty()) Log("ghost dropped: " + error);
    return std::nullopt;
  }
  GhostParse parsed = ParseGhostTrack(*text);
  // The shelf name alone is not relied on; the world and level inside the text must agree too. A
  // level the player made carries level 0 here.
  if (parsed.error.empty() && (parsed.track.world != world_ || parsed.track.level != level_))
    parsed.error =
        "it was driven on world " + std::to_string(parsed.track.world) + " level " + std::to_string(parsed.track.level);
  if (parsed.error.empty() && parsed.track.measure != live_.measure) parsed.error = "it measures another kind of best";
  if (!parsed.error.empty()) {
    Log("ghost dropped: " + name + ": " + parsed.error);
    return std::nullopt;
  }
  return std::move(parsed.track);
}

// Body and wheels become separate children of this object, as each has its own recorded pose.
// "Vucut" and "Kafa" have none: they hang under the body's copy at their live local positions and
// move with it.
void GhostCar::BuildLook(SceneObject& body) {
  Engine& e = engine();
  SceneObject* root = &gameObject();
  look_[0] = e.CreateObject("HayaletGovde", root);
  CopyPicture(body, *look_[0]);
  for (const char* part : {"Vucut", "Kafa"}) {
    if (SceneObject* live = body.FindChild(part)) {
      SceneObject* copy = e.CreateObject(std::string("Hayalet") + part, look_[0]);
      copy->set_localPosition(live->localPosition());
      CopyPicture(*live, *copy);
    }
  }
  for (int i = 0; i < 2; ++i) {
    // Made even when the live wheel is missing, since ShowBest goes through all three entries
    // without a null check once the first is set.
    look_[i + 1] = e.CreateObject(i == 0 ? "HayaletArkaTeker" : "HayaletOnTeker", root);
    if (SceneObject* wheel = WheelOf(body, i)) CopyPicture(*wheel, *look_[i + 1]);
  }
}

// Recording comes first, then showing, then the decision. On the deciding frame decided_ is still
// false for the first two, so that frame is recorded and the label gets its final gap.
void GhostCar::LateUpdate() {
  SceneObject* body = PlayerBody(engine());
  if (!body) return;
  if (!running_) {
    // The ghost starts with the live run: when the pedals first answer.
    if (!pedals_ || pedals_->birazbekle) return;
    running_ = true;
    time_ = 0;
    if (visible_ && !raced().frames.empty()) BuildLook(*body);
    Record(*body);
  } else if (engine().time().deltaTime > 0) {
    // A frame in which no time passed is skipped, so a stopped game does not fill the track with
    // copies of one pose.
    time_ += engine().time().deltaTime;
    Record(*body);
  }
  ShowBest();
  if (!decided_) KeepIfBest();
}

// At kGhostMaxFrames the recording stops but the run and its clock go on. A wheel that is missing
// leaves its pose at zero.
void GhostCar::Record(SceneObject& body) {
  if (decided_ || live_.frames.size() >= kGhostMaxFrames) return;
  GhostFrame f;
  f.time = time_;
  f.body = PoseOf(body);
  if (SceneObject* rear = WheelOf(body, 0)) f.rear = PoseOf(*rear);
  if (SceneObject* front = WheelOf(body, 1)) f.front = PoseOf(*front);
  live_.frames.push_back(f);
}

void GhostCar::ShowBest() {
  // Without a look, because the setting is off or there was nothing to race, the label is left
  // hidden as well.
  if (!look_[0]) return;
  const GhostTrack& ghost = raced();
  // The last index is handed back as the starting point, so a look-up moves on from there instead
  // of searching the whole track. Past the track's end the last frame stays, and the ghost stands
  // where it finished.
  shown_ = GhostFrameAt(ghost, time_, shown_);
  bool on = shown_ >= 0;
  for (SceneObject* part : look_) part->SetActive(on);
  if (on) {
    const GhostFrame& f = ghost.frames[static_cast<size_t>(shown_)];
    const GhostPose* poses[3] = {&f.body, &f.rear, &f.front};
    for (int i = 0; i < 3; ++i) {
      look_[i]->set_position({poses[i]->x, poses[i]->y, 0.01f});
      look_[i]->set_rotation(poses[i]->angle);
    }
  }
  // The arena has no road to be ahead on; a decided run keeps its last gap.
  if (gapLabel && world_ != 4 && !decided_ && !live_.frames.empty()) {
    gapLabel->SetActive(true);
    SetObjectText(gapLabel, GapText(engine(), GhostGapSeconds(ghost, reach_, time_, live_.frames.back().body.x)));
  }
}

// A run is measured when the level is decided: a win of a levelled world by its time, any
// end of an endless world by its score. Watching a run again keeps nothing.
void GhostCar::KeepIfBest() {
  YolCiz* y = FindYolCiz(engine());
  if (!y || y->outcome() == YolCiz::Outcome::Running) return;
  // Set before the checks below, so the run is judged once, whether or not it is kept.
  decided_ = true;
  bool endless = EndlessWorld(world_);
  if (!endless && y->outcome() != YolCiz::Outcome::Won) return;
  if (auto* theater = engine().service<ReplayTheater>(); theater && theater->Watching()) return;
  Store* s = engine().store();
  live_.best = endless ? static_cast<float>(s->GetInt(keys::LevelKey(world_, keys::Skor), 0)) : time_;
  // Compared with best_ and not with raced(): a run from a board never decides what is kept. With
  // no best the null pointer lets the first finished run through.
  if (!BeatsGhost(best_.frames.empty() ? nullptr : &best_, live_.measure, live_.best)) return;
  GhostShelf* shelf = engine().service<GhostShelf>();
  if (!shelf) return;
  std::string error;
  // Only the shelf is changed; best_ keeps the old track until the next start loads the new one.
  if (!shelf->Write(shelfName_, FormatGhostTrack(live_), &error)) Log("ghost not kept: " + error);
}

}  // namespace yokus
