/*
 * Turns a replay's text into a ghost track and starts a race against it. The replay is played to
 * its end in a private headless session, and the track its ghost car recorded is checked and
 * copied out. Starting the race then writes that track to the shelf of the player's own session
 * and opens level 1 of the world. Failures travel as text in the track's `error`.
 */
#include "online/race_run.h"

#include "game/object_names.h"
#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/core/scene_object.h"
#include "play/ghost_car.h"
#include "replay/replay_format.h"
#include "session/game_session.h"

namespace yokus {

RaceTrack GhostOfRun(std::string_view replayText, int world, const std::filesystem::path& assetDir) {
  ReplayParse parsed = ParseReplay(replayText);
  if (!parsed.error.empty()) return {{}, "the run is not a replay: " + parsed.error};
  SessionConfig config;
  config.headless = true;
  config.assetDir = assetDir;
  GameSession session(config);
  // Counted before the replay is moved into the session on the next line.
  const int64_t frames = ReplayFrameCount(parsed.replay);
  session.Watch(std::move(parsed.replay));
  // The count bounds the loop if watching never ends by itself; a replay of 100 frames gets at
  // most 101 calls.
  for (int64_t i = 0; i <= frames && session.Watching(); ++i) session.Frame(GameSession::kFrameSeconds);
  // The scene stays as the run left it; the ghost car kept at most kGhostMaxFrames of it.
  SceneObject* holder = session.engine().Find(kHayalet);
  const GhostCar* ghost = holder ? holder->GetComponent<GhostCar>() : nullptr;
  // Checked before the ghost, so a playback failure is reported as such and not as a missing car.
  if (!session.watchError().empty()) return {{}, "the run cannot be played: " + session.watchError()};
  if (!ghost || ghost->live().frames.empty()) return {{}, "the run has no car to follow"};
  const GhostTrack& track = ghost->live();
  if (track.world != world || track.level != 1)
    return {{},
            "the run is of world " + std::to_string(track.world) + " level " + std::to_string(track.level) +
                "; the board is world " + std::to_string(world) + "'s"};
  // `track` refers into the local session, so it is copied out before that session is destroyed.
  return {track, ""};
}

void StartRace(GameSession& session, int world, const RaceTrack& race) {
  GhostShelf* shelf = session.engine().service<GhostShelf>();
  std::string error = race.error;
  // Written before OpenLevel so the track is in place when the level starts. Without a shelf the
  // level opens with nothing stored.
  if (error.empty() && shelf) shelf->Write(GhostCar::RaceShelfName(world, 1), FormatGhostTrack(race.track), &error);
  if (!error.empty()) Log("race ghost dropped: " + error);
  session.OpenLevel(world, 1);
}

}  // namespace yokus
