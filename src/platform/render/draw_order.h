#pragma once
// The order in which world items are painted. Depth testing is off, so this order alone
// decides what covers what: lower draw queue first, then lower sorting order, then the
// item farther from the camera (greater z), then the one submitted first.
#include <cstdint>
#include <vector>

namespace yokus {

// Draw queue of sprites and texts, which have no material of their own: after the road
// materials (1 and 2) and ordinary materials (2000).
constexpr int kSpriteQueue = 3000;

struct DrawKey {
  int queue = 0;
  int sortingOrder = 0;
  float z = 0;
  uint32_t submission = 0;  // index of the item in the frame's submissions
};

bool DrawsBefore(const DrawKey& a, const DrawKey& b);
void SortForDrawing(std::vector<DrawKey>& keys);

}  // namespace yokus
