#pragma once
// The falling-goods world drops faster the longer a run lasts, then grants a calm spell.

namespace yokus {

struct DropTiming {
  float seconds;  // the wait after this drop
  bool counted;   // the drop raises the count (false once 200 drops have been counted)
};

// The wait after a drop, from the number of drops counted before it.
DropTiming DropIntervalFor(int droppedSoFar);

}  // namespace yokus
