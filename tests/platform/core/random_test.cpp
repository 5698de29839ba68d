#include "platform/core/random.h"

#include <gtest/gtest.h>

#include <climits>
#include <random>

namespace yokus {
namespace {

// Random writes its draws out so that the browser build's libc++ gives the same runs; natively
// they must stay the very values libstdc++'s own distributions give, or every saved replay and
// tuned level would change.
struct IntSpan {
  int lo, hi;
};

class RandomDrawsAsLibstdcxx : public testing::TestWithParam<IntSpan> {};

TEST_P(RandomDrawsAsLibstdcxx, Integers) {
  const IntSpan span = GetParam();
  for (uint64_t seed : {1ull, 7ull, 0x9e3779b97f4a7c15ull}) {
    Random ours(seed);
    std::mt19937_64 engine(seed);
    std::uniform_int_distribution<int> theirs(span.lo, span.hi);
    for (int i = 0; i < 2000; ++i) ASSERT_EQ(ours.Range(span.lo, span.hi), theirs(engine)) << "draw " << i;
  }
}

INSTANTIATE_TEST_SUITE_P(Spans, RandomDrawsAsLibstdcxx,
                         testing::Values(IntSpan{0, 0}, IntSpan{1, 3}, IntSpan{-5, 5}, IntSpan{0, 999},
                                         // A span near 2^32 is where drawing again happens often.
                                         IntSpan{INT_MIN, INT_MAX}, IntSpan{INT_MIN, 1 << 30}));

TEST(RandomFloats, DrawAsLibstdcxx) {
  const float spans[][2] = {{0, 1}, {-3.5f, 2}, {10, 10.001f}, {-1e6f, 1e6f}};
  for (auto [lo, hi] : spans) {
    Random ours(42);
    std::mt19937_64 engine(42);
    std::uniform_real_distribution<float> theirs(lo, hi);
    for (int i = 0; i < 2000; ++i) ASSERT_EQ(ours.Range(lo, hi), theirs(engine)) << lo << ".." << hi << " draw " << i;
  }
}

TEST(RandomFloats, AnEmptySpanGivesItsLowEnd) {
  Random r(3);
  EXPECT_EQ(r.Range(2.0f, 2.0f), 2.0f);
  EXPECT_EQ(r.Range(5.0f, 1.0f), 5.0f);
  EXPECT_EQ(r.Range(4, 1), 4);
}

}  // namespace
}  // namespace yokus
