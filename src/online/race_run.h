#pragma once
// "Race this run": a run downloaded from an online board becomes the ghost of the board's
// level. Its replay is played headless in a game session of its own, where the ghost car
// records the car as it records every run; the track is then kept under the level's race
// name and the level started, so that start races it once.
#include <filesystem>
#include <string>
#include <string_view>

#include "play/ghost_track.h"

namespace yokus {

class GameSession;

struct RaceTrack {
  GhostTrack track;
  std::string error;  // why the run cannot be raced: damaged, or of another level
};

// The car of the run in `replayText`, frame by frame; it must be a run of `world`'s level 1.
// Blocks while the run plays, so it is called off the main thread.
RaceTrack GhostOfRun(std::string_view replayText, int world, const std::filesystem::path& assetDir);

// Keeps the track as world's race ghost and starts the level; a track that failed is dropped
// with one line and the level starts all the same.
void StartRace(GameSession& session, int world, const RaceTrack& race);

}  // namespace yokus
