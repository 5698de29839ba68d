/*
 * Drives the mixer's single music stream, or only keeps a playing flag when there is no mixer.
 * Choosing a track stops and frees the old one, and playing starts it from the top. Volume, mute,
 * master volume and pause all pass through ApplySettings.
 */
#include "platform/audio/music.h"

#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>

#include "platform/core/log.h"

namespace yokus {

Music::Music(bool mixing, const MixSettings& settings) : mixing_(mixing), settings_(settings) {}

Music::~Music() {
  if (stream_) Mix_FreeMusic(stream_);
}

bool Music::SetTrack(const std::filesystem::path& file) {
  // Also returns the remembered failure, so a bad file assigned every frame is neither reloaded
  // nor logged again.
  if (file == track_) return loaded_;
  // Must come before `stream_` is cleared, since Stop halts the mixer only while a stream is set.
  Stop();
  if (stream_) Mix_FreeMusic(stream_);
  stream_ = nullptr;
  track_ = file;
  if (mixing_) {
    stream_ = Mix_LoadMUS(file.string().c_str());
    loaded_ = stream_ != nullptr;
    if (!loaded_) Log("audio: cannot load music " + file.string() + ": " + Mix_GetError());
  } else {
    std::error_code error;
    loaded_ = std::filesystem::is_regular_file(file, error);
    if (!loaded_) Log("audio: music not found: " + file.string());
  }
  return loaded_;
}

void Music::Play() {
  if (!loaded_) return;
  playing_ = true;
  if (!stream_) return;
  Mix_PlayMusic(stream_, -1);
  // Applied after starting, because pause takes effect only on playing music; a track started
  // during a global pause is thus held at once.
  ApplySettings();
}

void Music::Stop() {
  playing_ = false;
  if (stream_) Mix_HaltMusic();
}

bool Music::IsPlaying() const { return stream_ ? Mix_PlayingMusic() != 0 : playing_; }

void Music::SetMute(bool mute) {
  mute_ = mute;
  ApplySettings();
}

void Music::SetVolume(float volume) {
  volume_ = std::clamp(volume, 0.0f, 1.0f);
  ApplySettings();
}

void Music::ApplySettings() {
  if (!mixing_) return;
  const float gain = mute_ ? 0.0f : volume_ * settings_.masterVolume.load();
  // Volume 0.5 under master volume 0.5 gives gain 0.25, which is 32 of the mixer's 128 steps.
  Mix_VolumeMusic(static_cast<int>(std::lround(gain * MIX_MAX_VOLUME)));
  if (!stream_ || !Mix_PlayingMusic()) return;
  if (settings_.paused.load()) Mix_PauseMusic();
  else Mix_ResumeMusic();
}

}  // namespace yokus
