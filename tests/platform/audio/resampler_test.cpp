/*
 * Checks the resampler on clips small enough to work out by hand. Render wraps one Resample call
 * and returns the buffer, while the play head passed by reference carries the position and
 * finished flag from call to call. A table covers speed, direction, looping and gain on one ramp;
 * separate tests cover split buffers, stereo, clipping and an empty clip.
 */
#include "platform/audio/resampler.h"

#include <gtest/gtest.h>

#include <vector>

namespace yokus {
namespace {

std::vector<int16_t> Render(const std::vector<int16_t>& clip, int channels, PlaybackRate rate, PlayHead& head,
                            size_t frames) {
  std::vector<int16_t> out(frames * channels, 1234);  // stale data must be overwritten
  // The clip size counts samples, so it is divided by the channels to give frames; frames counts
  // output frames in the same way.
  Resample({clip.data(), clip.size() / channels, channels}, rate, head, out.data(), frames);
  return out;
}

// The rate lists step, loop and gain in that order. The length of expected also decides how many
// frames are rendered.
struct Case {
  const char* name;
  double start;
  PlaybackRate rate;
  std::vector<int16_t> expected;
  bool finished;
};

class ResampleCase : public testing::TestWithParam<Case> {};

TEST_P(ResampleCase, ReadsTheClipAtTheRate) {
  const Case& c = GetParam();
  const std::vector<int16_t> ramp = {0, 100, 200, 300};
  PlayHead head{c.start, false};
  EXPECT_EQ(Render(ramp, 1, c.rate, head, c.expected.size()), c.expected);
  EXPECT_EQ(head.finished, c.finished);
}

INSTANTIATE_TEST_SUITE_P(Rates, ResampleCase,
                         testing::Values(
                             // Half speed interpolates between frames; the last frame is held, then silence.
                             Case{"HalfSpeed", 0, {0.5, false, 1}, {0, 50, 100, 150, 200, 250, 300, 300, 0, 0}, true},
                             // Looping interpolates across the seam from the last frame back to the first.
                             Case{"HalfSpeedLoop", 2, {0.5, true, 1}, {200, 250, 300, 150, 0, 50}, false},
                             Case{"DoubleSpeedLoop", 0, {2, true, 1}, {0, 200, 0, 200}, false},
                             Case{"NotAMultipleOfTheLength", 1, {1.5, true, 1}, {100, 250, 0, 150, 300}, false},
                             Case{"Backwards", 3, {-1, false, 1}, {300, 200, 100, 0, 0}, true},
                             Case{"BackwardsLoop", 1, {-1, true, 1}, {100, 0, 300, 200, 100}, false},
                             Case{"BackwardsFractionalLoop", 0.5, {-0.5, true, 1}, {50, 0, 150, 300, 250}, false},
                             Case{"HalfGain", 0, {1, true, 0.5f}, {0, 50, 100, 150, 0}, false},
                             Case{"ZeroStepIsSilentAndHolds", 2, {0, true, 1}, {0, 0, 0}, false}),
                         [](const testing::TestParamInfo<Case>& i) { return std::string(i.param.name); });

TEST(Resample, KeepsItsPlaceAcrossBuffers) {
  std::vector<int16_t> clip(37);
  for (size_t i = 0; i < clip.size(); ++i) clip[i] = static_cast<int16_t>(i * 90 - 1500);
  const PlaybackRate rate{1.37, true, 1};
  PlayHead whole, split;
  const auto once = Render(clip, 1, rate, whole, 100);
  auto parts = Render(clip, 1, rate, split, 33);
  const auto rest = Render(clip, 1, rate, split, 67);
  parts.insert(parts.end(), rest.begin(), rest.end());
  EXPECT_EQ(parts, once);
  EXPECT_DOUBLE_EQ(split.position, whole.position);
}

TEST(Resample, KeepsChannelsApart) {
  const std::vector<int16_t> stereo = {10, -10, 30, -30};
  PlayHead head;
  // The middle frame lies halfway between (10, -10) and (30, -30). Mixing neighbouring samples
  // instead of frames would pull left and right towards zero.
  EXPECT_EQ(Render(stereo, 2, {0.5, false, 1}, head, 3), (std::vector<int16_t>{10, -10, 20, -20, 30, -30}));
}

TEST(Resample, ClipsInsteadOfWrappingAround) {
  const std::vector<int16_t> loud = {20000, -20000};
  PlayHead head;
  // A gain of 2 asks for 40000 and -40000, which must stop at the 16-bit limits; wrapped, 40000
  // would become -25536.
  EXPECT_EQ(Render(loud, 1, {1, true, 2}, head, 2), (std::vector<int16_t>{32767, -32768}));
}

TEST(Resample, EmptyClipFinishesSilently) {
  PlayHead head;
  // Looping is on, yet with no frames there is nothing to wrap round to, so the head must finish.
  // The zeros show that the stale buffer was still overwritten.
  EXPECT_EQ(Render({}, 1, {1, true, 1}, head, 2), (std::vector<int16_t>{0, 0}));
  EXPECT_TRUE(head.finished);
}

}  // namespace
}  // namespace yokus
