#pragma once
// Watching a run again: the game asks, the program that runs the game provides it as an
// engine service (absent in tools that cannot replay).
namespace yokus {

class ReplayTheater {
 public:
  virtual ~ReplayTheater() = default;
  // A run of the level now shown was recorded and can be watched.
  virtual bool CanWatchLastRun() = 0;
  // Plays that run again from its start; it begins after the current frame.
  virtual void WatchLastRun() = 0;
  // A recorded run is being played now.
  virtual bool Watching() const = 0;
};

}  // namespace yokus
