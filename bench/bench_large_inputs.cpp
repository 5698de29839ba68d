// The largest inputs a designer or a translator may hand the game: a description of 16 000
// road blocks, read and built into the editor's scene as the preview does, and a language
// file of 40 000 entries per section. Both must grow linearly with their size: each runs at
// a quarter of the full size and at the full size (the language file also at four times it),
// so the times can be compared in one run.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "../tests/support/session_fixture.h"
#include "frontend/language_table.h"
#include "level/level_description.h"
#include "level/road_profile.h"
#include "play/yol_ciz.h"
#include "scenes/scenes.h"
#include "session/game_session.h"

namespace yokus {
namespace {

// Every block a short ramp of its own with a box on it, as a designer's long test road.
std::string ManyBlocks(int blocks) {
  std::string text = "Baslangic30,61.17,0Baslangic";
  for (int i = 0; i < blocks; ++i) {
    const std::string x = std::to_string(i * 20);
    const std::string x1 = std::to_string(i * 20 + 12);
    if (i) text += "#Baslangic0,50,0Baslangic";
    text += "Yol" + x + "|" + x1 + "|2|yukseklikbos," + x1 + "|" + std::to_string(i * 20 + 18) +
            "|0.5|yukaricukur|bitisyuksekliksabitdegil|20";
    if (i % 100 == 0) text += "," + x + "|55|8|kutuolustur";
    text += "Yol";
  }
  return text + "Bitis100,60,0Bitis";
}

void BM_GenerateManyBlocks(benchmark::State& state) {
  const std::string text = ManyBlocks(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    RoadProfileState road;
    const LevelBuild build = GenerateRoadProfile(text, road);
    if (build.error) state.SkipWithError(build.error->message.c_str());
    benchmark::DoNotOptimize(build.blocks.data());
  }
  state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_GenerateManyBlocks)->Arg(4000)->Arg(16000)->Unit(benchmark::kMillisecond)->Complexity();

// The editor's build: blocks, meshes, colliders and props as scene objects.
void BM_BuildManyBlocksInScene(benchmark::State& state) {
  const std::string text = ManyBlocks(static_cast<int>(state.range(0)));
  GameSession session(testing::HeadlessConfig());
  for (auto _ : state) {
    state.PauseTiming();
    session.LoadScene(kSceneEditor);
    session.RunFrames(1);
    YolCiz* yolCiz = FindYolCiz(session.engine());
    state.ResumeTiming();
    yolCiz->StartNewRoad();
    if (!yolCiz->LevelOlustur(text, false, 0, 50, 1.34f, "MeshPieceFizikyakup"))
      state.SkipWithError(yolCiz->lastLevelError().c_str());
  }
  state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_BuildManyBlocksInScene)->Arg(4000)->Arg(16000)->Unit(benchmark::kMillisecond)->Complexity()->Iterations(3);

// The most boxes a level may hold, every one of them in the same place on world 0 level 1:
// one second of play, the physics untangling the heap. Big loose boxes (kind 11) and heavy
// chains (kind 4) are the costliest props. The bound is safe when this stays well below
// real time.
void BM_PlayStackedProps(benchmark::State& state, int kind) {
  std::string text = "Yol";
  for (int i = 0; i < kMaxBoxesPerLevel / 2; ++i)
    text += (i ? "," : "") + std::string("100|70|") + std::to_string(kind) + "|kutuolustur";
  text += "Yol#Yol";
  for (int i = 0; i < kMaxBoxesPerLevel / 2; ++i)
    text += (i ? "," : "") + std::string("100|70|") + std::to_string(kind) + "|kutuolustur";
  text += "Yol";
  for (auto _ : state) {
    state.PauseTiming();
    GameSession session(testing::HeadlessConfig());
    session.OpenLevel(0, 1);
    session.RunFrames(1);
    YolCiz* yolCiz = FindYolCiz(session.engine());
    if (!yolCiz->LevelOlustur(text, false, 0, 50, 1.34f, "MeshPieceFizikyakup"))
      state.SkipWithError(yolCiz->lastLevelError().c_str());
    state.ResumeTiming();
    session.RunFrames(60);
  }
}
BENCHMARK_CAPTURE(BM_PlayStackedProps, loose_boxes, 11)->Unit(benchmark::kMillisecond)->Iterations(2);
BENCHMARK_CAPTURE(BM_PlayStackedProps, chains, 4)->Unit(benchmark::kMillisecond)->Iterations(2);
BENCHMARK_CAPTURE(BM_PlayStackedProps, bridges, 6)->Unit(benchmark::kMillisecond)->Iterations(2);

// A file of `entries` keys in each of the two sections, one entry a line.
std::filesystem::path LargeLanguageFile(int entries) {
  const std::filesystem::path file =
      std::filesystem::temp_directory_path() / ("yokus-bench-lang-" + std::to_string(entries) + ".xml");
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  out << "<languages>\n";
  for (const char* section : {"Turkish", "English"}) {
    out << "<" << section << ">\n";
    for (int i = 0; i < entries; ++i) out << "  <string name=\"key_" << i << "\">Metin " << i << "</string>\n";
    out << "</" << section << ">\n";
  }
  out << "</languages>\n";
  return file;
}

void BM_ReadLargeLanguageFile(benchmark::State& state) {
  const std::filesystem::path file = LargeLanguageFile(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    const LanguageSection section = ReadLanguageFile(file, "English");
    if (section.strings.size() != static_cast<std::size_t>(state.range(0))) state.SkipWithError("entries went missing");
  }
  std::filesystem::remove(file);
  state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_ReadLargeLanguageFile)->Arg(10000)->Arg(40000)->Arg(160000)->Unit(benchmark::kMillisecond)->Complexity();

}  // namespace
}  // namespace yokus

BENCHMARK_MAIN();
