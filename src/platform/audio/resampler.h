#pragma once
// Variable-rate playback of a PCM clip: the rule behind an audio source's pitch.
// Pure arithmetic, so it runs the same on the mixer thread and in tests.
#include <cstddef>
#include <cstdint>

namespace yokus {

// Interleaved signed 16-bit frames of one clip.
struct PcmView {
  const int16_t* samples = nullptr;
  size_t frames = 0;
  int channels = 1;
};

// Where a voice is in its clip. `position` is in frames and fractional; it survives from one
// mixer buffer to the next so a pitch change never jumps.
struct PlayHead {
  double position = 0;
  bool finished = false;
};

struct PlaybackRate {
  double step = 1;  // clip frames per output frame; negative plays backwards
  bool loop = false;
  float gain = 1;  // 0 still advances the head (mute keeps time)
};

// Overwrites `frames` output frames (same channel count as the clip) with the clip read at
// `rate.step`, linearly interpolated between neighbouring frames. A looping clip wraps
// seamlessly in both directions; an unlooped one sets `head.finished` when it runs off
// either end and writes silence from there. A step of 0 holds the head and writes silence.
void Resample(const PcmView& clip, const PlaybackRate& rate, PlayHead& head, int16_t* out, size_t frames);

}  // namespace yokus
