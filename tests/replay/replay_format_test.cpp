// The replay text: what it holds reads back unchanged, and a damaged file is refused at the
// line that is wrong.
#include "replay/replay_format.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

namespace yokus {
namespace {

Replay Sample() {
  Replay r;
  r.seed = 18446744073709551615ull;
  r.scene = "Level0";
  r.store = {{"Ayarlar_Dil", std::string("English")},
             {"odd key", std::string("two  spaces\\ and\na line")},
             {"hangilevel0", 7},
             {"empty", std::string()},
             {"MusicVolume", 0.1f}};
  // Button steps come with both values of inFrame and with names holding a bar or a space, which
  // must survive although spaces also separate the parts of a line.
  r.steps = {ButtonStep(ReplayButtonAction::Press, false, 2, "0|1"),
             FramesStep(1.0f / 60, 120),
             AxisStep(-0.3f),
             BackStep(true),
             ButtonStep(ReplayButtonAction::ReleaseOver, true, 2, "Gas Button"),
             FramesStep(0.0123456789f, 1)};
  // Nine significant digits are enough to bring a float back exactly, so x and y can be compared
  // for equality after reading.
  r.result = ReplayResult{275.906952f, -64.3738174f, "won"};
  return r;
}

TEST(ReplayFormat, WhatIsWrittenReadsBackUnchanged) {
  const Replay r = Sample();
  const std::string text = FormatReplay(r);
  ReplayParse back = ParseReplay(text);
  ASSERT_EQ(back.error, "") << text;
  EXPECT_EQ(back.replay.seed, r.seed);
  EXPECT_EQ(back.replay.scene, r.scene);
  // The sizes are asserted before the loops, because a shorter list read back would be indexed
  // past its end.
  ASSERT_EQ(back.replay.store.size(), r.store.size());
  for (size_t i = 0; i < r.store.size(); ++i) {
    EXPECT_EQ(back.replay.store[i].key, r.store[i].key);
    EXPECT_EQ(back.replay.store[i].value, r.store[i].value) << r.store[i].key;
  }
  ASSERT_EQ(back.replay.steps.size(), r.steps.size());
  for (size_t i = 0; i < r.steps.size(); ++i) {
    const ReplayStep &a = back.replay.steps[i], &b = r.steps[i];
    EXPECT_EQ(a.kind, b.kind);
    EXPECT_EQ(a.seconds, b.seconds);  // exactly: the float reads back bit for bit
    EXPECT_EQ(a.count, b.count);
    EXPECT_EQ(a.axis, b.axis);
    EXPECT_EQ(a.back, b.back);
    EXPECT_EQ(a.action, b.action);
    EXPECT_EQ(a.inFrame, b.inFrame);
    EXPECT_EQ(a.index, b.index);
    EXPECT_EQ(a.name, b.name);
  }
  ASSERT_TRUE(back.replay.result);
  EXPECT_EQ(back.replay.result->x, r.result->x);
  EXPECT_EQ(back.replay.result->y, r.result->y);
  EXPECT_EQ(ReplayFrameCount(back.replay), 121);
  // Writing the parsed replay again must give the same text, which also covers the result's state,
  // not compared above.
  EXPECT_EQ(FormatReplay(back.replay), text);
}

TEST(ReplayFormat, CommentsBlankLinesAndWindowsLineEndsAreRead) {
  // A comment and a blank line stand before the seed, and each line ends in a carriage return that
  // must not become part of a value such as Level0 or 3.
  ReplayParse p = ParseReplay("yokus replay 1\r\n# a note\r\n\r\nseed 5\r\nscene Level0\r\nframes 0.02 3\r\nend\r\n");
  ASSERT_EQ(p.error, "");
  EXPECT_EQ(p.replay.seed, 5u);
  EXPECT_EQ(ReplayFrameCount(p.replay), 3);
}

TEST(ReplayFormat, ADamagedFileIsRefusedNamingItsLine) {
  const std::string head = "yokus replay 1\nseed 5\nscene Level0\n";
  struct Case {
    std::string text;
    std::string error;
  };
  const Case cases[] = {
      {"", "line 1: the file is empty: not a replay"},
      {"PK\x03\x04 zip", "line 1: not a replay: the first line must be \"yokus replay 1\""},
      {"yokus replay 2\nend\n", "line 1: replay version 2 is not known (this game reads version 1)"},
      {head + "frames 0.0166 10\n", "line 4: the replay stops without its \"end\" line (the file was cut off)"},
      {head + "frames 0.0166 10\nfra", "line 5: unknown item \"fra\""},
      {head + "frames 0.0166 1e3\nend\n", "line 4: \"1e3\" is not a frame count (1 or more)"},
      {head + "frames 0.0166 0\nend\n", "line 4: \"0\" is not a frame count (1 or more)"},
      {head + "frames nan 1\nend\n", "line 4: \"nan\" is not a frame length from 0 to 0.1 s"},
      {head + "frames 5 1\nend\n", "line 4: \"5\" is not a frame length from 0 to 0.1 s"},
      {head + "frames 0.01 6000000\nframes 0.01 6000000\nend\n", "line 5: more than 10000000 frames"},
      {head + "axis 1.5\nend\n", "line 4: \"1.5\" is not an axis value from -1 to 1"},
      {head + "back yes\nend\n", "line 4: \"yes\" is not 0 or 1"},
      {head + "press GasButton\nend\n", "line 4: a button line is: [in] press|release|release-over|click NUMBER NAME"},
      {head + "in tap 0 GasButton\nend\n", "line 4: \"tap\" is not press, release, release-over or click"},
      {head + "click -1 GasButton\nend\n", "line 4: \"-1\" is not a button number (0 or more)"},
      {head + "click 0 Gas\\qButton\nend\n", "line 4: the button name is not readable"},
      {head + "store int hangilevel0 seven\nend\n", "line 4: \"seven\" is not a whole number"},
      {head + "store int a 1\nstore int a 2\nend\n", "line 5: the key \"a\" is given twice"},
      {head + "store blob a 1\nend\n", "line 4: \"blob\" is not a kind (int, float or text)"},
      {head + "frames 0.01 1\nstore int a 1\nend\n", "line 5: saved values come before the first input"},
      {head + "seed 6\nend\n", "line 4: a second seed"},
      {"yokus replay 1\nseed -1\nend\n", "line 2: \"-1\" is not a seed (a whole number from 0)"},
      {head + "result 1 2 lost\nend\n", "line 4: \"lost\" is not a state (won, failed or running)"},
      {head + "end\nframes 0.01 1\n", "line 5: text after \"end\""},
      {head + std::string("frames 0.01\0 1\nend\n", 19), "line 4: a NUL byte: this is not a replay text"},
      {"yokus replay 1\nscene Level0\nend\n", "line 3: the replay has no \"seed\" line"},
      {"yokus replay 1\nseed 1\nend\n", "line 3: the replay has no \"scene\" line"},
  };
  for (const Case& c : cases) EXPECT_EQ(ParseReplay(c.text).error, c.error) << c.text;
}

// However a recording is cut off, what is left is refused, never half played.
TEST(ReplayFormat, ARecordingCutAnywhereIsRefused) {
  std::ifstream in(std::string(YOKUS_SOURCE_DIR) + "/fuzz/replay_seeds/world5_drive.txt", std::ios::binary);
  std::stringstream whole;
  whole << in.rdbuf();
  const std::string text = whole.str();
  // The whole recording must be accepted first; if it were damaged already, refusing its pieces
  // would say nothing about cutting.
  ASSERT_EQ(ParseReplay(text).error, "");
  const size_t endLine = text.rfind("end\n");
  ASSERT_NE(endLine, std::string::npos);
  // Cut 0 is the empty file and the longest cut still ends in "en". One byte more would complete
  // the word and lack only its line break, so that length is left out.
  for (size_t cut = 0; cut < endLine + 3; ++cut) {
    const std::string error = ParseReplay(text.substr(0, cut)).error;
    // Looking for the prefix at position 0 only tests how the message begins. An accepted cut has
    // an empty error, so rfind gives npos and the check fails.
    EXPECT_EQ(error.rfind("line ", 0), 0u) << "cut at byte " << cut << ": " << error;
  }
}

}  // namespace
}  // namespace yokus
