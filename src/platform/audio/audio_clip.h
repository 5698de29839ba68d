#pragma once
// A loaded sound: the whole clip decoded into the mixer's sample format.
#include <cstddef>
#include <filesystem>

#include "platform/audio/resampler.h"

struct Mix_Chunk;

namespace yokus {

class AudioClip {
 public:
  // Takes ownership of `chunk` (null without a mixer: the clip then only names its file).
  AudioClip(std::filesystem::path file, Mix_Chunk* chunk, int channels, int sampleRate);
  ~AudioClip();
  AudioClip(const AudioClip&) = delete;
  AudioClip& operator=(const AudioClip&) = delete;

  const std::filesystem::path& file() const { return file_; }
  PcmView pcm() const;
  size_t frames() const { return pcm().frames; }
  // Seconds at pitch 1; 0 when nothing was decoded (no mixer).
  float length() const;

 private:
  std::filesystem::path file_;
  Mix_Chunk* chunk_;
  int channels_;
  int sampleRate_;
};

}  // namespace yokus
