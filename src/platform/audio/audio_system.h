#pragma once
// The audio device and what every sound shares: the clip cache, master volume, global pause,
// the music player and the mixer channels that audio sources play on.
//
// Two back ends behind one API. With a mixer (a sound device, or SDL's dummy driver when
// there is none) sources really play. Headless there is no mixer at all: nothing touches SDL
// audio, clips only name their files, and a source "plays" in the bookkeeping sense: a
// looping sound plays until stopped, an unlooped one until the next Update().
#include <atomic>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/audio/audio_clip.h"
#include "platform/audio/voice.h"

namespace yokus {

class AudioSource;
class Music;

class AudioSystem {
 public:
  static constexpr int kChannels = 32;
  static constexpr int kSampleRate = 44100;
  static constexpr int kOutputChannels = 2;
  static constexpr std::string_view kNoDeviceNotice = "no sound device: running silently";

  // Headless: no mixer. Otherwise opens the default sound device; when that fails, opens
  // SDL's dummy driver instead and writes kNoDeviceNotice to `notice` (logged when `notice`
  // is null). Only one system at a time may own the mixer; a second one runs headless.
  static std::unique_ptr<AudioSystem> Create(bool headless, std::string* notice = nullptr);
  ~AudioSystem();
  AudioSystem(const AudioSystem&) = delete;
  AudioSystem& operator=(const AudioSystem&) = delete;

  // True when sounds are really mixed (device or dummy driver).
  bool Mixing() const { return mixing_; }

  // WAV (or OGG) file decoded once and cached by path. Null, with one log line per path,
  // when the file is missing or unreadable.
  std::shared_ptr<AudioClip> LoadClip(const std::filesystem::path& file);

  void SetMasterVolume(float volume);  // clamped to [0, 1]; scales every source and the music
  float MasterVolume() const { return settings_.masterVolume.load(); }
  // Global pause: every voice holds where it is and new ones wait; the music pauses too.
  void SetPaused(bool paused);
  bool Paused() const { return settings_.paused.load(); }

  // Once per frame: releases the channels of sounds that have ended.
  void Update();

  Music& music() { return *music_; }

 private:
  friend class AudioSource;
  AudioSystem(bool mixing, bool ownsSubsystem);

  // Puts a voice on a free channel (always succeeds headless); false when all are busy.
  bool StartVoice(Voice& voice);
  // After this returns the mixer never touches the voice again.
  void StopVoice(Voice& voice);
  void Attach(AudioSource* source);
  void Forget(AudioSource* source);

  bool mixing_;
  bool ownsSubsystem_;
  MixSettings settings_;
  std::vector<int16_t> silence_;  // what a voice's channel plays before the voice overwrites it
  Mix_Chunk* carrier_ = nullptr;
  std::map<std::filesystem::path, std::shared_ptr<AudioClip>> clips_;
  std::vector<AudioSource*> sources_;
  std::unique_ptr<Music> music_;
  bool reportedBusy_ = false;
};

}  // namespace yokus
