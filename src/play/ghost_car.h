#pragma once
// The ghost car on "_Hayalet": it records the live run's car every frame, keeps the run that
// beats the player's best of the level, and drives the best one kept beside the live car,
// translucent, with the gap to it on the HUD. A run from an online board, kept under the
// level's race name, is raced once in its place. It only reads the live car, so the run plays
// the same with or without it.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/component.h"
#include "platform/store/text_shelf.h"
#include "play/ghost_track.h"

namespace yokus {

class CarInput;
class SceneObject;

// Where the ghosts are kept: the "ghosts" folder of the data folder (an engine service).
class GhostShelf : public TextShelf {
 public:
  using TextShelf::TextShelf;
};

class GhostCar : public Component {
 public:
  SceneObject* gapLabel = nullptr;  // the HUD line; hidden while there is no ghost to race

  // The best run kept for the level (empty frames when there is none) and the run now
  // recorded, for tests and tools.
  const GhostTrack& best() const { return best_; }
  // What is raced: the run from a board when one was kept for this start, else the best.
  const GhostTrack& raced() const { return race_.frames.empty() ? best_ : race_; }
  const GhostTrack& live() const { return live_; }
  // The frame of the best run shown now, -1 when none is.
  int shownFrame() const { return shown_; }
  // Bytes the heap holds for the tracks: the best, the one raced and the live one, which grows
  // each frame.
  size_t TrackBytes() const {
    return (best_.frames.capacity() + race_.frames.capacity() + live_.frames.capacity()) * sizeof(GhostFrame) +
           reach_.capacity() * sizeof(float);
  }

  // The shelf name of a level's ghost: "ghost-w0-l7"; for a level the player made, one named
  // after its road ("ghost-my-" and a fingerprint of the description), so an edited level
  // is raced afresh.
  static std::string ShelfName(int world, int level);
  static std::string ShelfNameOfRoad(std::string_view description);
  // The shelf name of a run from a board to race at the level's next start: "race-w5-l1".
  // It is taken off the shelf as that start reads it, and the player's best stays as it is.
  static std::string RaceShelfName(int world, int level);

 protected:
  void Start() override;
  void LateUpdate() override;

 private:
  std::optional<GhostTrack> Load(GhostShelf& shelf, const std::string& name);
  void BuildLook(SceneObject& body);
  void Record(SceneObject& body);
  void ShowBest();
  void KeepIfBest();

  int world_ = 0, level_ = 0;
  std::string shelfName_;
  bool visible_ = true;  // the setting
  CarInput* pedals_ = nullptr;
  bool running_ = false, decided_ = false;
  float time_ = 0;
  GhostTrack best_, race_, live_;
  std::vector<float> reach_;
  int shown_ = -1;
  SceneObject* look_[3] = {};  // body, rear wheel, front wheel
};

}  // namespace yokus
