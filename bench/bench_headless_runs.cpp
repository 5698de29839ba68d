// Headless runs are the designers' and CI's tool: how many simulated seconds one core plays
// per wall second when the autopilot drives world 0 level 1, and when a recording of that
// run is played back. Counter "sim_per_wall" is the ratio.
#include <benchmark/benchmark.h>

#include "../tests/support/session_fixture.h"
#include "bot/bot_run.h"
#include "session/game_session.h"

namespace yokus {
namespace {

void BM_BotRunWorld0Level1(benchmark::State& state) {
  double simulated = 0;
  for (auto _ : state) {
    state.PauseTiming();
    GameSession session(testing::HeadlessConfig());
    session.OpenLevel(0, 1);
    state.ResumeTiming();
    BotResult r = RunBot(session, BotLimits{});
    simulated += r.seconds;
    if (r.state != "won") state.SkipWithError("the bot did not win world 0 level 1");
  }
  state.counters["sim_per_wall"] = benchmark::Counter(simulated, benchmark::Counter::kIsRate);
}
BENCHMARK(BM_BotRunWorld0Level1)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_ReplayWorld0Level1(benchmark::State& state) {
  Replay run;
  {
    GameSession session(testing::HeadlessConfig());
    session.OpenLevel(0, 1);
    RunBot(session, BotLimits{});
    run = *session.LastRun();
  }
  const double seconds = static_cast<double>(ReplayFrameCount(run)) * GameSession::kFrameSeconds;
  double simulated = 0;
  for (auto _ : state) {
    state.PauseTiming();
    GameSession session(testing::HeadlessConfig());
    session.Watch(run);
    state.ResumeTiming();
    while (session.Watching()) session.Frame(GameSession::kFrameSeconds);
    simulated += seconds;
  }
  state.counters["sim_per_wall"] = benchmark::Counter(simulated, benchmark::Counter::kIsRate);
}
BENCHMARK(BM_ReplayWorld0Level1)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
}  // namespace yokus

BENCHMARK_MAIN();
