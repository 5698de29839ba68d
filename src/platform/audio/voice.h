#pragma once
// One clip playing on one mixer channel. Shared by AudioSource (which owns voices) and
// AudioSystem (which gives them channels); not part of the folder's public face.
//
// The mixer thread reads the controls while it fills a buffer, so every setting that may change
// during playback is atomic; the rest is written before the voice reaches a channel.
#include <atomic>
#include <memory>

#include "platform/audio/audio_clip.h"
#include "platform/audio/resampler.h"

namespace yokus {

// Settings of the whole system.
struct MixSettings {
  std::atomic<float> masterVolume{1};
  std::atomic<bool> paused{false};
};

// Settings of one audio source, read live by its voices.
struct VoiceControls {
  std::atomic<float> pitch{1};
  std::atomic<float> volume{1};
  std::atomic<bool> mute{false};
  std::atomic<bool> loop{false};
};

struct Voice {
  std::shared_ptr<AudioClip> clip;
  const MixSettings* mix = nullptr;
  const VoiceControls* controls = nullptr;
  float volumeScale = 1;
  bool oneShot = false;  // a one-shot never loops, whatever the source says
  int channel = -1;      // -1 while no mixer channel carries it
  PlayHead head;         // touched only by the mixer thread once the voice is on a channel
  std::atomic<bool> finished{false};

  bool looping() const { return !oneShot && controls->loop.load(); }

  // Fills one mixer buffer; called on the mixer thread.
  void Render(int16_t* out, size_t frames) {
    const float pitch = controls->pitch.load();
    PlaybackRate rate;
    rate.loop = looping();
    // Pause holds the head, as a zero pitch does.
    rate.step = mix->paused.load() ? 0.0 : pitch;
    rate.gain = controls->mute.load() ? 0.0f : mix->masterVolume.load() * controls->volume.load() * volumeScale;
    Resample(clip->pcm(), rate, head, out, frames);
    if (head.finished) finished.store(true);
  }
};

}  // namespace yokus
