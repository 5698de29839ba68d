#include "worlds/drop_interval.h"

namespace yokus {

namespace {

struct Row {
  int last;  // the row holds counts up to and including this one
  float seconds;
};

// From a slow start to 0.4 s, then a spell of slow drops before the fast rain returns.
constexpr Row kRows[] = {{4, 2.0f},  {9, 1.5f},  {14, 1.0f}, {29, 0.9f},  {39, 0.8f},
                         {49, 0.7f}, {59, 0.6f}, {69, 0.5f}, {149, 0.4f}, {199, 2.0f}};

constexpr int kCountedDrops = 200;
constexpr float kAfterCounting = 0.4f;

}  // namespace

DropTiming DropIntervalFor(int droppedSoFar) {
  if (droppedSoFar >= kCountedDrops) return {kAfterCounting, false};
  for (const Row& r : kRows)
    if (droppedSoFar <= r.last) return {r.seconds, true};
  return {kAfterCounting, true};  // not reached: the rows run up to the last counted drop
}

}  // namespace yokus
