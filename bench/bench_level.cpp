// Cost of turning a level description into road points and the arrays of its ground meshes:
// reading alone, reading with point generation and thinning, and all of that with the
// vertices, triangles and texture coordinates of the three pieces of every block, for
// world 0 level 1 and for every stored level.
#include <benchmark/benchmark.h>

#include <string>

#include "level/catalogue.h"
#include "level/level_description.h"
#include "level/road_profile.h"
#include "level/surface_mesh.h"

namespace yokus {
namespace {

// World 0, level 1: 1577 raw points thinned to 189.
const std::string kWorld0Level1 =
    "Baslangic30,61.17,0BaslangicYol-12|-11|0.100000002980232|sabityukseklik|-24,-11|0|0.2|"
    "asagicukur|bitisyuksekliksabitdegil|-500,0|290|0.2|yukseklikbos,290|302|0.2|"
    "yukariartanyukseklik|bitisyuksekliksabitdegil|-500YolBitis279,73,0Bitis";

GroundUvSettings TypicalUv() {
  GroundUvSettings uv;
  uv.surfaceTextureWidth = 256;
  uv.surfaceTextureHeight = 64;
  uv.underTextureWidth = 256;
  uv.underTextureHeight = 256;
  uv.zeminAltixTiling = 8;
  uv.zeminAltiyTiling = 8;
  uv.zeminYuksekligi = 16;
  return uv;
}

// Everything LevelOlustur computes before it touches a scene object.
std::size_t BuildLevelArrays(const std::string& text, RoadProfileState& state, const GroundUvSettings& uv) {
  const LevelBuild build = GenerateRoadProfile(text, state);
  std::size_t vertices = 0;
  for (const BuiltBlock& block : build.blocks) {
    vertices += BuildSurfaceMesh(block.kept, uv).vertices.size();
    vertices += BuildUnderGroundMesh(block.kept, false, 50, uv).vertices.size();
    vertices += BuildPhysicsMesh(block.kept, false, 1.34f, uv).vertices.size();
  }
  return vertices;
}

void BM_ReadWorld0Level1(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(ReadLevelDescription(kWorld0Level1));
}
BENCHMARK(BM_ReadWorld0Level1);

void BM_GenerateWorld0Level1(benchmark::State& state) {
  for (auto _ : state) {
    RoadProfileState road;
    benchmark::DoNotOptimize(GenerateRoadProfile(kWorld0Level1, road));
  }
}
BENCHMARK(BM_GenerateWorld0Level1);

void BM_BuildArraysWorld0Level1(benchmark::State& state) {
  const GroundUvSettings uv = TypicalUv();
  for (auto _ : state) {
    RoadProfileState road;
    benchmark::DoNotOptimize(BuildLevelArrays(kWorld0Level1, road, uv));
  }
}
BENCHMARK(BM_BuildArraysWorld0Level1);

// Every stored level, its roads built in a row as the level start does.
void BM_BuildArraysStoredLevel(benchmark::State& state, int world, int level) {
  const GroundUvSettings uv = TypicalUv();
  const std::vector<StoredRoad>& roads = StoredRoads(world, level);
  for (auto _ : state) {
    RoadProfileState road;
    for (const StoredRoad& stored : roads) {
      benchmark::DoNotOptimize(BuildLevelArrays(stored.text, road, uv));
    }
  }
}

const bool kStoredLevelsRegistered = [] {
  for (const auto& [world, level] : StoredLevelIds()) {
    const std::string name =
        "BM_BuildArraysStoredLevel/world" + std::to_string(world) + "/level" + std::to_string(level);
    benchmark::RegisterBenchmark(name.c_str(), BM_BuildArraysStoredLevel, world, level);
  }
  return true;
}();

}  // namespace
}  // namespace yokus

BENCHMARK_MAIN();
