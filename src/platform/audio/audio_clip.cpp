/*
 * Owns a decoded mixer chunk, frees it on destruction, and presents its bytes as 16-bit frames.
 */
#include "platform/audio/audio_clip.h"

#include <SDL_mixer.h>

namespace yokus {

AudioClip::AudioClip(std::filesystem::path file, Mix_Chunk* chunk, int channels, int sampleRate)
    : file_(std::move(file)), chunk_(chunk), channels_(channels), sampleRate_(sampleRate) {}

AudioClip::~AudioClip() {
  if (chunk_) Mix_FreeChunk(chunk_);
}

PcmView AudioClip::pcm() const {
  if (!chunk_) return {nullptr, 0, channels_};
  // A frame holds one sample per channel: in stereo that is 4 bytes, so a 4000-byte chunk has 1000
  // frames.
  const size_t frameBytes = sizeof(int16_t) * static_cast<size_t>(channels_);
  return {reinterpret_cast<const int16_t*>(chunk_->abuf), chunk_->alen / frameBytes, channels_};
}

float AudioClip::length() const {
  // A clip made without a mixer has rate 0, which must not be divided by.
  return sampleRate_ > 0 ? static_cast<float>(frames()) / static_cast<float>(sampleRate_) : 0.0f;
}

}  // namespace yokus
