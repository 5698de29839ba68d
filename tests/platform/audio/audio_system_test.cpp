/*
 * Checks the audio system on two back ends: headless, which keeps track of what is playing without
 * mixing, and the mixer, run on SDL's dummy or disk driver so that no sound card is needed. The
 * clip loading tests run on both through one parameterised fixture. Captured log lines show that a
 * failure is reported once, and the music test examines a disk recording, cut at marks taken while
 * it played. SDL picks its driver from an environment variable, so that is set before a mixing
 * system is created.
 */
#include "platform/audio/audio_system.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "disk_audio.h"
#include "platform/audio/audio_source.h"
#include "platform/audio/music.h"
#include "platform/core/log.h"

namespace yokus {
namespace {

using namespace testing_audio;

// Collects log lines for the life of the fixture.
class LogCapture {
 public:
  // The sink holds this object's address, so a capture must not be copied or moved. Since lines is
  // declared before old_, it already exists when the sink goes in.
  LogCapture() : old_(SetLogSink([this](std::string_view l) { lines.emplace_back(l); })) {}
  ~LogCapture() { SetLogSink(std::move(old_)); }
  std::vector<std::string> lines;

 private:
  LogSink old_;
};

TEST(HeadlessAudio, NeverTouchesSdlAudio) {
  const auto tone = TempFile("tone.wav");
  WriteToneWav(tone, 440, 0.2);
  {
    auto system = AudioSystem::Create(true);
    EXPECT_FALSE(system->Mixing());
    AudioSource source(*system);
    const auto clip = system->LoadClip(tone);
    ASSERT_NE(clip, nullptr);
    source.SetClip(clip);
    source.SetPitch(-2);
    source.Play();
    source.PlayOneShot(clip, 0.5f);
    system->SetMasterVolume(0.3f);
    system->SetPaused(true);
    system->music().SetTrack(tone);
    system->music().Play();
    system->Update();
    // Asked once while the system is alive and again after the block, so neither use nor teardown
    // may start SDL audio.
    EXPECT_EQ(SDL_WasInit(SDL_INIT_AUDIO), 0u);
  }
  EXPECT_EQ(SDL_WasInit(SDL_INIT_AUDIO), 0u);
  std::filesystem::remove(tone);
}

// Without a clock, headless sounds keep the bookkeeping game code relies on.
TEST(HeadlessAudio, LoopedSoundsPlayUntilStoppedUnloopedOnesForOneFrame) {
  const auto tone = TempFile("tone.wav");
  WriteToneWav(tone, 440, 0.2);
  auto system = AudioSystem::Create(true);
  AudioSource engine(*system), effect(*system);
  engine.SetClip(system->LoadClip(tone));
  engine.SetLoop(true);
  effect.SetClip(system->LoadClip(tone));
  EXPECT_FALSE(engine.IsPlaying());
  engine.Play();
  effect.Play();
  EXPECT_TRUE(engine.IsPlaying());
  EXPECT_TRUE(effect.IsPlaying());
  system->Update();
  EXPECT_TRUE(engine.IsPlaying());
  EXPECT_FALSE(effect.IsPlaying());
  engine.Stop();
  EXPECT_FALSE(engine.IsPlaying());

  Music& music = system->music();
  EXPECT_TRUE(music.SetTrack(tone));
  music.Play();
  system->Update();
  EXPECT_TRUE(music.IsPlaying());
  music.Stop();
  EXPECT_FALSE(music.IsPlaying());
  std::filesystem::remove(tone);
}

// One parameter of ClipLoading. The name ends up in the test name, where gtest accepts only
// letters, digits and underscores, and it must be unique.
struct BackEnd {
  const char* name;
  bool headless;
};

class ClipLoading : public testing::TestWithParam<BackEnd> {
 protected:
  void SetUp() override {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    system_ = AudioSystem::Create(GetParam().headless);
  }
  std::unique_ptr<AudioSystem> system_;
};

TEST_P(ClipLoading, MissingFileGivesNoClipAndOneLogLine) {
  // Installed after SetUp has created the system, so start-up messages are not counted.
  LogCapture log;
  const std::filesystem::path missing = "/nonexistent/Muzik/levelbitti.wav";
  EXPECT_EQ(system_->LoadClip(missing), nullptr);
  EXPECT_EQ(system_->LoadClip(missing), nullptr);
  ASSERT_EQ(log.lines.size(), 1u);
  EXPECT_NE(log.lines[0].find(missing.string()), std::string::npos) << log.lines[0];

  AudioSource source(*system_);
  source.SetClip(nullptr);
  source.Play();
  source.PlayOneShot(nullptr);
  EXPECT_FALSE(source.IsPlaying());
}

TEST_P(ClipLoading, SamePathGivesTheSameClip) {
  const auto tone = TempFile("tone.wav");
  WriteToneWav(tone, 440, 0.1);
  const auto clip = system_->LoadClip(tone);
  ASSERT_NE(clip, nullptr);
  // The extra dot spells the same file differently, so clips cannot be keyed on the raw path text.
  EXPECT_EQ(system_->LoadClip(tone.parent_path() / "." / tone.filename()), clip);
  if (system_->Mixing()) {
    EXPECT_NEAR(clip->length(), 0.1f, 1e-4f);
  }
  std::filesystem::remove(tone);
}

TEST_P(ClipLoading, MissingMusicTrackPlaysNothing) {
  LogCapture log;
  Music& music = system_->music();
  EXPECT_FALSE(music.SetTrack("/nonexistent/Muzik/acilisintro.ogg"));
  EXPECT_FALSE(music.SetTrack("/nonexistent/Muzik/acilisintro.ogg"));  // every frame: no retry
  music.Play();
  EXPECT_FALSE(music.IsPlaying());
  EXPECT_EQ(log.lines.size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(BothBackEnds, ClipLoading, testing::Values(BackEnd{"Headless", true}, BackEnd{"Mixer", false}),
                         [](const testing::TestParamInfo<BackEnd>& i) { return i.param.name; });

TEST(MixerAudio, DamagedFileGivesNoClip) {
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  auto system = AudioSystem::Create(false);
  const auto damaged = TempFile("damaged.wav");
  // The temporary stream closes at the end of this statement, so the bytes are on disk before
  // LoadClip opens the file.
  std::ofstream(damaged) << "RIFF\x10\0\0\0WAVEnot a sound at all";
  LogCapture log;
  EXPECT_EQ(system->LoadClip(damaged), nullptr);
  EXPECT_EQ(log.lines.size(), 1u);
  std::filesystem::remove(damaged);
}

TEST(MixerAudio, NoDeviceFallsBackToTheDummyDriverWithANotice) {
  setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
  std::string notice;
  auto system = AudioSystem::Create(false, &notice);
  EXPECT_EQ(notice, "no sound device: running silently");
  EXPECT_TRUE(system->Mixing());
  EXPECT_STREQ(SDL_GetCurrentAudioDriver(), "dummy");
}

// A second system created while the first holds the mixer still comes up, but does not mix. Once
// both are gone the mixer can be taken again.
TEST(MixerAudio, OnlyOneSystemOwnsTheMixer) {
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  auto first = AudioSystem::Create(false);
  auto second = AudioSystem::Create(false);
  EXPECT_TRUE(first->Mixing());
  EXPECT_FALSE(second->Mixing());
  second.reset();
  first.reset();
  auto again = AudioSystem::Create(false);
  EXPECT_TRUE(again->Mixing());
}

TEST(MusicPlayback, PlaysLoopsAndFollowsMuteAndMaster) {
  const auto tone = TempFile("tone.wav");
  WriteToneWav(tone, 440, 0.25);  // shorter than a segment: it has to loop
  DiskRecording rec;
  Music& music = rec.system().music();
  ASSERT_TRUE(music.SetTrack(tone));
  music.Play();
  std::vector<size_t> marks = {rec.Written()};
  // Each segment adds the mark at its end. With the marks pushed by hand, 0 to 2 span the audible
  // loops, 3 to 4 the muted part and 5 to 6 the part at master volume 0.
  auto segment = [&] {
    ASSERT_TRUE(rec.WaitSeconds(0.3));
    marks.push_back(rec.Written());
  };
  segment();
  segment();
  EXPECT_TRUE(music.SetTrack(tone));  // assigned again: goes on playing
  EXPECT_TRUE(music.IsPlaying());
  music.SetMute(true);
  // A fresh mark, because frames may have been written between the end of the last segment and the
  // mute.
  marks.push_back(rec.Written());
  segment();
  music.SetMute(false);
  rec.system().SetMasterVolume(0);
  marks.push_back(rec.Written());
  segment();
  music.Stop();
  // Must come before Close, which destroys the system that this reference came from.
  EXPECT_FALSE(music.IsPlaying());
  const auto recording = rec.Close();
  std::filesystem::remove(tone);
  const auto loops = Cut(recording, {marks[0], marks[2]});
  // The tone holds 440 * 0.25 = 110 whole cycles, so the loop seam keeps the phase and does not
  // disturb the crossings. The 1% margin allows 435.6 to 444.4 Hz.
  EXPECT_NEAR(MeasureFrequency(loops), 440, 440 * 0.01);
  EXPECT_GT(Peak(loops), 16383 * 0.9);
  EXPECT_EQ(Peak(Cut(recording, {marks[3], marks[4]})), 0) << "muted";
  EXPECT_EQ(Peak(Cut(recording, {marks[5], marks[6]})), 0) << "master volume 0";
}

}  // namespace
}  // namespace yokus
