/*
 * Plays a level description to its end in a private headless session and turns the result into a
 * verdict. Judge sets up the session and its drive, repeated Advance calls step that drive, and
 * Conclude stores verdict and run, then drops both. A non-null drive_ is what marks judging as
 * under way. AttachLevelJudge hooks Advance to the end of the host's frames.
 */
#include "bot/bot_level_judge.h"

#include <cstdio>

#include "bot/bot_run.h"
#include "play/yol_ciz.h"
#include "session/game_session.h"

namespace yokus {

namespace {

// A level is judged for as long as the longest stored level of its kind takes, with room.
constexpr float kJudgingSeconds = 150;

}  // namespace

BotLevelJudge::BotLevelJudge(GameSession& host, std::filesystem::path assetDir, int framesPerCall)
    : host_(host), assetDir_(std::move(assetDir)), framesPerCall_(framesPerCall) {}

// Defined here because the header only declares BotDrive, and unique_ptr needs the whole type to
// delete it.
BotLevelJudge::~BotLevelJudge() = default;

void BotLevelJudge::Judge(const std::string& description) {
  // The old drive refers to the old session, so it goes before session_ is replaced.
  drive_.reset();
  SessionConfig config;
  config.headless = true;
  config.assetDir = assetDir_;
  session_ = std::make_unique<GameSession>(config);
  session_->OpenOwnLevel({"?", description});
  BotLimits limits;
  // An explicit limit also switches off BotDrive's longer allowances for cargo roads and scored
  // worlds.
  limits.seconds = kJudgingSeconds;
  drive_ = std::make_unique<BotDrive>(*session_, limits);
}

float BotLevelJudge::SecondsDriven() const { return drive_ ? drive_->secondsDriven() : 0; }

bool BotLevelJudge::Advance() {
  if (!drive_) return false;
  for (int i = 0; i < framesPerCall_; ++i)
    if (!drive_->Step()) {
      // Conclude destroys drive_, so the loop must not step again.
      Conclude();
      return false;
    }
  return true;
}

LevelVerdict BotLevelJudge::JudgeNow(const std::string& description) {
  Judge(description);
  while (Advance()) {
  }
  return *verdict_;
}

void BotLevelJudge::Conclude() {
  // Refers into drive_, so everything needed is copied before the resets below.
  const BotResult& r = drive_->result();
  LevelVerdict v;
  v.seconds = r.seconds;
  v.x = session_->Car().x;
  YolCiz* y = FindYolCiz(session_->engine());
  if (r.state == "won") {
    v.kind = LevelVerdict::Kind::Finished;
  } else if (r.state == "failed" && r.cause != "time-out") {
    v.kind = LevelVerdict::Kind::NotFinished;
    v.cause = y ? y->failCause() : FailCause::Unknown;
    v.causeWord = r.cause;
  } else {
    // A car that got nowhere for long will never get further; one still going needed more time.
    v.kind = drive_->stuck() ? LevelVerdict::Kind::NotFinished : LevelVerdict::Kind::Unsure;
  }
  verdict_ = v;
  run_ = session_->LastRun();
  drive_.reset();
  session_.reset();
}

void BotLevelJudge::WatchVerdictRun() {
  if (run_) host_.Watch(*run_);
}

std::string FormatVerdict(const LevelVerdict& v) {
  char line[200];
  switch (v.kind) {
    case LevelVerdict::Kind::Finished: std::snprintf(line, sizeof line, "finished in %.1f s", v.seconds); break;
    case LevelVerdict::Kind::NotFinished: {
      // Conclude leaves causeWord empty for a stuck car.
      std::string why = v.causeWord.empty() ? "the car got no further" : v.causeWord;
      std::snprintf(line, sizeof line, "not finished: %s, at x %.1f after %.1f s", why.c_str(), v.x, v.seconds);
      break;
    }
    case LevelVerdict::Kind::Unsure:
      std::snprintf(line, sizeof line, "unsure: the autopilot did not finish within %.0f s (at x %.1f)", v.seconds,
                    v.x);
      break;
  }
  return line;
}

void AttachLevelJudge(GameSession& session, const std::filesystem::path& assetDir) {
  auto judge = std::make_unique<BotLevelJudge>(session, assetDir);
  // Taken before the move empties `judge`; the service and the hook keep this bare pointer while
  // the session owns the object.
  BotLevelJudge* advanced = judge.get();
  session.engine().set_service<LevelJudge>(advanced);
  session.engine().AddEndOfFrameHook([advanced] { advanced->Advance(); });
  session.AddPart(std::move(judge));
}

}  // namespace yokus
