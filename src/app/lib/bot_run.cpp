#include "app/lib/bot_run.h"

#include <algorithm>
#include <cstdio>

#include "app/lib/autopilot.h"
#include "app/lib/game_session.h"
#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/store/store.h"
#include "play/store_keys.h"
#include "play/yol_ciz.h"
#include "vehicle/car_controller.h"

namespace yokus {

namespace {

constexpr float kDefaultSeconds = 150;
constexpr float kStuckSeconds = 45;  // longer than any wait for a plank or a count-down
constexpr float kProgress = 2;       // metres that count as getting somewhere

}  // namespace

bool IsScoredWorld(int world) { return world >= 4 && world <= 6; }

std::string FailureCause(Engine& engine) {
  YolCiz* y = FindYolCiz(engine);
  switch (y ? y->failCause : FailCause::Unknown) {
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

BotResult RunBot(GameSession& session, const BotLimits& limits) {
  Engine& e = session.engine();
  BotResult r;
  const int world = e.store()->GetInt(keys::hangidunya, 0);
  r.world = world;
  r.level = e.store()->GetInt(keys::Formed(keys::hangilevel, world), 1);
  Autopilot bot(session);
  // The cargo roads run to 4.6 km, driven at a walking pace over their bumps.
  float seconds = limits.seconds.value_or(kDefaultSeconds);
  if (YolCiz* y = FindYolCiz(e); y && world == 3 && !limits.seconds)
    seconds = std::max(seconds, y->_yoluzunlugu / 3 + 60);
  float startX = 0;
  bool started = false;
  int frames = 0;
  const int limit = limits.frames.value_or(static_cast<int>(seconds / GameSession::kFrameSeconds));
  std::string lastReason;
  // A car that has got nowhere for a long while will get nowhere: the run times out early.
  float farthest = -1e9f;
  int framesSinceProgress = 0;
  const int stuckFrames = static_cast<int>(kStuckSeconds / GameSession::kFrameSeconds);
  for (; frames < limit && framesSinceProgress < stuckFrames; ++frames) {
    CarState car = session.Car();
    if (car.exists && !started) {
      startX = car.x;
      started = true;
    }
    if (car.exists) r.distance = car.x - startX;
    if (car.x > farthest + kProgress || car.x < farthest - kProgress * 20) {
      farthest = car.x;
      framesSinceProgress = 0;
    } else {
      ++framesSinceProgress;
    }
    YolCiz* y = FindYolCiz(e);
    if (y && y->outcome != YolCiz::Outcome::Running) break;
    Pedal pedal = bot.Step();
    if (limits.verbose && (frames % 10 == 0 || bot.lastReason() != lastReason)) {
      lastReason = bot.lastReason();
      CarView c = ReadCar(e);
      static const char* kPedal[] = {"gas", "brake", "both", "none"};
      char at[160];
      std::snprintf(at, sizeof at, "%7.2f s  x %8.2f y %8.2f  speed %6.2f  rot %7.1f  turn %7.1f  %s  %-5s  ",
                    frames * GameSession::kFrameSeconds, c.position.x, c.position.y, c.speed, c.rotation,
                    c.angularVelocity,
                    c.grounded ? "ground" : "air   ", kPedal[static_cast<int>(pedal)]);
      Log(at + lastReason);
    }
    session.RunFrames(1);
  }
  session.HoldPedals(Pedal::None);
  r.seconds = frames * GameSession::kFrameSeconds;
  YolCiz* y = FindYolCiz(e);
  YolCiz::Outcome outcome = y ? y->outcome : YolCiz::Outcome::Running;
  if (outcome == YolCiz::Outcome::Won) {
    r.state = "won";
  } else if (outcome == YolCiz::Outcome::Failed) {
    r.state = "failed";
    r.cause = FailureCause(e);
  } else if (IsScoredWorld(world) || (limits.frames && frames == *limits.frames)) {
    r.state = "running";
  } else {
    r.state = "failed";
    r.cause = "time-out";
  }
  return r;
}

std::string FormatBotResult(const BotResult& r) {
  char buf[160];
  std::string state = r.cause.empty() ? r.state : r.state + " (" + r.cause + ")";
  std::snprintf(buf, sizeof buf, "world %d level %d: %s, %.1f s, %.1f m", r.world, r.level, state.c_str(),
                r.seconds, r.distance);
  return buf;
}

}  // namespace yokus
