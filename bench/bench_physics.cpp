// One physics step of a scene with 100 bodies through the engine, against the same world
// stepped with Box2D directly: the engine's overhead.
#include <benchmark/benchmark.h>
#include <box2d/box2d.h>

#include "platform/core/engine.h"
#include "platform/physics/colliders.h"
#include "platform/physics/physics_world.h"
#include "platform/physics/rigidbody.h"

namespace yokus {
namespace {

constexpr int kBodies = 100;
constexpr float kStep = 1.0f / 60.0f;

Vec2 Spot(int i) { return {static_cast<float>(i % 20) * 1.5f - 15, 1.0f + static_cast<float>(i / 20) * 1.5f}; }

// Range 0: the pile settles and sleeps, as resting props do; 1: sleeping is off, every
// body is stepped and written back each frame.
void BM_EngineStep(benchmark::State& state) {
  Engine engine;
  PhysicsOf(engine).world().SetAllowSleeping(state.range(0) == 0);
  auto* ground = engine.CreateObject("MeshPieceFizikyakup");
  ground->AddComponent<EdgeCollider2D>()->set_points({{-40, 0}, {40, 0}});
  for (int i = 0; i < kBodies; ++i) {
    auto* o = engine.CreateObject("TestKutu_" + std::to_string(i));
    Vec2 p = Spot(i);
    o->set_position({p.x, p.y, 0});
    o->AddComponent<Rigidbody2D>();
    o->AddComponent<BoxCollider2D>(Vec2{1, 1});
  }
  engine.RunFrames(120, kStep);  // let the pile settle into steady contacts
  for (auto _ : state) engine.Frame(kStep);
}
BENCHMARK(BM_EngineStep)->Arg(0)->Arg(1);

void BM_RawBox2DStep(benchmark::State& state) {
  b2World world({0, -9.81f});
  world.SetAllowSleeping(state.range(0) == 0);
  b2BodyDef gd;
  b2Body* ground = world.CreateBody(&gd);
  b2Vec2 line[2] = {{-40, 0}, {40, 0}};
  for (int pass = 0; pass < 2; ++pass) {
    b2ChainShape chain;
    b2Vec2 v[2] = {line[pass], line[1 - pass]};
    chain.CreateChain(v, 2, 2.0f * v[0] - v[1], 2.0f * v[1] - v[0]);
    ground->CreateFixture(&chain, 0);
  }
  for (int i = 0; i < kBodies; ++i) {
    b2BodyDef bd;
    bd.type = b2_dynamicBody;
    Vec2 p = Spot(i);
    bd.position = {p.x, p.y};
    b2PolygonShape box;
    box.SetAsBox(0.5f, 0.5f);
    world.CreateBody(&bd)->CreateFixture(&box, 1);
  }
  for (int i = 0; i < 120; ++i) world.Step(kStep, 10, 8);
  for (auto _ : state) world.Step(kStep, 10, 8);
}
BENCHMARK(BM_RawBox2DStep)->Arg(0)->Arg(1);

}  // namespace
}  // namespace yokus

BENCHMARK_MAIN();
