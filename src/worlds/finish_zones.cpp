#include "worlds/finish_zones.h"

#include <algorithm>
#include <optional>
#include <string_view>

#include "game/level_run.h"
#include "game/object_names.h"
#include "game/store_keys.h"
#include "platform/audio/sound_source.h"
#include "platform/core/engine.h"
#include "platform/core/rendering.h"
#include "platform/physics/colliders.h"
#include "platform/physics/physics_world.h"
#include "platform/store/store.h"
#include "platform/ui/ui.h"

namespace yokus {

namespace {

std::string_view Trimmed(std::string_view s) {
  size_t a = s.find_first_not_of(' '), b = s.find_last_not_of(' ');
  return a == std::string_view::npos ? std::string_view() : s.substr(a, b - a + 1);
}

void SetCountdown(Engine& e, const std::string& text) {
  if (SceneObject* o = e.Find(kBitisSay))
    if (auto* t = o->GetComponent<UiText>()) t->text = text;
}

// Once a count-down has completed the finish stays completed, in world 2 too. The flag lives
// on the scene's finish (or on the part itself in a scene without one), so it goes with the
// scene and no two games in one process share it.
bool& CompletedIn(Engine& e, SceneObject& part) {
  struct Flag : Component {
    bool done = false;
  };
  SceneObject* holder = e.FindIncludingInactive(kFinishCollider);
  if (!holder) holder = &part;
  auto* f = holder->GetComponent<Flag>();
  if (!f) f = holder->AddComponent<Flag>();
  return f->done;
}

}  // namespace

void BitisAlani::Awake() {
  auto* src = gameObject().AddComponent<SoundSource>();
  src->clip = sound;
}

void BitisAlani::OnTriggerEnter(Collider&) {
  Store& s = *engine().store();
  std::string_view part = Trimmed(gameObject().name());
  if (part == "bitisalani") s.SetInt(keys::BitisAlani, 1);
  else if (part == "bitisalani1") s.SetInt(keys::BitisAlani1, 1);
  else if (part == "bitiscikis") s.SetInt(keys::BitisAlani1, 0);
  else if (part == "bitiscikis1") s.SetInt(keys::BitisAlani, 0);
  bool inside = s.GetInt(keys::BitisAlani, 0) == 1 && s.GetInt(keys::BitisAlani1, 0) == 1;
  s.SetString(keys::bitisdurum, inside ? keys::aracicerde : keys::aracdisarda);
}

void BitisAlani::Update() {
  Engine& e = engine();
  Store& s = *e.store();
  auto* src = gameObject().GetComponent<SoundSource>();
  if (s.GetString(keys::bitisdurum, "") != keys::aracicerde) {
    SetCountdown(e, "");
    timeLeft = 4;
  } else {
    timeLeft -= e.time().deltaTime;
    if (timeLeft >= 0) {
      SetCountdown(e, std::to_string(static_cast<int>(timeLeft)));
      if (src && s.GetString(keys::uyeses, "") == keys::acik && !src->isPlaying()) src->Play();
    } else {
      if (src) src->set_mute(true);
      s.SetString(keys::bitisdurum, keys::aracdisarda);
      SetCountdown(e, "");
      CompletedIn(e, gameObject()) = true;
      if (LevelRun* run = FindLevelRun(e)) run->Win();
    }
  }
  // World 2 is won when every parked car has fallen off the road.
  if (s.GetInt(keys::hangidunya, 0) == 2 && !CompletedIn(e, gameObject()))
    if (SceneObject* parked = e.Find(kDunya3Gecici))
      s.SetString(keys::bitisdurum, parked->children().empty() ? keys::aracicerde : keys::aracdisarda);
}

void BitisAlaniTekBayrak::OnTriggerEnter(Collider&) {
  if (!birkez) return;
  if (LevelRun* run = FindLevelRun(engine())) {
    if (engine().Find(kFillTrailer)) run->Fail(FailCause::NeverLoaded);
    else run->Win();
  }
  birkez = false;
}

void Dunya3Gecici::Update() {
  SceneObject* body = gameObject().FindChild("Body");
  if (body && body->position().y < -20) engine().Destroy(&gameObject());
}

namespace {

// Heights above the road's collision line; the parking area's holder stands on that line.
constexpr float kTriggerCentre = 3.0f, kMarkingHeight = 0.6f, kFlagCentre = 1.5f;
// Until it is fitted to the road: the road line lies about 9.7 below the finish point.
constexpr Vec3 kUnfittedPlace{-4.8f, -9.7f, 0};

std::optional<float> RoadLineAt(Engine& e, float x, float fromY) {
  RaycastHit hit = PhysicsOf(e).Raycast(
      {x, fromY}, {0, -1}, 80, [](const Collider& c) { return c.gameObject().name() != "MeshPieceFizikyakup"; });
  if (!hit) return std::nullopt;
  return hit.point.y;
}

}  // namespace

void BuildParkingFinish(Engine& e, SceneObject* finish) {
  SceneObject* area = e.CreateObject("ParkingArea", finish);
  area->set_localPosition(kUnfittedPlace);
  struct Part {
    const char* name;
    float x, width;
  };
  // Driving right: entry 1, entry 2 (both touched by a parked car), then the exit.
  // The car is about 4.2 long: it has a little over a metre to spare before an exit part.
  const Part parts[] = {{"bitiscikis1", -7.0f, 1.2f},
                        {"bitisalani", -1.7f, 3.4f},
                        {"bitisalani1", 1.7f, 3.4f},
                        {"bitiscikis", 7.0f, 1.2f}};
  for (const Part& p : parts) {
    SceneObject* o = e.CreateObject(p.name, area);
    o->set_localPosition({p.x, kTriggerCentre, 0});
    auto* zone = o->AddComponent<BoxCollider2D>(Vec2{p.width, 9});
    zone->set_isTrigger(true);
    o->AddComponent<BitisAlani>();
  }
  SceneObject* marking = e.CreateObject("Parking", area);
  marking->set_localPosition({0, kMarkingHeight, -0.2f});
  auto* paint = marking->AddComponent<SpriteRenderer>(e.resources().LoadSprite("Finish/parking"));
  paint->drawSize = {11.0f, 0.8f};
  paint->sortingOrder = 6;
  for (float x : {-6.2f, 6.2f}) {
    SceneObject* flag = e.CreateObject("Bayrak", area);
    flag->set_localPosition({x, kFlagCentre, 0.3f});
    auto* sr = flag->AddComponent<SpriteRenderer>(e.resources().LoadSprite("Finish/flag"));
    sr->drawSize = {0.9f, 3.0f};
    sr->sortingOrder = 4;
  }
}

void FitParkingArea(Engine& e) {
  SceneObject* finish = e.FindIncludingInactive(kFinishCollider);
  SceneObject* area = finish ? finish->FindChild("ParkingArea") : nullptr;
  if (!area) return;
  Vec3 f = finish->position();
  // The stretch of level road nearest before the finish point, below its height, where a car
  // can stand still: a flat stretch or the bottom of a dip first, any gentle one after that.
  // Levels whose end wall rises at the finish get it just before the wall.
  struct Fit {
    float offset, line;
  };
  auto find = [&](auto&& acceptable) -> std::optional<Fit> {
    for (float offset = kUnfittedPlace.x; offset >= -40; offset -= 0.5f) {
      float x = f.x + offset;
      auto left = RoadLineAt(e, x - 3.4f, f.y + 4), mid = RoadLineAt(e, x, f.y + 4),
           right = RoadLineAt(e, x + 3.4f, f.y + 4);
      if (!left || !mid || !right || std::max({*left, *mid, *right}) > f.y - 4) continue;
      if (acceptable(*left, *mid, *right)) return Fit{offset, *mid};
    }
    return std::nullopt;
  };
  auto spread = [](float a, float b, float c) { return std::max({a, b, c}) - std::min({a, b, c}); };
  std::optional<Fit> fit = find([&](float l, float m, float r) { return spread(l, m, r) <= 0.3f; });
  if (!fit) fit = find([&](float l, float m, float r) { return spread(l, m, r) <= 2.5f && m <= l && m <= r; });
  if (!fit) fit = find([&](float l, float m, float r) { return spread(l, m, r) <= 1.2f; });
  if (fit) area->set_localPosition({fit->offset, fit->line - f.y, 0});
}

SceneObject* BuildFinishFlag(Engine& e) {
  SceneObject* flag = e.CreateObject(kBitis1);
  flag->set_position({-1000, -1000, 0});
  auto* zone = flag->AddComponent<BoxCollider2D>(Vec2{1.5f, 14});
  zone->set_isTrigger(true);
  flag->AddComponent<BitisAlaniTekBayrak>();
  auto* sr = flag->AddComponent<SpriteRenderer>(e.resources().LoadSprite("Finish/flag"));
  sr->drawSize = {1.4f, 4.5f};
  sr->sortingOrder = 4;
  return flag;
}

}  // namespace yokus
