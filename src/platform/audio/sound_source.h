#pragma once
// The audio source of a scene object: one clip of its own plus one-shots, with pitch,
// volume and mute. Sounds are named by resource path ("Muzik/levelbitti"). Without a sound
// system (headless) it keeps the same state and counts what would have played.
#include <map>
#include <memory>
#include <string>

#include "platform/core/component.h"

namespace yokus {

class AudioSource;

class SoundSource : public Component {
 public:
  SoundSource();
  ~SoundSource() override;

  std::string clip;  // resource path of the source's own clip
  bool loop = false;
  bool playOnAwake = false;

  void Play();
  void Stop();
  bool isPlaying() const;
  void PlayOneShot(const std::string& path, float volumeScale = 1);
  float pitch() const { return pitch_; }
  void set_pitch(float p);
  float volume() const { return volume_; }
  void set_volume(float v);
  bool mute() const { return mute_; }
  void set_mute(bool m);

  // What was started since the component was created, by resource path.
  int PlayCount(const std::string& path) const;

 protected:
  void Awake() override;
  void OnDisable() override;

 private:
  AudioSource* Device();
  std::unique_ptr<AudioSource> device_;
  bool playing_ = false;
  float pitch_ = 1, volume_ = 1;
  bool mute_ = false;
  std::map<std::string, int> plays_;
};

}  // namespace yokus
