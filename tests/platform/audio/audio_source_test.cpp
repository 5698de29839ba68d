/*
 * Plays generated tones through a real AudioSystem whose output is recorded, then measures the
 * frequency and peak of stretches of that recording. The tests note rec.Written() around each
 * change, wait for more sound, close the recording and only then cut it at the noted places.
 * IsPlaying() has to be asked before Close() for it to tell about the running sound. The waits
 * also drive the system's Update(), so ended sounds are noticed while a test waits.
 */
#include "platform/audio/audio_source.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "disk_audio.h"
#include "platform/audio/audio_system.h"

namespace yokus {
namespace {

using namespace testing_audio;

constexpr double kSegment = 0.3;  // seconds recorded per setting
constexpr int kTonePeak = 16383;  // WriteToneWav's default amplitude

class AudioSourceTest : public testing::Test {
 protected:
  void SetUp() override {
    tone_ = TempFile("tone.wav");
    WriteToneWav(tone_, 440, 1.0);  // a whole number of cycles, so the loop is seamless
  }
  void TearDown() override { std::filesystem::remove(tone_); }
  std::filesystem::path tone_;
};

// Speed is the size of the pitch, so 1.5 gives 440 * 1.5 = 660 Hz and -2.4 gives 1056 Hz; a
// negative pitch sounds as high as its positive twin. The peak has to stay the same, since
// resampling must not change the loudness.
TEST_F(AudioSourceTest, PitchResamplesWhilePlaying) {
  DiskRecording rec;
  AudioSource source(rec.system());
  source.SetClip(rec.system().LoadClip(tone_));
  source.SetLoop(true);
  source.Play();
  const std::vector<std::pair<float, double>> steps = {{1, 440}, {1.5f, 660}, {2, 880}, {-1, 440}, {-2.4f, 1056}};
  std::vector<size_t> marks;
  for (auto [pitch, hz] : steps) {
    source.SetPitch(pitch);
    // Taken after SetPitch, so the stretch from this mark to the next belongs to the new pitch
    // alone.
    marks.push_back(rec.Written());
    ASSERT_TRUE(rec.WaitSeconds(kSegment));
  }
  // One mark more than there are steps, because the last stretch needs an end.
  marks.push_back(rec.Written());
  EXPECT_TRUE(source.IsPlaying());
  const auto recording = rec.Close();
  for (size_t i = 0; i < steps.size(); ++i) {
    const auto stretch = Cut(recording, {marks[i], marks[i + 1]});
    EXPECT_NEAR(MeasureFrequency(stretch), steps[i].second, steps[i].second * 0.01) << "pitch " << steps[i].first;
    EXPECT_NEAR(Peak(stretch), kTonePeak, kTonePeak * 0.03) << "pitch " << steps[i].first;
  }
}

// One row of the table below. The change is a plain function pointer, which the lambdas can
// convert to because they capture nothing. It gets both the system and the source, as some
// settings belong to one and some to the other.
struct LoudnessCase {
  const char* name;
  void (*apply)(AudioSystem&, AudioSource&);
  double expectedPeak;  // fraction of the clip's peak
};

class Loudness : public AudioSourceTest, public testing::WithParamInterface<LoudnessCase> {};

// The setting is changed while the tone plays, so each case also shows it acts at once.
TEST_P(Loudness, FollowsTheSetting) {
  DiskRecording rec;
  AudioSource source(rec.system());
  source.SetClip(rec.system().LoadClip(tone_));
  source.SetLoop(true);
  source.Play();
  const size_t before = rec.Written();
  ASSERT_TRUE(rec.WaitSeconds(kSegment));
  GetParam().apply(rec.system(), source);
  // The first stretch proves that the tone was at full level before the change. Without it, a
  // source that never sounded would pass every case that expects silence.
  const size_t changed = rec.Written();
  ASSERT_TRUE(rec.WaitSeconds(kSegment));
  const size_t end = rec.Written();
  const auto recording = rec.Close();
  EXPECT_NEAR(Peak(Cut(recording, {before, changed})), kTonePeak, kTonePeak * 0.03);
  // The tolerance is a share of the full peak, not of the expected one, so the cases that expect 0
  // still have some room.
  EXPECT_NEAR(Peak(Cut(recording, {changed, end})), kTonePeak * GetParam().expectedPeak, kTonePeak * 0.03);
}

INSTANTIATE_TEST_SUITE_P(
    Settings, Loudness,
    testing::Values(LoudnessCase{"HalfVolume", [](AudioSystem&, AudioSource& s) { s.SetVolume(0.5f); }, 0.5},
                    LoudnessCase{"Mute", [](AudioSystem&, AudioSource& s) { s.SetMute(true); }, 0},
                    LoudnessCase{"HalfMaster", [](AudioSystem& a, AudioSource&) { a.SetMasterVolume(0.5f); }, 0.5},
                    LoudnessCase{"MasterZero", [](AudioSystem& a, AudioSource&) { a.SetMasterVolume(0); }, 0},
                    LoudnessCase{"GlobalPause", [](AudioSystem& a, AudioSource&) { a.SetPaused(true); }, 0},
                    LoudnessCase{"PitchZero", [](AudioSystem&, AudioSource& s) { s.SetPitch(0); }, 0},
                    LoudnessCase{"Stop", [](AudioSystem&, AudioSource& s) { s.Stop(); }, 0}),
    [](const testing::TestParamInfo<LoudnessCase>& i) { return std::string(i.param.name); });

TEST_F(AudioSourceTest, UnpausingResumesTheSound) {
  DiskRecording rec;
  AudioSource source(rec.system());
  source.SetClip(rec.system().LoadClip(tone_));
  source.SetLoop(true);
  // The pause comes before Play(), so the source has to start held back and may not slip any sound
  // into the recording.
  rec.system().SetPaused(true);
  source.Play();  // waits for the pause to end
  const size_t paused = rec.Written();
  ASSERT_TRUE(rec.WaitSeconds(kSegment));
  rec.system().SetPaused(false);
  const size_t resumed = rec.Written();
  ASSERT_TRUE(rec.WaitSeconds(kSegment));
  const size_t end = rec.Written();
  EXPECT_TRUE(source.IsPlaying());
  const auto recording = rec.Close();
  // Exactly 0, with no tolerance: a paused system writes pure silence.
  EXPECT_EQ(Peak(Cut(recording, {paused, resumed})), 0);
  EXPECT_NEAR(MeasureFrequency(Cut(recording, {resumed, end})), 440, 440 * 0.01);
}

TEST_F(AudioSourceTest, UnloopedClipEndsAndFallsSilent) {
  const auto shortTone = TempFile("short.wav");
  WriteToneWav(shortTone, 440, 0.1);
  DiskRecording rec;
  AudioSource source(rec.system());
  source.SetClip(rec.system().LoadClip(shortTone));
  source.Play();
  EXPECT_TRUE(source.IsPlaying());
  // Waits in small steps of 256 frames so that the mark taken after the loop lies close to the
  // real end of the clip. A failed wait ends the test, so the loop cannot run forever.
  const size_t start = rec.Written();
  while (source.IsPlaying()) ASSERT_TRUE(rec.WaitFrames(256)) << "the clip never ended";
  const size_t ended = rec.Written();
  ASSERT_TRUE(rec.WaitSeconds(kSegment));
  const size_t end = rec.Written();
  const auto recording = rec.Close();
  std::filesystem::remove(shortTone);
  // Shows that the clip was heard at all, so the silence after it means that it ended.
  EXPECT_GT(Peak(LeftChannel(recording, start, ended)), kTonePeak * 0.9);
  EXPECT_EQ(Peak(Cut(recording, {ended, end})), 0);
}

// The level is a quarter of full scale, 32768 / 4 = 8192. The second shot plays at half volume on
// top of the first, which makes 8192 * 1.5 = 12288. If the second replaced the first, the peak
// would be 4096. The clip lasts 0.5 seconds, so both still sound during the wait of 0.2.
TEST_F(AudioSourceTest, OneShotsOverlap) {
  const auto level = TempFile("level.wav");
  WriteToneWav(level, 0, 0.5, 0.25);  // a constant level, so overlaps add whatever the phase
  DiskRecording rec;
  AudioSource source(rec.system());
  const auto clip = rec.system().LoadClip(level);
  const size_t start = rec.Written();
  source.PlayOneShot(clip);
  source.PlayOneShot(clip, 0.5f);
  ASSERT_TRUE(rec.WaitSeconds(0.2));
  const auto recording = rec.Close();
  std::filesystem::remove(level);
  EXPECT_NEAR(Peak(LeftChannel(recording, start, recording.size())), 8192 * 1.5, 40);
}

TEST_F(AudioSourceTest, EndedOneShotsGiveTheirChannelsBack) {
  const auto blip = TempFile("blip.wav");
  WriteToneWav(blip, 440, 0.02);
  DiskRecording rec;
  AudioSource clicks(rec.system());
  const auto clip = rec.system().LoadClip(blip);
  // Takes as many one-shots as there are channels. If the ended ones kept theirs, the looping
  // source below would find none free.
  for (int i = 0; i < AudioSystem::kChannels; ++i) clicks.PlayOneShot(clip);
  ASSERT_TRUE(rec.WaitSeconds(0.2));  // WaitFrames runs Update(), which reaps them
  AudioSource engine(rec.system());
  engine.SetClip(rec.system().LoadClip(tone_));
  engine.SetLoop(true);
  engine.Play();
  EXPECT_TRUE(engine.IsPlaying());
  const size_t start = rec.Written();
  ASSERT_TRUE(rec.WaitSeconds(kSegment));
  const size_t end = rec.Written();
  const auto recording = rec.Close();
  std::filesystem::remove(blip);
  EXPECT_NEAR(MeasureFrequency(Cut(recording, {start, end})), 440, 440 * 0.01);
}

// The source holds a looping clip and a one-shot of a tone one second long. Both would still be
// sounding throughout the stretch measured after the reset, so silence there means that the
// destructor stopped them both.
TEST_F(AudioSourceTest, DestroyingAPlayingSourceSilencesIt) {
  DiskRecording rec;
  auto source = std::make_unique<AudioSource>(rec.system());
  source->SetClip(rec.system().LoadClip(tone_));
  source->SetLoop(true);
  source->SetPitch(1.3f);
  source->Play();
  source->PlayOneShot(rec.system().LoadClip(tone_));
  ASSERT_TRUE(rec.WaitSeconds(0.1));
  source.reset();  // the mixer thread is running meanwhile
  const size_t gone = rec.Written();
  ASSERT_TRUE(rec.WaitSeconds(kSegment));
  const size_t end = rec.Written();
  const auto recording = rec.Close();
  EXPECT_EQ(Peak(Cut(recording, {gone, end})), 0);
}

// The inner scope destroys the recording and its system while the source is still playing.
// Afterwards the source must neither claim to play nor touch the system that is gone: each call
// here has to do nothing.
TEST_F(AudioSourceTest, SourceOutlivingItsSystemIsInert) {
  std::unique_ptr<AudioSource> source;
  {
    DiskRecording rec;
    source = std::make_unique<AudioSource>(rec.system());
    source->SetClip(rec.system().LoadClip(tone_));
    source->SetLoop(true);
    source->Play();
    ASSERT_TRUE(rec.WaitSeconds(0.05));
  }
  EXPECT_FALSE(source->IsPlaying());
  source->Play();
  source->PlayOneShot(source->Clip());
  source->SetPitch(2);
  EXPECT_FALSE(source->IsPlaying());
}

// Setting the clip that is already set must not restart or stop the sound; a different clip does
// stop it, and Play() is needed again.
TEST_F(AudioSourceTest, AssigningTheSameClipKeepsItPlaying) {
  DiskRecording rec;
  AudioSource source(rec.system());
  const auto clip = rec.system().LoadClip(tone_);
  source.SetClip(clip);
  source.SetLoop(true);
  source.Play();
  source.SetClip(clip);
  EXPECT_TRUE(source.IsPlaying());
  const auto other = TempFile("other.wav");
  WriteToneWav(other, 220, 0.5);
  source.SetClip(rec.system().LoadClip(other));
  EXPECT_FALSE(source.IsPlaying());
  std::filesystem::remove(other);
}

// Needs no tone file, so it does without the fixture. Pitch is held between -3 and 3 with the sign
// kept, and volume between 0 and 1. Values outside are moved to the nearer end, not refused.
TEST(AudioSourceSettings, AreClamped) {
  auto system = AudioSystem::Create(true);
  AudioSource source(*system);
  const std::vector<std::pair<float, float>> pitches = {{5, 3}, {-7, -3}, {-2.4f, -2.4f}};
  for (auto [set, got] : pitches) {
    source.SetPitch(set);
    EXPECT_FLOAT_EQ(source.Pitch(), got) << set;
  }
  source.SetVolume(1.5f);
  EXPECT_FLOAT_EQ(source.Volume(), 1);
  source.SetVolume(-1);
  EXPECT_FLOAT_EQ(source.Volume(), 0);
  system->SetMasterVolume(2);
  EXPECT_FLOAT_EQ(system->MasterVolume(), 1);
}

}  // namespace
}  // namespace yokus
