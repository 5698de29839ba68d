#pragma once
// Test support: SDL's "disk" audio driver writes everything the mixer produces to a file, at
// the pace of a real device, so tests can hear what was played.
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "platform/audio/audio_system.h"

namespace yokus::testing_audio {

constexpr int kRate = AudioSystem::kSampleRate;

// A mono 16-bit WAV of a sine tone (or, at 0 Hz, a constant level).
void WriteToneWav(const std::filesystem::path& file, double hz, double seconds, double amplitude = 0.5);
// A file named for this test and process under the temp folder.
std::filesystem::path TempFile(const std::string& name);

// Left channel of an interleaved stereo recording, frames [begin, end).
std::vector<int16_t> LeftChannel(const std::vector<int16_t>& stereo, size_t begin, size_t end);
// From the rising zero crossings, interpolated between samples.
double MeasureFrequency(const std::vector<int16_t>& samples);
int Peak(const std::vector<int16_t>& samples);

// Opens an audio system on the disk driver; the recording is read after Close().
class DiskRecording {
 public:
  DiskRecording();
  ~DiskRecording();
  AudioSystem& system() { return *system_; }
  // Frames the driver has written so far.
  size_t Written() const;
  // Waits until `frames` more have been written; false if the driver stopped writing.
  bool WaitFrames(size_t frames);
  bool WaitSeconds(double seconds) { return WaitFrames(static_cast<size_t>(seconds * kRate)); }
  // Closes the device and reads back everything written, interleaved stereo.
  std::vector<int16_t> Close();

 private:
  std::filesystem::path file_;
  std::unique_ptr<AudioSystem> system_;
};

// A stretch of the recording between two marks (frame counts from Written()), leaving out
// the first buffers after the start mark, which may still hold what was mixed before it.
struct Stretch {
  size_t begin, end;
};
constexpr size_t kLatencyFrames = 4 * 1024;
std::vector<int16_t> Cut(const std::vector<int16_t>& stereo, Stretch marks);

}  // namespace yokus::testing_audio
