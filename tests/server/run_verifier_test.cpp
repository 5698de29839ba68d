// The server plays a posted run again and ranks only what the run itself scored.
#include "server/lib/run_verifier.h"

#include <gtest/gtest.h>

#include <functional>

#include "game/game_version.h"
#include "server/recorded_run.h"
#include "services/gpgs_ids.h"

namespace yokus::server {
namespace {

// Records autopilot runs, turns them into claims and checks the verdicts VerifyRun gives when it
// plays them again. The tests start from HonestClaim, which agrees with its recording, and then
// spoil the claim, its replay or the limits, so that a refusal can be put down to that change. The
// recording of world 5 is made once and shared through WheelRainRun, so tests copy it before
// altering anything.
VerifyLimits Limits() { return {std::string(YOKUS_BINARY_DIR) + "/assets", 1200}; }

RunClaim HonestClaim(const testing::RecordedRun& run, int world = 5) {
  return {std::string(BoardOfWorld(world)), run.end.score, std::string(kGameVersion), run.text};
}

// The function-local static is recorded on the first call and its initialisation is thread-safe;
// later calls return the same run.
const testing::RecordedRun& WheelRainRun() {
  static const testing::RecordedRun run = testing::RecordBotRun(5);
  return run;
}

TEST(RunVerifier, RanksAnHonestRunOfEachScoredWorldWithItsOwnScore) {
  for (int world : {4, 5, 6}) {
    testing::RecordedRun run = world == 5 ? WheelRainRun() : testing::RecordBotRun(world);
    // RecordBotRun falls back to a default RunEnd when the run did not end in time, so this stops
    // the test before a meaningless claim is verified.
    ASSERT_EQ(run.end.world, world) << "the autopilot's run of world " << world << " did not end";
    Verdict v = VerifyRun(HonestClaim(run, world), Limits());
    EXPECT_TRUE(v.ranked) << "world " << world << ": " << v.reason;
    EXPECT_EQ(v.score, run.end.score);
    EXPECT_GT(v.simulatedSeconds, 1);
  }
  EXPECT_GT(WheelRainRun().end.score, 10);  // a distance in metres
}

TEST(RunVerifier, RejectsATamperedRunWithItsReason) {
  const testing::RecordedRun& run = WheelRainRun();
  struct Case {
    const char* what;
    std::function<void(RunClaim&)> tamper;
    const char* reason;
  };
  const Case cases[] = {
      {"one input changed", [&](RunClaim& c) { c.replay = testing::WithOneInputChanged(run.replay); }, reason::kResult},
      {"another seed",
       [&](RunClaim& c) {
         Replay r = run.replay;
         // XOR with a nonzero constant is sure to give a different seed, while the recorded result
         // stays that of the old one.
         r.seed ^= 0x5bd1e995;
         c.replay = FormatReplay(r);
       },
       reason::kResult},
      {"a higher score than the run made", [](RunClaim& c) { c.score += 1; }, reason::kScore},
      {"a lower score than the run made", [](RunClaim& c) { c.score -= 1; }, reason::kScore},
      {"a run of another level", [](RunClaim& c) { c.board = std::string(BoardOfWorld(6)); }, reason::kOtherLevel},
      {"a cut-off file", [](RunClaim& c) { c.replay.resize(c.replay.size() * 2 / 3); }, reason::kUnreadable},
      {"another game version", [](RunClaim& c) { c.version = "0.9.9"; }, reason::kVersion},
      {"a moved end",
       [&](RunClaim& c) {
         Replay r = run.replay;
         r.result->x += 50;
         c.replay = FormatReplay(r);
       },
       reason::kResult},
      {"no end at all",
       [&](RunClaim& c) {
         Replay r = run.replay;
         r.result.reset();
         c.replay = FormatReplay(r);
       },
       reason::kResult},
  };
  for (const Case& c : cases) {
    // Each case tampers with a fresh claim, so changes do not add up from one case to the next.
    RunClaim claim = HonestClaim(run);
    c.tamper(claim);
    Verdict v = VerifyRun(claim, Limits());
    EXPECT_FALSE(v.ranked) << c.what;
    EXPECT_EQ(ReasonCode(v.reason), c.reason) << c.what << ": " << v.reason;
  }
}

TEST(RunVerifier, RefusesARunStillGoingAndOneTooLongUnplayed) {
  // The first half of the run: it had not ended where its recording stops.
  Replay half = WheelRainRun().replay;
  int64_t frames = ReplayFrameCount(half) / 2;
  std::vector<ReplayStep> kept;
  for (ReplayStep s : half.steps) {
    if (frames <= 0) break;
    if (s.kind == ReplayStep::Kind::Frames) {
      // The step that crosses the half-way point is shortened. With steps of 40 and 100 frames,
      // half is 70: the first keeps 40 and leaves 30, the second is cut to 30, and the loop then
      // breaks.
      s.count = static_cast<int>(std::min<int64_t>(s.count, frames));
      frames -= s.count;
    }
    kept.push_back(s);
  }
  half.steps = kept;
  testing::RecordedRun cut = WheelRainRun();
  {
    // Where the car stood half way, so that only the missing end is wrong.
    SessionConfig config = testing::HeadlessConfig();
    GameSession session(config);
    session.Watch(half);
    while (session.Watching()) session.Frame(GameSession::kFrameSeconds);
    CarState car = session.Car();
    // The recording's own result belongs to the full run and would not fit the shortened steps.
    half.result = ReplayResult{car.x, car.y, car.state};
  }
  // The claim keeps the full run's score, yet the missing end is what must be reported.
  RunClaim claim = HonestClaim(cut);
  claim.replay = FormatReplay(half);
  EXPECT_EQ(ReasonCode(VerifyRun(claim, Limits()).reason), reason::kNotEnded);

  VerifyLimits shortRuns = Limits();
  shortRuns.maxRunSeconds = 2;
  Verdict v = VerifyRun(HonestClaim(WheelRainRun()), shortRuns);
  EXPECT_EQ(ReasonCode(v.reason), reason::kTooLong) << v.reason;
  // Zero simulated seconds shows that the run was refused before any of it was played.
  EXPECT_EQ(v.simulatedSeconds, 0);
  // Frames of no length add no time but would take as long to play.
  Replay still = WheelRainRun().replay;
  still.steps.push_back(FramesStep(0, 5'000'000));
  claim.replay = FormatReplay(still);
  // The ordinary limits are back here, so the refusal does not come from the two-second limit
  // above.
  v = VerifyRun(claim, Limits());
  EXPECT_EQ(ReasonCode(v.reason), reason::kTooLong) << v.reason;
}

TEST(RunVerifier, RunsPlayedOnSeveralThreadsAtOnceEndAsRecorded) {
  // Taking the reference first finishes the recording before the threads start.
  const testing::RecordedRun& run = WheelRainRun();
  std::vector<std::thread> threads;
  std::atomic<int> ranked{0};
  for (int i = 0; i < 4; ++i)
    threads.emplace_back([&] {
      if (VerifyRun(HonestClaim(run), Limits()).ranked) ++ranked;
    });
  // The threads use these locals by reference, so they must be joined before the count is read.
  for (std::thread& t : threads) t.join();
  EXPECT_EQ(ranked, 4);
}

}  // namespace
}  // namespace yokus::server
