// The falling-goods world's drop intervals and the item kinds read from object names.
#include "worlds/drop_interval.h"

#include <gtest/gtest.h>

#include "worlds/esya_sil.h"

namespace yokus {
namespace {

// Each pair of rows is the first and last count of one interval: 4 drops still give 2 s, 5 give
// 1.5 s. The waits shorten down to 0.4 s at 149, then return to 2 s from 150 to 199.
TEST(DropInterval, EveryRowAtBothEnds) {
  struct Case {
    int dropped;
    float seconds;
  };
  const Case cases[] = {{0, 2.0f},  {4, 2.0f},  {5, 1.5f},  {9, 1.5f},   {10, 1.0f},  {14, 1.0f}, {15, 0.9f},
                        {29, 0.9f}, {30, 0.8f}, {39, 0.8f}, {40, 0.7f},  {49, 0.7f},  {50, 0.6f}, {59, 0.6f},
                        {60, 0.5f}, {69, 0.5f}, {70, 0.4f}, {149, 0.4f}, {150, 2.0f}, {199, 2.0f}};
  for (const Case& c : cases) {
    DropTiming t = DropIntervalFor(c.dropped);
    EXPECT_FLOAT_EQ(t.seconds, c.seconds) << c.dropped;
    EXPECT_TRUE(t.counted) << c.dropped;
  }
}

// An uncounted drop leaves the count where it is, so a run that reaches 200 stays at 200 and keeps
// the 0.4 s wait.
TEST(DropInterval, FromTwoHundredOnTheRainStaysFastAndTheCountStops) {
  for (int dropped : {200, 201, 5000}) {
    DropTiming t = DropIntervalFor(dropped);
    EXPECT_FLOAT_EQ(t.seconds, 0.4f) << dropped;
    EXPECT_FALSE(t.counted) << dropped;
  }
}

TEST(DropInterval, WaitsOfARunByDropNumber) {
  // Drop n is made with n - 1 drops counted before it.
  auto wait = [](int drop) { return DropIntervalFor(drop - 1).seconds; };
  for (int drop = 1; drop <= 5; ++drop) EXPECT_FLOAT_EQ(wait(drop), 2.0f) << drop;
  EXPECT_FLOAT_EQ(wait(6), 1.5f);
  // Drop 150 reads a count of 149, the last at 0.4 s; drop 151 reads 150 and waits 2 s.
  for (int drop : {71, 100, 150}) EXPECT_FLOAT_EQ(wait(drop), 0.4f) << drop;
  for (int drop : {151, 175, 200}) EXPECT_FLOAT_EQ(wait(drop), 2.0f) << drop;
  for (int drop : {201, 202, 1000}) EXPECT_FLOAT_EQ(wait(drop), 0.4f) << drop;
}

// The name is cut at the first copy mark, so a copy of a copy has the same kind. The rest is kept
// whole: "can5levelx" must not pass for the heart.
TEST(ItemKind, NameUpToTheCopyMarkWithoutBlanks) {
  EXPECT_EQ(ItemKind("can5level(Clone)"), "can5level");
  EXPECT_EQ(ItemKind("  can5level (Clone)"), "can5level");
  EXPECT_EQ(ItemKind("can5level"), "can5level");
  EXPECT_EQ(ItemKind("teker(Clone)(Clone)"), "teker");
  EXPECT_EQ(ItemKind("can5levelx(Clone)"), "can5levelx");
  EXPECT_EQ(ItemKind("(Clone)"), "");
  EXPECT_EQ(ItemKind(""), "");
}

}  // namespace
}  // namespace yokus
