// Level descriptions the fuzzer found to break the reader or the generator, kept in
// fuzz_regressions/: each goes through `level check` as the bytes it was, and the road it
// builds must stay finite and within the point limits.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <sstream>
#include <string>

#include "level/level_commands.h"
#include "level/road_profile.h"

namespace yokus {
namespace {

const std::filesystem::path kRegressions = std::filesystem::path(YOKUS_SOURCE_DIR) / "tests/level/fuzz_regressions";

// The one line `level check` must answer with, for the files that have to be refused.
const std::map<std::string, std::string> kMessages = {
    // Sixty blocks of a million points each: 60 million points from 1 KB of text.
    {"sixty-million-point-blocks.txt",
     "yokus: level: block 3, segment 1: step 1 from 0 to 999999 would give the level more than 2000000 points\n"},
};

std::string ReadBytes(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

bool Finite(Vec2 p) { return std::isfinite(p.x) && std::isfinite(p.y); }

void ExpectFiniteBlock(const BuiltBlock& block) {
  EXPECT_LE(block.raw.size(), static_cast<std::size_t>(kMaxPointsPerBlock));
  for (const Vec3& p : block.raw) ASSERT_TRUE(Finite(p.xy())) << p.x << "," << p.y;
  for (const PlacedProp& prop : block.props) EXPECT_TRUE(Finite(prop.kutukonumu.xy()));
}

TEST(LevelFuzzRegression, EveryKeptDescriptionIsCheckedOrRefusedWithOneLine) {
  int files = 0;
  for (const auto& entry : std::filesystem::directory_iterator(kRegressions)) {
    const std::string name = entry.path().filename().string();
    SCOPED_TRACE(name);
    ++files;
    const std::string text = ReadBytes(entry.path());

    RoadProfileState state;
    const LevelBuild build = GenerateRoadProfile(text, state);
    std::size_t points = build.unfinished ? build.unfinished->raw.size() : 0;
    for (const BuiltBlock& block : build.blocks) {
      ExpectFiniteBlock(block);
      points += block.raw.size();
    }
    if (build.unfinished) ExpectFiniteBlock(*build.unfinished);
    EXPECT_LE(points, static_cast<std::size_t>(kMaxPointsPerLevel));

    std::ostringstream out, err;
    const int status = RunLevelCommand({"check", text}, out, err);
    if (auto message = kMessages.find(name); message != kMessages.end()) {
      EXPECT_EQ(status, 1);
      EXPECT_EQ(err.str(), message->second);
    } else {
      EXPECT_TRUE(status == 0 || status == 1) << status;
      EXPECT_EQ(err.str().empty(), status == 0) << err.str();
    }
  }
  EXPECT_GE(files, static_cast<int>(kMessages.size()));
}

}  // namespace
}  // namespace yokus
