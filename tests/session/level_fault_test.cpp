// Level descriptions that break every value limit, and the ones the fuzzer drove into the
// physics (kept in fuzz_regressions/), built into the real gameplay scene: the play
// controller refuses each with one log line naming where, keeps what came before, and the
// car put down on that road drives on with every body at a finite place and speed.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "frontend/log_capture.h"
#include "level/level_description.h"
#include "level/road_profile.h"
#include "platform/physics/rigidbody.h"
#include "play/yol_ciz.h"
#include "support/session_fixture.h"
#include "vehicle/car_controller.h"

namespace yokus {
namespace {

namespace fs = std::filesystem;

const fs::path kRegressions = fs::path(YOKUS_SOURCE_DIR) / "tests/session/fuzz_regressions";

struct RoadRun {
  bool built = false;
  std::string error;      // what the play controller kept as the reason
  long refusals = 0;      // log lines saying the description could not be read
  std::string notFinite;  // the first body that left the finite numbers
};

// Where the road the text builds begins, to put the car down there.
bool FirstRoadPoint(const std::string& text, Vec2* point) {
  RoadProfileState state;
  for (const BuiltBlock& block : GenerateRoadProfile(text, state).blocks) {
    if (!block.kept.empty()) {
      *point = block.kept.front().xy();
      return true;
    }
  }
  return false;
}

void PutCarDown(Engine& engine, Vec2 at) {
  SceneObject* body = PlayerBody(engine);
  const Vec3 from = body->position();
  for (SceneObject* part : body->parent()->children()) {
    const Vec3 p = part->position();
    part->set_position({p.x - from.x + at.x, p.y - from.y + at.y + 2, p.z});
    if (auto* rb = part->GetComponent<Rigidbody2D>()) rb->set_velocity({0, 0});
  }
}

bool Finite(Vec2 v) { return std::isfinite(v.x) && std::isfinite(v.y); }

// World 0 level 1 with the text's road added, driven at full throttle for half a second.
RoadRun DriveOn(const std::string& text) {
  auto session = testing::StartLevel(0, 1);
  session->RunFrames(1);
  YolCiz* yolCiz = FindYolCiz(session->engine());
  RoadRun run;
  {
    LogCapture log;
    run.built = yolCiz->LevelOlustur(text, false, 0, 50, 1.34f, "");
    run.refusals = log.Count("Level description could not be read: ");
  }
  run.error = yolCiz->lastLevelError();
  Vec2 start;
  if (FirstRoadPoint(text, &start)) PutCarDown(session->engine(), start);
  session->HoldPedals(Pedal::Gas);
  session->RunFrames(30);
  for (Rigidbody2D* body : session->engine().FindComponents<Rigidbody2D>(true)) {
    if (!Finite(body->position()) || !Finite(body->velocity()) || !std::isfinite(body->angularVelocity())) {
      run.notFinite = body->gameObject().name();
      break;
    }
  }
  return run;
}

TEST(LevelFault, EveryBrokenLimitIsRefusedOnceAndThePhysicsStaysFinite) {
  const struct {
    const char* limit;
    std::string text;
    std::string error;
  } cases[] = {
      {"a number", "Yol0|abc|1Yol", "block 1, segment 1, field 2: \"abc\" is not a number"},
      {"a float's range", "Yol0|1e39|1Yol", "block 1, segment 1, field 2: \"1e39\" is out of range for a float"},
      {"a positive step", "Yol0|10|0|yukseklikbosYol",
       "block 1, segment 1, field 3: step \"0\" must be greater than 0 when field 1 < field 2"},
      {"a divisor", "Yol0|10|1|yukaricukurYol",
       "block 1, segment 1, field 6: \"yukaricukur\" needs a divisor other than 0, found no divisor"},
      {"four points of a \"5\"", "Yol0|5|1|5Yol",
       "block 1, segment 1: a \"5\" segment may have at most 4 points (10 - t*t must not be negative), this one "
       "has 5"},
      {"an arc specification", "Yol136|22|1000|cemberalttanYol",
       "block 1, segment 1, field 3: arc specification \"1000\" needs three parts separated by \"*\""},
      {"arc offsets", "Yol0|0|1*-5000000*0|cemberusttenYol",
       "block 1, segment 1, field 3: arc specification \"1*-5000000*0\", part 2: offsets must lie between "
       "-4194304 and 4194304"},
      {"points per block", "Yol0|1000000|0.5|yukseklikbosYol",
       "block 1, segment 1: step 0.5 from 0 to 1000000 would give the block more than 1000000 points"},
      {"points per level", "Yol0|999999|1Yol#Yol0|999999|1Yol#Yol0|10|1Yol",
       "block 3, segment 1: step 1 from 0 to 10 would give the level more than 2000000 points"},
      {"a finite height", "Yol0|10|1|yukaricukur|0|1e-37Yol",
       "block 1, segment 1: the height of \"yukaricukur\" is no longer a finite number at x = 5"},
      {"the playing area: road", "Baslangic0,0BaslangicYol0|10|1|sincarpiycarpiegim|1|2e6Yol",
       "block 1, segment 1: the road point 1,1682941.9 lies outside the playing area (x and y between -1000000 and "
       "1000000)"},
      {"the playing area: box", "Yol0|10|1,5|3e38|1|kutuolusturYol",
       "block 1, segment 2: the box at 5,3e+38 lies outside the playing area (x and y between -1000000 and "
       "1000000)"},
      {"the playing area: start", "Baslangic-2e6,0BaslangicYol0|10|1Yol",
       "block 1, start triple: -2e+06,0 lies outside the playing area (x and y between -1000000 and 1000000)"},
      {"the playing area: finish", "Yol0|10|1YolBitis0,1e7,0Bitis",
       "finish triple: 0,1e+07 lies outside the playing area (x and y between -1000000 and 1000000)"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.limit);
    const RoadRun run = DriveOn(c.text);
    EXPECT_FALSE(run.built);
    EXPECT_EQ(run.error, c.error);
    EXPECT_EQ(run.refusals, 1);
    EXPECT_EQ(run.notFinite, "");
  }
}

TEST(LevelFault, KeptFuzzInputsAreRefusedAndThePhysicsStaysFinite) {
  int files = 0;
  for (const auto& entry : fs::directory_iterator(kRegressions)) {
    SCOPED_TRACE(entry.path().filename().string());
    ++files;
    std::ifstream in(entry.path(), std::ios::binary);
    const RoadRun run = DriveOn(std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()));
    EXPECT_EQ(run.refusals, run.built ? 0 : 1);
    EXPECT_NE(run.error.find("outside the playing area"), std::string::npos) << run.error;
    EXPECT_EQ(run.notFinite, "");
  }
  EXPECT_GT(files, 0);
}

}  // namespace
}  // namespace yokus
