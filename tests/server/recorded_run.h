#pragma once
// A scored run driven by the autopilot in a headless game, as the game would post it: the
// replay text and the run's own end.
#include <string>

#include "bot/bot_run.h"
#include "online/run_end.h"
#include "replay/replay_format.h"
#include "session/game_session.h"
#include "support/session_fixture.h"

namespace yokus::testing {

struct RecordedRun {
  Replay replay;
  std::string text;
  RunEnd end;
};

inline RecordedRun RecordBotRun(int world, uint64_t seed = 1) {
  SessionConfig config = HeadlessConfig();
  config.seed = seed;
  GameSession session(config);
  RunEndWatch watch(session);
  session.OpenLevel(world, 1);
  // The autopilot outlasts any test in the scored worlds: after a while of its driving the
  // car is driven flat out until the run ends (in the arena backwards, off its left end).
  BotLimits limits;
  limits.seconds = 20;
  RunBot(session, limits);
  session.HoldPedals(world == 4 ? Pedal::Brake : Pedal::Gas);
  for (int i = 0; i < 600 && !watch.end(); ++i) session.RunSeconds(0.5f);
  session.HoldPedals(Pedal::None);
  session.RunSeconds(0.5f);
  RecordedRun run;
  run.replay = *session.LastRun();
  run.text = FormatReplay(run.replay);
  run.end = watch.end().value_or(RunEnd{});
  return run;
}

// The run with one input changed: its first press of the gas pedal presses the brake.
inline std::string WithOneInputChanged(Replay replay) {
  for (ReplayStep& s : replay.steps)
    if (s.kind == ReplayStep::Kind::Button && s.name == "GasButton" && s.action == ReplayButtonAction::Press) {
      s.name = "BrakeButton";
      break;
    }
  return FormatReplay(replay);
}

}  // namespace yokus::testing
