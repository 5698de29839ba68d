// A level description built into the real gameplay scene and driven on: whatever the text,
// no number that is not finite may reach the physics, and every prop the reader let through
// stands in the scene, within the bounds of a level. Each input opens world 0 level 1
// afresh, adds the road and the props the text describes, puts the car down on its first
// point and holds the gas for half a second; every body must then still have a finite place
// and speed.
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>

#include "level/level_description.h"
#include "level/road_profile.h"
#include "platform/core/log.h"
#include "platform/physics/rigidbody.h"
#include "play/yol_ciz.h"
#include "session/game_session.h"
#include "vehicle/car_controller.h"

namespace {

[[noreturn]] void Fail(const char* what, const std::string& detail) {
  std::fprintf(stderr, "fuzz_level_physics: %s\n%s\n", what, detail.c_str());
  std::abort();
}

yokus::GameSession& Session() {
  static yokus::GameSession* session = [] {
    yokus::SetLogSink([](std::string_view) {});  // every refused text is logged; the run needs none of it
    yokus::SessionConfig config;
    config.headless = true;
    config.assetDir = YOKUS_BINARY_DIR "/assets";
    return new yokus::GameSession(config);  // lives as long as the fuzzing process
  }();
  return *session;
}

bool Finite(yokus::Vec2 v) { return std::isfinite(v.x) && std::isfinite(v.y); }

// Roads up to this many points are built into the scene. The reader allows two million,
// which take seconds to become meshes and colliders; the level check target covers those.
constexpr std::size_t kMaxScenePoints = 50'000;
// And up to this many props: the reader's bound of 200 boxes heaped in one place takes
// longer to untangle than one input may (the benchmark bench_large_inputs plays that heap).
constexpr std::size_t kMaxSceneProps = 40;

struct RoadPlan {
  std::size_t points = 0;
  std::size_t boxes = 0;  // boxes, chains and bridges: each one object at the scene's root
  std::size_t cars = 0;
  std::optional<yokus::Vec2> first;  // where the car is put down
};

void CountProps(const yokus::BuiltBlock& block, RoadPlan& plan) {
  for (const yokus::PlacedProp& prop : block.props) ++(prop.kind == yokus::PropKind::Kutu ? plan.boxes : plan.cars);
}

RoadPlan PlanRoad(const std::string& text) {
  yokus::RoadProfileState state;
  const yokus::LevelBuild build = yokus::GenerateRoadProfile(text, state);
  RoadPlan plan;
  for (const yokus::BuiltBlock& block : build.blocks) {
    plan.points += block.raw.size();
    CountProps(block, plan);
    if (!plan.first && !block.kept.empty()) plan.first = block.kept.front().xy();
  }
  if (build.unfinished) CountProps(*build.unfinished, plan);  // placed although its block is not built
  return plan;
}

// A box placed from a description is named by its prefix and the name number -1; world 0
// level 1 places none of its own.
std::size_t PlacedBoxes(yokus::Engine& engine) {
  return engine.FindAllNamed("TestKutu_-1", true).size() + engine.FindAllNamed("SabitParca_-1", true).size();
}

void PutCarDown(yokus::Engine& engine, yokus::Vec2 at) {
  yokus::SceneObject* body = yokus::PlayerBody(engine);
  if (!body) return;
  const yokus::Vec3 from = body->position();
  for (yokus::SceneObject* part : body->parent()->children()) {
    const yokus::Vec3 p = part->position();
    part->set_position({p.x - from.x + at.x, p.y - from.y + at.y + 2, p.z});
    if (auto* rb = part->GetComponent<yokus::Rigidbody2D>()) rb->set_velocity({0, 0});
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  const RoadPlan plan = PlanRoad(text);
  if (plan.boxes > static_cast<std::size_t>(yokus::kMaxBoxesPerLevel) ||
      plan.cars > static_cast<std::size_t>(yokus::kMaxCarsPerLevel))
    Fail("the reader let more props through than a level may hold", std::to_string(plan.boxes + plan.cars));
  if (plan.points > kMaxScenePoints || plan.boxes + plan.cars > kMaxSceneProps) return 0;
  yokus::GameSession& session = Session();
  session.OpenLevel(0, 1);
  session.RunFrames(1);
  yokus::Engine& engine = session.engine();
  yokus::YolCiz* yolCiz = yokus::FindYolCiz(engine);
  if (!yolCiz) Fail("the gameplay scene has no play controller", "");
  const std::size_t boxesBefore = PlacedBoxes(engine);
  yolCiz->LevelOlustur(text, false, 0, 50, 1.34f, "");
  if (PlacedBoxes(engine) - boxesBefore != plan.boxes)
    Fail("the scene holds another number of boxes than the description places",
         std::to_string(PlacedBoxes(engine) - boxesBefore) + " placed, " + std::to_string(plan.boxes) + " read");
  if (plan.first) PutCarDown(engine, *plan.first);
  session.HoldPedals(yokus::Pedal::Gas);
  session.RunFrames(30);
  session.HoldPedals(yokus::Pedal::None);
  for (yokus::Rigidbody2D* body : engine.FindComponents<yokus::Rigidbody2D>(true)) {
    if (!Finite(body->position()) || !Finite(body->velocity()) || !std::isfinite(body->angularVelocity())) {
      Fail("a body left the finite numbers", body->gameObject().name());
    }
  }
  return 0;
}
