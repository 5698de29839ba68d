#pragma once
// Moving the keyboard's or gamepad's selection between the buttons on the screen: an arrow
// goes to the nearest button that lies that way.
#include <optional>
#include <vector>

#include "platform/core/math.h"

namespace yokus {

struct PixelBox;

// The button of `boxes` (screen pixels, y down) nearest to `boxes[from]` in `direction`
// ((1, 0) right, (0, 1) down): among those whose centre lies that way, the one closest along
// the way, sideways distance counting double. None when nothing lies that way.
std::optional<size_t> NearestInDirection(const std::vector<PixelBox>& boxes, size_t from, Vec2 direction);

// The first button in reading order: the top row (boxes whose middles are within half a
// box's height of the highest), leftmost.
std::optional<size_t> FirstInReadingOrder(const std::vector<PixelBox>& boxes);

}  // namespace yokus
