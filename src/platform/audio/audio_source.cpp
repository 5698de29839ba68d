/*
 * Plays one main clip and a list of one-shots, each as a voice registered with the audio system.
 * All voices read the source's single set of controls, so a change of pitch or volume reaches
 * those already sounding. Voices end by being halted, either on request or when the system reaps
 * finished ones.
 */
#include "platform/audio/audio_source.h"

#include <algorithm>

#include "platform/audio/audio_system.h"

namespace yokus {

AudioSource::AudioSource(AudioSystem& system) : system_(&system) { system.Attach(this); }

AudioSource::~AudioSource() {
  if (!system_) return;
  Detach();
}

// Shared by the destructor and the system's shutdown. The voices are halted while `system_` is
// still set, because Halt needs it to release their channels.
void AudioSource::Detach() {
  Halt(main_);
  for (auto& voice : oneShots_) Halt(voice);
  oneShots_.clear();
  system_->Forget(this);
  system_ = nullptr;
}

void AudioSource::SetClip(std::shared_ptr<AudioClip> clip) {
  if (clip == clip_) return;
  Halt(main_);
  clip_ = std::move(clip);
}

void AudioSource::Play() {
  Halt(main_);
  if (clip_) main_ = Start(clip_, false, 1);
}

void AudioSource::Stop() { Halt(main_); }

bool AudioSource::IsPlaying() const { return main_ && !main_->finished.load(); }

void AudioSource::PlayOneShot(std::shared_ptr<AudioClip> clip, float volumeScale) {
  if (!clip) return;
  // A negative scale becomes 0, while one above 1 is kept. If no channel is free the sound is
  // dropped.
  if (auto voice = Start(std::move(clip), true, std::max(volumeScale, 0.0f))) oneShots_.push_back(std::move(voice));
}

void AudioSource::SetVolume(float volume) { controls_.volume = std::clamp(volume, 0.0f, 1.0f); }

void AudioSource::SetPitch(float pitch) { controls_.pitch = std::clamp(pitch, -kMaxPitch, kMaxPitch); }

std::unique_ptr<Voice> AudioSource::Start(std::shared_ptr<AudioClip> clip, bool oneShot, float volumeScale) {
  if (!system_) return nullptr;
  auto voice = std::make_unique<Voice>();
  // Read before `clip` is moved into the voice.
  const size_t frames = clip->frames();
  voice->clip = std::move(clip);
  // Points into this source, so a voice must be halted before the source goes away.
  voice->controls = &controls_;
  voice->oneShot = oneShot;
  voice->volumeScale = volumeScale;
  // Backward play starts on the last frame: 999 for a clip of 1000.
  if (Pitch() < 0 && frames > 0) voice->head.position = static_cast<double>(frames - 1);
  if (!system_->StartVoice(*voice)) return nullptr;
  return voice;
}

void AudioSource::Halt(std::unique_ptr<Voice>& voice) {
  if (!voice) return;
  // The mixer must let go of the voice before it is freed.
  if (system_) system_->StopVoice(*voice);
  voice.reset();
}

void AudioSource::Reap(bool endUnlooped) {
  auto ended = [endUnlooped](const std::unique_ptr<Voice>& voice) {
    if (endUnlooped && !voice->looping()) voice->finished = true;
    return voice->finished.load();
  };
  if (main_ && ended(main_)) Halt(main_);
  for (auto& voice : oneShots_)
    if (ended(voice)) Halt(voice);
  // Halt leaves null entries behind; they are removed after the loop so that it never walks a
  // changing vector.
  std::erase(oneShots_, nullptr);
}

}  // namespace yokus
