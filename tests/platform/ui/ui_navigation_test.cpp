#include "platform/ui/ui_navigation.h"

#include <gtest/gtest.h>

#include "platform/ui/ui.h"

namespace yokus {
namespace {

// A row of three buttons over one wide button, like the failure panel.
const std::vector<PixelBox> kPanel = {{100, 100, 80, 40}, {200, 100, 80, 40}, {300, 100, 80, 40}, {120, 200, 240, 40}};

TEST(UiNavigation, AnArrowGoesToTheNearestButtonThatWay) {
  const struct {
    size_t from;
    Vec2 way;
    std::optional<size_t> to;
  } cases[] = {
      {0, {1, 0}, 1}, {1, {1, 0}, 2}, {2, {1, 0}, std::nullopt}, {2, {-1, 0}, 1},           {0, {-1, 0}, std::nullopt},
      {1, {0, 1}, 3}, {0, {0, 1}, 3}, {3, {0, -1}, 1},           {3, {0, 1}, std::nullopt},
  };
  for (const auto& c : cases)
    EXPECT_EQ(NearestInDirection(kPanel, c.from, c.way), c.to) << c.from << " towards " << c.way.x << "," << c.way.y;
}

TEST(UiNavigation, SidewaysDistanceCountsDouble) {
  // From the middle, down: one a little lower but far aside, one lower straight below.
  const std::vector<PixelBox> boxes = {{500, 100, 40, 40}, {700, 160, 40, 40}, {500, 300, 40, 40}};
  EXPECT_EQ(NearestInDirection(boxes, 0, {0, 1}), 2u);
  EXPECT_EQ(NearestInDirection(boxes, 0, {1, 0}), 1u);
}

TEST(UiNavigation, TheFirstButtonIsTopLeftReadingAlongARow) {
  EXPECT_EQ(FirstInReadingOrder(kPanel), 0u);
  // Rows a little uneven still read left to right.
  const std::vector<PixelBox> uneven = {{300, 105, 80, 40}, {100, 110, 80, 40}, {50, 300, 80, 40}};
  EXPECT_EQ(FirstInReadingOrder(uneven), 1u);
  EXPECT_EQ(FirstInReadingOrder({}), std::nullopt);
}

}  // namespace
}  // namespace yokus
