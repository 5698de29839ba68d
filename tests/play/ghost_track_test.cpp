// The ghost track's text form, which run beats which, and the frame and gap shown.
#include "play/ghost_track.h"

#include <gtest/gtest.h>

#include <cstring>

namespace yokus {
namespace {

// Four frames a sixtieth of a second apart, with values that short decimals would not bring back
// exactly. As text this is eight lines: the header, level, best, four frames and end. The line
// numbers expected for damaged copies of it rest on that count.
GhostTrack SmallTrack() {
  GhostTrack t{0, 7, GhostMeasure::Time, 1.25f, {}};
  for (int i = 0; i < 4; ++i) {
    float s = i / 60.0f;
    t.frames.push_back({s, {55.5f + i * 0.1f, 65.1f, -0.3f * i}, {54.12f, 64.9f, 12.5f * i}, {56.92f, 64.9f, 1e-7f}});
  }
  return t;
}

// Stricter than ==, which takes -0 and 0 for equal. Frame 0 has such a value: its body angle is
// -0.3f * 0, a negative zero, and the text has to keep the sign.
bool SameBits(float a, float b) { return std::memcmp(&a, &b, sizeof a) == 0; }

TEST(GhostTrackTest, TextReadsBackBitForBit) {
  GhostTrack t = SmallTrack();
  GhostParse back = ParseGhostTrack(FormatGhostTrack(t));
  ASSERT_EQ(back.error, "");
  EXPECT_EQ(back.track.world, 0);
  EXPECT_EQ(back.track.level, 7);
  EXPECT_EQ(back.track.measure, GhostMeasure::Time);
  EXPECT_TRUE(SameBits(back.track.best, t.best));
  ASSERT_EQ(back.track.frames.size(), t.frames.size());
  for (size_t i = 0; i < t.frames.size(); ++i) {
    const GhostFrame &a = t.frames[i], &b = back.track.frames[i];
    for (auto [x, y] : {std::pair{a.time, b.time},
                        {a.body.x, b.body.x},
                        {a.body.angle, b.body.angle},
                        {a.rear.y, b.rear.y},
                        {a.rear.angle, b.rear.angle},
                        {a.front.angle, b.front.angle}})
      EXPECT_TRUE(SameBits(x, y)) << "frame " << i;
  }
}

TEST(GhostTrackTest, DamagedTextsAreRefusedWithTheLine) {
  const std::string good = FormatGhostTrack(SmallTrack());
  // Drops the closing line, so the text stops after its seventh line with each remaining line
  // still whole. Only the missing end shows that something was lost.
  std::string cut = good.substr(0, good.rfind("end"));
  struct Case {
    std::string text, error;
  } cases[] = {
      {"", "line 1: empty"},
      {"garbage\n", "line 1: not a ghost track"},
      {"yokus ghost 0\nlevel 0 1\n", "line 1: a ghost of another version"},
      {cut, "line 7: cut off: no \"end\" line"},
      {"yokus ghost 1\nlevel 0\n", "line 2: \"level\" takes a world and a level number"},
      {"yokus ghost 1\nlevel 0 1\nbest speed 3\n", "line 3: \"best\" takes \"time\" or \"score\" and a number"},
      {"yokus ghost 1\nlevel 0 1\nbest time 3\nframe 0 1 2\n", "line 4: \"frame\" takes a time and nine numbers"},
      {"yokus ghost 1\nlevel 0 1\nbest time 3\nframe 0 1 2 3 4 5 6 7 8 nan\n", "line 4: \"nan\" is not a number"},
      {"yokus ghost 1\nlevel 0 1\nbest time 3\nframe 1 1 2 3 4 5 6 7 8 9\nframe 0 1 2 3 4 5 6 7 8 9\n",
       "line 5: frame times go backwards"},
      {"yokus ghost 1\nbest time 3\nend\n", "line 3: no \"level\" line"},
      {"yokus ghost 1\nlevel 0 1\nend\n", "line 3: no \"best\" line"},
      {good + "frame 0 1 2 3 4 5 6 7 8 9\n", "line 9: text after \"end\""},
      {"yokus ghost 1\nwheels 3\n", "line 2: unknown line \"wheels\""},
  };
  // Missing level or best lines are noticed when the end is reached, so those errors carry the
  // number of the end line.
  for (const Case& c : cases) EXPECT_EQ(ParseGhostTrack(c.text).error, c.error) << c.text;
  // One byte over the limit is refused for its size, with no line number in the error.
  EXPECT_EQ(ParseGhostTrack(std::string(kGhostMaxBytes + 1, 'x')).error,
            "longer than " + std::to_string(kGhostMaxBytes) + " bytes");
}

TEST(GhostTrackTest, AShorterTimeOrAHigherScoreBeatsTheKeptRun) {
  GhostTrack kept{0, 1, GhostMeasure::Time, 20, {}};
  GhostTrack score{5, 1, GhostMeasure::Score, 300, {}};
  struct Case {
    const GhostTrack* kept;
    GhostMeasure measure;
    float value;
    // A tie does not beat the kept run. With nothing kept, or a kept run of the other measure, the
    // new run wins whatever its value: a score of 1 replaces a time of 20.
    bool beats;
  } cases[] = {{nullptr, GhostMeasure::Time, 99, true},  {&kept, GhostMeasure::Time, 19.9f, true},
               {&kept, GhostMeasure::Time, 20, false},   {&kept, GhostMeasure::Time, 25, false},
               {&score, GhostMeasure::Score, 301, true}, {&score, GhostMeasure::Score, 300, false},
               {&score, GhostMeasure::Score, 10, false}, {&kept, GhostMeasure::Score, 1, true}};
  for (const Case& c : cases) EXPECT_EQ(BeatsGhost(c.kept, c.measure, c.value), c.beats) << c.value;
}

// The last argument is a cursor, the index shown before, or -1 for none yet. It must not change
// the answer, whether the time has moved on by several frames or gone back.
TEST(GhostTrackTest, TheFrameShownIsTheLastOneAtOrBeforeTheTime) {
  GhostTrack t = SmallTrack();
  EXPECT_EQ(GhostFrameAt(t, -0.01f, -1), -1);
  EXPECT_EQ(GhostFrameAt(t, 0, -1), 0);
  // Exactly the time stored in frame 2, so an equal time already counts as reached.
  EXPECT_EQ(GhostFrameAt(t, 2 / 60.0f, 0), 2);
  EXPECT_EQ(GhostFrameAt(t, 2.5f / 60.0f, 2), 2);
  // After the last frame the ghost stays on it.
  EXPECT_EQ(GhostFrameAt(t, 10, 1), 3);
  EXPECT_EQ(GhostFrameAt(t, 0.5f / 60.0f, 3), 0);  // a time before the cursor goes back
  EXPECT_EQ(GhostFrameAt(GhostTrack{}, 1, -1), -1);
}

TEST(GhostTrackTest, TheGapIsTheTimeSinceTheGhostFirstGotAsFar) {
  // The ghost drives 10 a second from x 0, stops to roll back at 2 s, then goes on.
  GhostTrack t;
  for (int i = 0; i <= 50; ++i) {
    float s = i * 0.1f;
    // x climbs to 20 at 2 s, falls back to 15 at 3 s and ends at 35 at 5 s, so places between 15
    // and 20 are passed more than once.
    float x = s <= 2 ? s * 10 : s <= 3 ? 20 - (s - 2) * 5 : 15 + (s - 3) * 10;
    t.frames.push_back({s, {x, 0, 0}, {}, {}});
  }
  std::vector<float> reach = GhostReach(t);
  EXPECT_NEAR(GhostGapSeconds(t, reach, 1.5f, 10), 0.5f, 1e-5f);   // got to 10 at 1 s: behind
  EXPECT_NEAR(GhostGapSeconds(t, reach, 1.0f, 15), -0.5f, 1e-5f);  // got there first: ahead
  // The ghost first got to 19 at 1.9 s, and 3.2 - 1.9 is 1.3. Counting its second pass at 3.4 s
  // would wrongly put this run 0.2 s ahead.
  EXPECT_NEAR(GhostGapSeconds(t, reach, 3.2f, 19), 1.3f, 1e-5f);   // the roll back does not count
  // The ghost never gets to 40, so its end time stands in: 4 - 5 is -1.
  EXPECT_NEAR(GhostGapSeconds(t, reach, 4.0f, 40), -1.0f, 1e-5f);  // past its end at 5 s
  // With no frames there is nothing to compare against, and the gap is zero.
  EXPECT_EQ(GhostGapSeconds(GhostTrack{}, {}, 1, 1), 0);
}

}  // namespace
}  // namespace yokus
