// Cost of the endless roads inside one physics step: the 52 points of a pattern-road piece
// alone and with its block object and three ground pieces, and one row of ten platforms alone
// and built as scene objects.
#include <benchmark/benchmark.h>

#include <random>
#include <string>
#include <vector>

#include "level/endless_patterns.h"
#include "level/platform_row.h"
#include "platform/core/engine.h"
#include "play/yol_ciz.h"

namespace yokus {
namespace {

// Outside a frame every Destroy is carried out at once, so a tree goes leaves first.
void DestroyTree(Engine& engine, SceneObject* root) {
  const std::vector<SceneObject*> children = root->children();
  for (SceneObject* child : children) DestroyTree(engine, child);
  engine.Destroy(root);
}

// World 5: the longest pattern table, with the hill patterns that cost three sines.
void FillWorld5(PatternNames& desen, PatternBounds& mesafe) {
  const char* names[] = {"duzyol", "desen21", "desen14", "desen15", "desen22"};
  const int bounds[] = {200, 1000, 3000, 5000, 1000000};
  for (int i = 0; i < 5; ++i) {
    desen[i] = names[i];
    mesafe[i] = bounds[i];
  }
}

void BM_EndlessPiecePoints(benchmark::State& state) {
  PatternNames desen{};
  PatternBounds mesafe{};
  FillWorld5(desen, mesafe);
  EndlessRoadState road;
  road.arabakonumx = 4000;
  for (auto _ : state) benchmark::DoNotOptimize(GenerateEndlessPiece(desen, mesafe, road));
}
BENCHMARK(BM_EndlessPiecePoints);

// As the step monitor streams: the new piece is built and the block two behind it removed,
// so about three blocks exist at a time.
void BM_EndlessPieceBuild(benchmark::State& state) {
  Engine engine;
  YolCiz* yol = engine.CreateObject("_YolCiz")->AddComponent<YolCiz>();
  PatternNames desen{};
  PatternBounds mesafe{};
  FillWorld5(desen, mesafe);
  yol->StartPatternRoad(0, desen, mesafe);
  for (auto _ : state) {
    yol->NextPatternPiece(4000);
    if (SceneObject* old = engine.Find("AnaParca" + std::to_string(yol->roadBlocks() - 2))) {
      DestroyTree(engine, old);
    }
  }
}
BENCHMARK(BM_EndlessPieceBuild);

void BM_PlatformRowPlan(benchmark::State& state) {
  std::mt19937 generator(1);
  RandomRange random = [&](int a, int b) { return std::uniform_int_distribution<int>(a, b)(generator); };
  for (auto _ : state) {
    PlatformRowState row{50, 60, 300, 0};  // a tier with chains
    benchmark::DoNotOptimize(NextPlatformRow(row, random));
  }
}
BENCHMARK(BM_PlatformRowPlan);

void BM_PlatformRowBuild(benchmark::State& state) {
  Engine engine;
  YolCiz* yol = engine.CreateObject("_YolCiz")->AddComponent<YolCiz>();
  for (auto _ : state) {
    yol->StartPlatformRow({50, 60, 300, 0});  // a tier with chains
    state.PauseTiming();
    std::vector<SceneObject*> platforms;
    for (SceneObject* o : engine.FindAllWithTag("EditorOnly"))
      if (!o->parent()) platforms.push_back(o);
    for (SceneObject* o : platforms) DestroyTree(engine, o);
    state.ResumeTiming();
  }
}
BENCHMARK(BM_PlatformRowBuild);

}  // namespace
}  // namespace yokus

BENCHMARK_MAIN();
