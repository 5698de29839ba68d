#include "bot/bot_run.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "bot/autopilot.h"
#include "game/store_keys.h"
#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/store/store.h"
#include "play/yol_ciz.h"
#include "session/game_session.h"
#include "vehicle/car_controller.h"

namespace yokus {

namespace {

constexpr float kDefaultSeconds = 150;
constexpr float kStuckSeconds = 45;  // longer than any wait for a plank or a count-down
constexpr float kProgress = 2;       // metres that count as getting somewhere

}  // namespace

float ScoredWorldGoalSeconds(int world) {
  // The arena: five times a car left standing there (221 s, the median of seeds 1 to 5);
  // wheel rain: three minutes, past the drop table's first fast stretch; the platforms: half
  // an hour, past tier 1 000.
  switch (world) {
    case 4: return 5 * 221.0f;
    case 5: return 3 * 60;
    case 6: return 30 * 60;
    default: return 0;
  }
}

std::string FailureCause(Engine& engine) {
  YolCiz* y = FindYolCiz(engine);
  switch (y ? y->failCause() : FailCause::Unknown) {
    case FailCause::HeadHit: return "head";
    case FailCause::LivesOut: return "lives";
    case FailCause::WheelOff: return "lost wheel";
    case FailCause::Stuck: return "ground watchdog, stuck";
    case FailCause::Fell: return "ground watchdog, fell";
    case FailCause::GoodsLost: return "cargo lost";
    case FailCause::NeverLoaded: return "cargo not loaded";
    case FailCause::Unknown: break;
  }
  return "unknown";
}

BotDrive::BotDrive(GameSession& session, const BotLimits& limits)
    : session_(session),
      verbose_(limits.verbose),
      frameLimit_(limits.frames),
      afterFrame_(limits.afterFrame),
      bot_(std::make_unique<Autopilot>(session)) {
  Engine& e = session.engine();
  const int world = e.store()->GetInt(keys::hangidunya, 0);
  result_.world = world;
  result_.level = e.store()->GetInt(keys::Formed(keys::hangilevel, world), 1);
  // The cargo roads run to 4.6 km, driven at a walking pace over their bumps.
  float seconds = limits.seconds.value_or(IsScoredWorld(world) ? ScoredWorldGoalSeconds(world) : kDefaultSeconds);
  if (YolCiz* y = FindYolCiz(e); y && world == 3 && !limits.seconds)
    seconds = std::max(seconds, y->roadLength() / 3 + 60);
  limit_ = limits.frames.value_or(static_cast<int>(std::lround(seconds / GameSession::kFrameSeconds)));
}

BotDrive::~BotDrive() = default;

float BotDrive::secondsDriven() const { return frames_ * GameSession::kFrameSeconds; }

bool BotDrive::Step() {
  if (over_) return false;
  Engine& e = session_.engine();
  // A car that has got nowhere for a long while will get nowhere: the run times out early.
  const int stuckFrames = static_cast<int>(kStuckSeconds / GameSession::kFrameSeconds);
  stuck_ = result_.world != 4 && framesSinceProgress_ >= stuckFrames;
  if (frames_ >= limit_ || stuck_) {
    Finish();
    return false;
  }
  CarState car = session_.Car();
  if (car.exists && !started_) {
    startX_ = car.x;
    started_ = true;
  }
  if (car.exists) result_.distance = car.x - startX_;
  if (car.x > farthest_ + kProgress || car.x < farthest_ - kProgress * 20) {
    farthest_ = car.x;
    framesSinceProgress_ = 0;
  } else {
    ++framesSinceProgress_;
  }
  YolCiz* y = FindYolCiz(e);
  if (y && y->outcome() != YolCiz::Outcome::Running) {
    Finish();
    return false;
  }
  Pedal pedal = bot_->Step();
  if (verbose_ && (frames_ % 10 == 0 || bot_->lastReason() != lastReason_)) {
    lastReason_ = bot_->lastReason();
    CarView c = ReadCar(e);
    static const char* kPedal[] = {"gas", "brake", "both", "none"};
    char at[160];
    std::snprintf(at, sizeof at, "%7.2f s  x %8.2f y %8.2f  speed %6.2f  rot %7.1f  turn %7.1f  %s  %-5s  ",
                  frames_ * GameSession::kFrameSeconds, c.position.x, c.position.y, c.speed, c.rotation,
                  c.angularVelocity, c.grounded ? "ground" : "air   ", kPedal[static_cast<int>(pedal)]);
    Log(at + lastReason_);
  }
  session_.RunFrames(1);
  ++frames_;
  if (afterFrame_) afterFrame_(frames_);
  return true;
}

void BotDrive::Finish() {
  over_ = true;
  session_.HoldPedals(Pedal::None);
  result_.seconds = frames_ * GameSession::kFrameSeconds;
  Engine& e = session_.engine();
  YolCiz* y = FindYolCiz(e);
  YolCiz::Outcome outcome = y ? y->outcome() : YolCiz::Outcome::Running;
  if (y && result_.world == 4) result_.score = y->score();
  // The arena has no finish: its level ends (as won) when a wheel takes the last life.
  const bool arenaOver = outcome == YolCiz::Outcome::Won && result_.world == 4;
  if (outcome == YolCiz::Outcome::Won && !arenaOver) {
    result_.state = "won";
  } else if (outcome == YolCiz::Outcome::Failed || arenaOver) {
    result_.state = "failed";
    result_.cause = FailureCause(e);
  } else if (IsScoredWorld(result_.world) || (frameLimit_ && frames_ == *frameLimit_)) {
    result_.state = "running";
    if (stuck_) result_.cause = "stuck";
  } else {
    result_.state = "failed";
    result_.cause = "time-out";
  }
}

BotResult RunBot(GameSession& session, const BotLimits& limits) {
  BotDrive drive(session, limits);
  while (drive.Step()) {
  }
  return drive.result();
}

std::string FormatBotResult(const BotResult& r) {
  char buf[160];
  std::string state = r.cause.empty() ? r.state : r.state + " (" + r.cause + ")";
  std::snprintf(buf, sizeof buf, "world %d level %d: %s, %.1f s, %.1f m", r.world, r.level, state.c_str(), r.seconds,
                r.distance);
  if (r.world == 4) return buf + (", score " + std::to_string(r.score));
  return buf;
}

}  // namespace yokus
