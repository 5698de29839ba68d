/*
 * Compares draw keys field by field and sorts them.
 */
#include "platform/render/draw_order.h"

#include <algorithm>

namespace yokus {

bool DrawsBefore(const DrawKey& a, const DrawKey& b) {
  if (a.queue != b.queue) return a.queue < b.queue;
  if (a.sortingOrder != b.sortingOrder) return a.sortingOrder < b.sortingOrder;
  if (a.z != b.z) return a.z > b.z;
  // std::sort may reorder equal items, so the submission index settles ties.
  return a.submission < b.submission;
}

void SortForDrawing(std::vector<DrawKey>& keys) { std::sort(keys.begin(), keys.end(), DrawsBefore); }

}  // namespace yokus
