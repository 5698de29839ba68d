#pragma once
// The background music: one looping track at a time, streamed from its file rather than
// decoded whole. The audio system owns the one player (SDL_mixer has a single music stream).
#include <filesystem>

#include "platform/audio/voice.h"

struct _Mix_Music;

namespace yokus {

class Music {
 public:
  Music(bool mixing, const MixSettings& settings);
  ~Music();
  Music(const Music&) = delete;
  Music& operator=(const Music&) = delete;

  // Chooses the track. The track already chosen changes nothing, so a caller may assign it
  // every frame; another one stops the old track. False, with one log line, when the file
  // cannot be loaded (then Play() plays nothing until another track is chosen).
  bool SetTrack(const std::filesystem::path& file);
  const std::filesystem::path& Track() const { return track_; }

  void Play();  // the chosen track from its start, looping
  void Stop();
  bool IsPlaying() const;

  void SetMute(bool mute);  // silent, but the track goes on
  bool Mute() const { return mute_; }
  void SetVolume(float volume);  // clamped to [0, 1]
  float Volume() const { return volume_; }

  // Follows the system's master volume and global pause.
  void ApplySettings();

 private:
  bool mixing_;
  const MixSettings& settings_;
  std::filesystem::path track_;
  bool loaded_ = false;
  _Mix_Music* stream_ = nullptr;
  bool playing_ = false;  // what the headless back end reports
  bool mute_ = false;
  float volume_ = 1;
};

}  // namespace yokus
