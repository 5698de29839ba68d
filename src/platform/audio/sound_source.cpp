/*
 * Plays a scene object's sounds through an AudioSource that is created on first need. Pitch,
 * volume and mute live in this object's fields: the setters write them there and pass them on to
 * an existing device, and Device() copies them into a new one. Play and PlayOneShot count the path
 * before asking for a device, so the counts also grow without an audio system.
 */
#include "platform/audio/sound_source.h"

#include "platform/audio/audio_source.h"
#include "platform/audio/audio_system.h"
#include "platform/core/engine.h"
#include "platform/core/resources.h"

namespace yokus {

SoundSource::SoundSource() = default;
// Defined here, where AudioSource is a complete type, because the unique_ptr must be able to
// delete it.
SoundSource::~SoundSource() = default;

AudioSource* SoundSource::Device() {
  if (device_) return device_.get();
  if (!hasOwner()) return nullptr;
  auto* system = engine().service<AudioSystem>();
  if (!system) return nullptr;
  device_ = std::make_unique<AudioSource>(*system);
  device_->SetPitch(pitch_);
  device_->SetVolume(volume_);
  device_->SetMute(mute_);
  return device_.get();
}

void SoundSource::Awake() {
  if (playOnAwake) Play();
}

void SoundSource::OnDisable() { Stop(); }

void SoundSource::Play() {
  if (clip.empty()) return;
  playing_ = true;
  ++plays_[clip];
  if (auto* d = Device()) {
    auto* system = engine().service<AudioSystem>();
    auto file = engine().resources().SoundFile(clip);
    if (file.empty()) return;
    d->SetClip(system->LoadClip(file));
    // loop is a plain field, so a change made during playback reaches the device at the next Play.
    d->SetLoop(loop);
    d->Play();
  }
}

void SoundSource::Stop() {
  playing_ = false;
  if (device_) device_->Stop();
}

bool SoundSource::isPlaying() const { return device_ ? device_->IsPlaying() : playing_; }

void SoundSource::PlayOneShot(const std::string& path, float volumeScale) {
  if (path.empty()) return;
  ++plays_[path];
  if (auto* d = Device()) {
    auto file = engine().resources().SoundFile(path);
    if (file.empty()) return;
    d->PlayOneShot(engine().service<AudioSystem>()->LoadClip(file), volumeScale);
  }
}

void SoundSource::set_pitch(float p) {
  pitch_ = p;
  if (device_) device_->SetPitch(p);
}

void SoundSource::set_volume(float v) {
  volume_ = v;
  if (device_) device_->SetVolume(v);
}

void SoundSource::set_mute(bool m) {
  mute_ = m;
  if (device_) device_->SetMute(m);
}

int SoundSource::PlayCount(const std::string& path) const {
  auto it = plays_.find(path);
  return it == plays_.end() ? 0 : it->second;
}

}  // namespace yokus
