/*
 * Makes test tones, records what the mixer plays and measures the result. A DiskRecording points
 * SDL at a temporary file, the test takes frame counts from Written() as marks while sound plays,
 * and Close() ends the recording and returns its samples. Cut then picks the left channel between
 * two marks for MeasureFrequency or Peak. Marks and waits belong before Close(), since waiting
 * needs the live system.
 */
#include "disk_audio.h"

#include <SDL.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <thread>

namespace yokus::testing_audio {
namespace {

// Writes the bytes in the host's order, which matches WAV's little-endian fields only on a
// little-endian machine.
void Put32(std::ofstream& out, uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); }
void Put16(std::ofstream& out, uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); }

}  // namespace

void WriteToneWav(const std::filesystem::path& file, double hz, double seconds, double amplitude) {
  const uint32_t frames = static_cast<uint32_t>(std::lround(seconds * kRate));
  std::ofstream out(file, std::ios::binary);
  out.write("RIFF", 4);
  // The RIFF size leaves out its own first 8 bytes: 100 frames give 200 data bytes, a size of 236
  // and a file of 244.
  Put32(out, 36 + frames * 2);
  out.write("WAVEfmt ", 8);
  Put32(out, 16);
  Put16(out, 1);  // PCM
  Put16(out, 1);  // mono
  Put32(out, kRate);
  Put32(out, kRate * 2);
  Put16(out, 2);
  Put16(out, 16);
  out.write("data", 4);
  Put32(out, frames * 2);
  for (uint32_t i = 0; i < frames; ++i) {
    const double level = hz > 0 ? std::sin(2 * M_PI * hz * i / kRate) : 1.0;
    // Amplitude must stay within 0 to 1 for the result to fit 16 bits; the default 0.5 peaks near
    // 16384.
    Put16(out, static_cast<uint16_t>(static_cast<int16_t>(std::lround(amplitude * 32767 * level))));
  }
}

// Needs a running test, since gtest has no current test info outside one. Parameterised names
// contain slashes, which would otherwise read as folders.
std::filesystem::path TempFile(const std::string& name) {
  const auto* test = testing::UnitTest::GetInstance()->current_test_info();
  std::string stem = std::string(test->test_suite_name()) + "_" + test->name();
  for (char& c : stem)
    if (c == '/') c = '_';
  return std::filesystem::temp_directory_path() / ("yokus_" + std::to_string(getpid()) + "_" + stem + "_" + name);
}

std::vector<int16_t> LeftChannel(const std::vector<int16_t>& stereo, size_t begin, size_t end) {
  std::vector<int16_t> left;
  // Marks may lie past the recording; a begin at or beyond the clamped end gives an empty result.
  end = std::min(end, stereo.size() / 2);
  for (size_t i = begin; i < end; ++i) left.push_back(stereo[2 * i]);
  return left;
}

double MeasureFrequency(const std::vector<int16_t>& s) {
  double first = -1, last = -1;
  int crossings = 0;
  for (size_t i = 1; i < s.size(); ++i) {
    if (s[i - 1] < 0 && s[i] >= 0) {
      // Going from -100 at sample 9 to 300 at sample 10 crosses zero at 9 + 100 / 400 = 9.25. The
      // divisor is positive because the signal rises here.
      const double t = static_cast<double>(i - 1) + -s[i - 1] / double(s[i] - s[i - 1]);
      if (first < 0) first = t;
      last = t;
      ++crossings;
    }
  }
  if (crossings < 2) return 0;
  // N crossings enclose N - 1 periods: five crossings spread over 400 frames give kRate / 100.
  return (crossings - 1) * kRate / (last - first);
}

int Peak(const std::vector<int16_t>& samples) {
  int peak = 0;
  // Widened to int first, so that -32768 has a positive counterpart.
  for (int16_t v : samples) peak = std::max(peak, std::abs(static_cast<int>(v)));
  return peak;
}

DiskRecording::DiskRecording() : file_(TempFile("out.raw")) {
  setenv("SDL_AUDIODRIVER", "disk", 1);
  setenv("SDL_DISKAUDIOFILE", file_.c_str(), 1);
  std::string notice;
  system_ = AudioSystem::Create(false, &notice);
  EXPECT_TRUE(system_->Mixing());
  EXPECT_EQ(notice, "") << "the disk driver should open like a device";
}

DiskRecording::~DiskRecording() {
  // The device is closed before its file is removed. The error code overload keeps a failed
  // removal from throwing out of the destructor.
  system_.reset();
  std::error_code ignored;
  std::filesystem::remove(file_, ignored);
}

size_t DiskRecording::Written() const {
  std::error_code error;
  const auto bytes = std::filesystem::file_size(file_, error);
  // A stereo frame is 4 bytes, so 4096 bytes count as 1024 frames.
  return error ? 0 : bytes / (2 * sizeof(int16_t));
}

bool DiskRecording::WaitFrames(size_t frames) {
  const size_t target = Written() + frames;
  // A guard against a driver that stopped, generous enough never to be a timing assertion.
  for (int i = 0; i < 4000; ++i) {
    if (Written() >= target) return true;
    system_->Update();
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  return false;
}

std::vector<int16_t> DiskRecording::Close() {
  // Closing first ends the writing, so the file is complete when read. An odd trailing byte is
  // dropped below: 7 bytes make 3 samples.
  system_.reset();
  std::ifstream in(file_, std::ios::binary);
  std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  std::vector<int16_t> samples(bytes.size() / sizeof(int16_t));
  std::memcpy(samples.data(), bytes.data(), samples.size() * sizeof(int16_t));
  return samples;
}

std::vector<int16_t> Cut(const std::vector<int16_t>& stereo, Stretch marks) {
  // Marks 10000 and 20000 give frames 14096 to 19999. A stretch of 4096 frames or fewer comes out
  // empty.
  return LeftChannel(stereo, marks.begin + kLatencyFrames, marks.end);
}

}  // namespace yokus::testing_audio
