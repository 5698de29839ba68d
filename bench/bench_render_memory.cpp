// Peak memory of a rendered run: the game renders world 0 level 1 offscreen at 720p for
// 600 and for 6 000 frames (the car driven a little, then standing, so the level stays on), as --screenshot does, in a
// child process whose peak resident size is read back. Counter "peak_mb"; flat means both runs match.
#include <benchmark/benchmark.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <string>

namespace {

// Peak resident megabytes of one run, or a negative number when it failed.
double PeakOfRun(int frames) {
  std::filesystem::path dir = std::filesystem::temp_directory_path() / ("yokus_bench_" + std::to_string(getpid()));
  std::filesystem::create_directories(dir);
  std::string shot = (dir / "shot.png").string(), data = (dir / "data").string();
  // A drive script runs for its whole length: 2 s of gas, then the car stands.
  std::string drive = "gas 2, none " + std::to_string(frames / 60 - 2);
  pid_t child = fork();
  if (child == 0) {
    std::string game = std::string(YOKUS_BINARY_DIR) + "/yokus";
    execl(game.c_str(), game.c_str(), "--screenshot", shot.c_str(), "--world", "0", "--level", "1", "--drive",
          drive.c_str(), "--size", "1280x720", "--data-dir", data.c_str(), static_cast<char*>(nullptr));
    _exit(127);
  }
  int status = 0;
  struct rusage usage {};
  wait4(child, &status, 0, &usage);
  std::filesystem::remove_all(dir);
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) return -1;
  return static_cast<double>(usage.ru_maxrss) / 1024.0;  // kilobytes on Linux
}

void BM_RenderedPeakMemory(benchmark::State& state) {
  double peak = 0;
  for (auto _ : state) peak = PeakOfRun(static_cast<int>(state.range(0)));
  if (peak < 0) state.SkipWithError("the rendered run failed");
  state.counters["peak_mb"] = peak;
}
BENCHMARK(BM_RenderedPeakMemory)->Arg(600)->Arg(6000)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
