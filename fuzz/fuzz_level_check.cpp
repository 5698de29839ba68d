// `yokus level check` on arbitrary bytes, and the road the same text builds: the command
// must answer with a summary or with one message, and every number the generator hands on
// to the scene (road points, props, markers) must be finite, within the point limit.
#include <unistd.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "level/level_commands.h"
#include "level/road_profile.h"

namespace {

[[noreturn]] void Fail(const char* what, const std::string& detail) {
  std::fprintf(stderr, "fuzz_level_check: %s\n%s\n", what, detail.c_str());
  std::abort();
}

void CheckFinite(yokus::Vec2 p, const char* what) {
  if (!std::isfinite(p.x) || !std::isfinite(p.y)) Fail(what, "a coordinate is not finite");
}

void CheckBlock(const yokus::BuiltBlock& block) {
  if (block.raw.size() > static_cast<std::size_t>(yokus::kMaxPointsPerBlock))
    Fail("a block has more points than the limit", std::to_string(block.raw.size()));
  if (block.kept.size() > block.raw.size()) Fail("thinning added points", "");
  for (const yokus::Vec3& p : block.raw) CheckFinite(p.xy(), "road point");
  for (const yokus::PlacedProp& prop : block.props) CheckFinite(prop.kutukonumu.xy(), "prop");
  if (block.start) CheckFinite(*block.start, "block start");
}

// Whatever the text asks for, no more blocks and props than a level may have reach the scene.
void CheckCounts(const yokus::LevelBuild& build) {
  if (build.blocks.size() > static_cast<std::size_t>(yokus::kMaxBlocksPerLevel))
    Fail("more blocks than the limit", std::to_string(build.blocks.size()));
  int boxes = 0, cars = 0;
  auto count = [&](const yokus::BuiltBlock& block) {
    if (block.props.size() > static_cast<std::size_t>(yokus::kMaxPropsPerBlock))
      Fail("a block has more props than the limit", std::to_string(block.props.size()));
    for (const yokus::PlacedProp& prop : block.props) ++(prop.kind == yokus::PropKind::Kutu ? boxes : cars);
  };
  for (const yokus::BuiltBlock& block : build.blocks) count(block);
  if (build.unfinished) count(*build.unfinished);
  if (boxes > yokus::kMaxBoxesPerLevel || cars > yokus::kMaxCarsPerLevel)
    Fail("more props than the limits", std::to_string(boxes) + " boxes, " + std::to_string(cars) + " cars");
}

// The file an "@" argument names, removed when the fuzzer ends.
struct ProcessFile {
  ProcessFile()
      : path((std::filesystem::temp_directory_path() / ("yokus-fuzz-level-" + std::to_string(getpid()))).string()) {}
  ~ProcessFile() { std::remove(path.c_str()); }
  std::string path;
};

// Texts starting with "@" name a file to the command; they reach it as a file's content, so
// that the fuzzer never reads the machine's own files.
std::string AsArgument(const std::string& text) {
  if (text.empty() || text[0] != '@') return text;
  static const ProcessFile file;
  std::ofstream(file.path, std::ios::binary | std::ios::trunc) << text;
  return "@" + file.path;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);

  yokus::RoadProfileState state;
  const yokus::LevelBuild build = yokus::GenerateRoadProfile(text, state);
  for (const yokus::BuiltBlock& block : build.blocks) CheckBlock(block);
  if (build.unfinished) CheckBlock(*build.unfinished);
  CheckCounts(build);
  if (build.startMarker) CheckFinite(*build.startMarker, "start marker");
  if (build.finishMarker) CheckFinite(*build.finishMarker, "finish marker");
  if (!std::isfinite(state.yolyuksekligi)) Fail("the running height is not finite", "");
  if (build.error && build.error->message.empty()) Fail("an error without a message", "");

  // The command builds the same road again; a large one is checked once, so that the
  // largest description allowed stays well inside the time one input may take.
  std::size_t points = build.unfinished ? build.unfinished->raw.size() : 0;
  for (const yokus::BuiltBlock& block : build.blocks) points += block.raw.size();
  if (points > 200'000) return 0;

  std::ostringstream out, err;
  const int status = yokus::RunLevelCommand({"check", AsArgument(text)}, out, err);
  if (status == 0 && (!err.str().empty() || out.str().empty())) Fail("success must print a summary only", err.str());
  if (status == 1 && (err.str().empty() || err.str().back() != '\n')) Fail("a failure must say why", err.str());
  if (status != 0 && status != 1) Fail("unexpected exit status", std::to_string(status) + "\n" + err.str());
  return 0;
}
