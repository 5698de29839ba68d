#pragma once
// Plays a recorded run's inputs back into the game, frame by frame.
#include <string>
#include <vector>

#include "replay/replay_format.h"

namespace yokus {

class Engine;
class Input;

class ReplayPlayer {
 public:
  ReplayPlayer(Engine& engine, Input& input, Replay replay);
  ~ReplayPlayer();  // the keys go back to the player
  ReplayPlayer(const ReplayPlayer&) = delete;
  ReplayPlayer& operator=(const ReplayPlayer&) = delete;

  const Replay& replay() const { return replay_; }
  bool finished() const { return finished_; }
  // Why the run could not be played on (a button the recording names is not in the scene).
  const std::string& error() const { return error_; }
  int64_t frame() const { return frame_; }

  // Before a frame: delivers what was pressed between frames, holds the keys as recorded and
  // returns the frame's length. Call only while not finished().
  float PrepareFrame();
  // In the frame's input step.
  void DeliverInFrameEvents();
  void FrameDone();

 private:
  void Deliver(const ReplayStep& step);
  void Advance();  // runs the steps up to the next frame

  Engine& engine_;
  Input& input_;
  Replay replay_;
  size_t next_ = 0;     // the next step to read
  int framesLeft_ = 0;  // of the frames step being played
  float frameSeconds_ = 0;
  std::vector<const ReplayStep*> inFrame_;
  int64_t frame_ = 0;
  bool finished_ = false;
  std::string error_;
};

}  // namespace yokus
