// A real level's frame with the autopilot driving: the whole engine frame against the
// Box2D step inside it (Box2D's own step timer), heap allocations per frame, and how many
// simulated seconds one core plays per wall second. Counters: "engine_per_box2d",
// "allocations_per_frame", "sim_per_wall".
#include <benchmark/benchmark.h>
#include <box2d/box2d.h>

#include <chrono>

#include "../tests/support/counting_new.h"
#include "../tests/support/session_fixture.h"
#include "bot/autopilot.h"
#include "platform/core/engine.h"
#include "platform/physics/physics_world.h"
#include "session/game_session.h"

namespace yokus {
namespace {

double SecondsSince(std::chrono::steady_clock::time_point start) {
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// The benchmark's time is the whole frame, the autopilot's look included; the counters
// split it: the engine's frame alone against its Box2D step, and the autopilot's share.
void BotFrames(benchmark::State& state, int world, int level) {
  GameSession session(testing::HeadlessConfig());
  session.OpenLevel(world, level);
  Autopilot bot(session);
  for (int i = 0; i < 120; ++i) {  // past the start: the car under way
    bot.Step();
    session.Frame(GameSession::kFrameSeconds);
  }
  const uint64_t scene = session.engine().sceneLoadCount();
  double box2d = 0, engine = 0, autopilot = 0;
  uint64_t allocations = 0;
  int64_t frames = 0;
  for (auto _ : state) {
    uint64_t before = testing::AllocationCount();
    auto start = std::chrono::steady_clock::now();
    bot.Step();
    autopilot += SecondsSince(start);
    start = std::chrono::steady_clock::now();
    session.Frame(GameSession::kFrameSeconds);
    engine += SecondsSince(start);
    allocations += testing::AllocationCount() - before;
    box2d += PhysicsOf(session.engine()).world().GetProfile().step / 1000.0;
    ++frames;
    if (session.engine().sceneLoadCount() != scene) {
      state.SkipWithError("the level ended before the benchmark did");
      break;
    }
  }
  auto perFrame = [&](double v) { return benchmark::Counter(v / static_cast<double>(frames)); };
  state.counters["engine_us"] = perFrame(engine * 1e6);
  state.counters["box2d_us"] = perFrame(box2d * 1e6);
  state.counters["engine_per_box2d"] = benchmark::Counter(engine / box2d);
  state.counters["autopilot_share"] = benchmark::Counter(autopilot / (autopilot + engine));
  state.counters["allocations_per_frame"] = perFrame(static_cast<double>(allocations));
  state.counters["sim_per_wall"] =
      benchmark::Counter(static_cast<double>(frames) * GameSession::kFrameSeconds, benchmark::Counter::kIsRate);
}

void BM_BotFrameWorld0Level1(benchmark::State& state) { BotFrames(state, 0, 1); }
BENCHMARK(BM_BotFrameWorld0Level1)->Iterations(600)->UseRealTime()->Unit(benchmark::kMicrosecond);

void BM_BotFrameWorld6(benchmark::State& state) { BotFrames(state, 6, 1); }
BENCHMARK(BM_BotFrameWorld6)->Iterations(1200)->UseRealTime()->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace yokus

BENCHMARK_MAIN();
