#pragma once
// The music manager on "_SesYoneticisi": plays the track of the current scene on that
// object's sound source, keeps the car's engine sound going, and sets the audio switches on
// the first run. One instance lives across scene loads; each scene holds a copy, and every
// copy after the first switches itself off on creation (AddMusicManager then removes it).
#include <string_view>

#include "platform/core/component.h"

namespace yokus {

// The background track of a scene: the two race tracks in "Level0", the intro elsewhere.
std::string_view MusicTrackFor(std::string_view scene, int world);

class SoundSource;

class SesYoneticisi : public Component {
 public:
  // False for a later copy that gave way to the instance already living.
  bool isInstance() const { return instance_; }
  // The music source on "_SesYoneticisi"; null when the object has none.
  SoundSource* Music() const;

 protected:
  void Awake() override;
  void LateUpdate() override;

 private:
  bool instance_ = false;
};

// The music manager's sound source of the scene, or null.
SoundSource* FindMusicSource(Engine& engine);

}  // namespace yokus
