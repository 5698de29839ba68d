/*
 * Fills an output buffer from a clip at any speed, forward or backward, by blending neighbouring
 * frames. The play head carries its fractional position and finished flag from one call to the
 * next, so successive buffers join up.
 */
#include "platform/audio/resampler.h"

#include <algorithm>
#include <cmath>

namespace yokus {
namespace {

// Clamps after rounding, so a loud gain saturates instead of wrapping round.
int16_t ToSample(double v) { return static_cast<int16_t>(std::clamp(std::lround(v), -32768L, 32767L)); }

// Brings a head that left [0, frames) back in by whole clip lengths.
double Wrap(double position, double frames) {
  // fmod keeps the sign: -0.5 in a clip of 100 frames becomes 99.5. The last test catches a tiny
  // negative that rounds up to exactly `frames`.
  double p = std::fmod(position, frames);
  if (p < 0) p += frames;
  return p >= frames ? 0 : p;
}

}  // namespace

void Resample(const PcmView& clip, const PlaybackRate& rate, PlayHead& head, int16_t* out, size_t frames) {
  const int channels = clip.channels;
  const double clipFrames = static_cast<double>(clip.frames);
  size_t written = 0;
  // Also keeps Wrap from ever dividing by a length of 0.
  if (clip.frames == 0 || !clip.samples) head.finished = true;
  // At step 0 the head stays put and the whole buffer becomes silence.
  if (rate.step != 0) {
    for (; written < frames && !head.finished; ++written) {
      const size_t i = static_cast<size_t>(head.position);
      // Weight of the next frame: at position 2.25, samples 100 and 200 blend to 125 before gain.
      const double frac = head.position - static_cast<double>(i);
      size_t next = i + 1;
      // At the last frame a loop blends into frame 0; otherwise the frame blends with itself.
      if (next >= clip.frames) next = rate.loop ? 0 : i;
      const int16_t* a = clip.samples + i * channels;
      const int16_t* b = clip.samples + next * channels;
      for (int c = 0; c < channels; ++c)
        out[written * channels + c] = ToSample(rate.gain * (a[c] + (b[c] - a[c]) * frac));

      head.position += rate.step;
      if (head.position >= 0 && head.position < clipFrames) continue;
      if (rate.loop) head.position = Wrap(head.position, clipFrames);
      else head.finished = true;
    }
  }
  // Silences whatever a clip that ended early left unwritten.
  std::fill(out + written * channels, out + frames * channels, int16_t{0});
}

}  // namespace yokus
