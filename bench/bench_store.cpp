// Store costs: a write on the hot path (memory only) and the per-frame commit to the file.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <string>
#include <vector>

#include "platform/store/store.h"

namespace {

// A score written every physics step: the key exists, the value changes.
void BM_SetInt(benchmark::State& state) {
  auto store = yokus::Store::InMemory();
  store->SetInt("Level5Skor", 0);
  int value = 0;
  for (auto _ : state) store->SetInt("Level5Skor", ++value);
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_SetInt);

void BM_GetInt(benchmark::State& state) {
  auto store = yokus::Store::InMemory();
  store->SetInt("Level5Best", 77);
  for (auto _ : state) benchmark::DoNotOptimize(store->GetInt("Level5Best", 1));
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_GetInt);

// One frame's commit after state.range(0) keys changed.
void BM_CommitDirtyKeys(benchmark::State& state) {
  const int dirtyKeys = static_cast<int>(state.range(0));
  std::string pattern = (std::filesystem::temp_directory_path() / "yokus-bench-XXXXXX").string();
  const std::filesystem::path folder = mkdtemp(pattern.data());
  {
    std::string notice;
    auto store = yokus::Store::Open(folder / "store.db", &notice);
    if (!store->IsPersistent()) state.SkipWithError(notice.c_str());
    std::vector<std::string> keys;
    for (int i = 0; i < dirtyKeys; ++i) keys.push_back("key" + std::to_string(i));
    int value = 0;
    for (auto _ : state) {
      state.PauseTiming();
      ++value;
      for (const std::string& key : keys) store->SetInt(key, value);
      state.ResumeTiming();
      if (!store->Commit()) state.SkipWithError(store->LastError().c_str());
    }
    state.SetItemsProcessed(state.iterations() * dirtyKeys);
  }
  std::filesystem::remove_all(folder);
}
BENCHMARK(BM_CommitDirtyKeys)->Arg(1)->Arg(100);

}  // namespace

BENCHMARK_MAIN();
