#pragma once
// A sound emitter as a component uses it: one clip of its own on one channel, plus any
// number of overlapping one-shots.
//
// Pitch is real resampling: 2 plays an octave up and twice as fast, 0 holds the sound silent
// where it is, and a negative pitch plays the clip backwards at |pitch| (a reversing car's
// engine runs its loop in reverse). Pitch, volume and mute act at once, also on one-shots
// that are still sounding.
//
// Main thread only. A source may outlive its system; it is silent and inert from then on.
#include <memory>
#include <vector>

#include "platform/audio/audio_clip.h"
#include "platform/audio/voice.h"

namespace yokus {

class AudioSystem;

class AudioSource {
 public:
  static constexpr float kMaxPitch = 3;

  explicit AudioSource(AudioSystem& system);
  ~AudioSource();  // stops everything it plays; no mixer callback reaches it afterwards
  AudioSource(const AudioSource&) = delete;
  AudioSource& operator=(const AudioSource&) = delete;

  // A different clip stops the one playing; the same clip changes nothing.
  void SetClip(std::shared_ptr<AudioClip> clip);
  const std::shared_ptr<AudioClip>& Clip() const { return clip_; }

  // Starts the clip from its beginning (from its end at a negative pitch), restarting it
  // when it already plays. Nothing happens without a clip.
  void Play();
  void Stop();  // the source's own clip; one-shots play on
  // The source's own clip only; one-shots do not count.
  bool IsPlaying() const;

  // Plays `clip` once over whatever else sounds, at the source's volume times `volumeScale`.
  void PlayOneShot(std::shared_ptr<AudioClip> clip, float volumeScale = 1);

  void SetLoop(bool loop) { controls_.loop = loop; }
  bool Loop() const { return controls_.loop.load(); }
  void SetVolume(float volume);  // clamped to [0, 1]
  float Volume() const { return controls_.volume.load(); }
  void SetMute(bool mute) { controls_.mute = mute; }  // silent, but time goes on
  bool Mute() const { return controls_.mute.load(); }
  void SetPitch(float pitch);  // clamped to [-kMaxPitch, kMaxPitch]
  float Pitch() const { return controls_.pitch.load(); }

 private:
  friend class AudioSystem;
  std::unique_ptr<Voice> Start(std::shared_ptr<AudioClip> clip, bool oneShot, float volumeScale);
  void Halt(std::unique_ptr<Voice>& voice);
  // Frees the channels of voices that have ended; `endUnlooped` ends unlooped voices too
  // (the headless back end has no clock, so they last one frame).
  void Reap(bool endUnlooped);
  void Detach();  // the system is going away

  AudioSystem* system_;
  std::shared_ptr<AudioClip> clip_;
  VoiceControls controls_;
  std::unique_ptr<Voice> main_;
  std::vector<std::unique_ptr<Voice>> oneShots_;
};

}  // namespace yokus
