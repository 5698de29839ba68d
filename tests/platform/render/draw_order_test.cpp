#include "platform/render/draw_order.h"

#include <gtest/gtest.h>

#include <cctype>
#include <string>
#include <vector>

namespace yokus {
namespace {

struct OrderCase {
  const char* why;
  DrawKey first, second;  // `first` must be painted before `second`
};

class DrawOrder : public testing::TestWithParam<OrderCase> {};

TEST_P(DrawOrder, PaintsInOrderWhicheverWasSubmittedFirst) {
  const OrderCase& c = GetParam();
  EXPECT_TRUE(DrawsBefore(c.first, c.second));
  EXPECT_FALSE(DrawsBefore(c.second, c.first));
  // The order must not depend on where the items stand in the list.
  for (bool secondFirst : {false, true}) {
    std::vector<DrawKey> keys = secondFirst ? std::vector{c.second, c.first} : std::vector{c.first, c.second};
    SortForDrawing(keys);
    EXPECT_EQ(keys[0].submission, c.first.submission);
  }
}

INSTANTIATE_TEST_SUITE_P(Cases, DrawOrder,
                         testing::Values(
                             // Ground mass (queue 1) under the road band (queue 2), both sorting order 5.
                             OrderCase{"queue", {1, 5, 0, 1}, {2, 5, 0, 0}},
                             OrderCase{"queue beats sorting order", {2, 50, 0, 0}, {kSpriteQueue, 0, 0, 1}},
                             OrderCase{"sorting order", {kSpriteQueue, 5, 0, 3}, {kSpriteQueue, 10, 0, 2}},
                             OrderCase{"sorting order beats depth", {kSpriteQueue, 5, -3, 0}, {kSpriteQueue, 10, 8, 1}},
                             OrderCase{"farther first", {kSpriteQueue, 10, 3, 4}, {kSpriteQueue, 10, -0.1f, 1}},
                             OrderCase{"submission breaks ties", {kSpriteQueue, 10, 0, 1}, {kSpriteQueue, 10, 0, 2}}),
                         [](const testing::TestParamInfo<OrderCase>& i) {
                           std::string name = i.param.why;
                           for (char& ch : name)
                             if (!isalnum(static_cast<unsigned char>(ch))) ch = '_';
                           return name;
                         });

TEST(DrawOrder, SortsAFrameOfMixedItems) {
  std::vector<DrawKey> keys = {
      {kSpriteQueue, 10, 0, 0},  // box
      {2, 5, -0.1f, 1},          // road band
      {1, 5, -0.1f, 2},          // ground mass
      {kSpriteQueue, 0, 5, 3},   // background picture far behind
      {kSpriteQueue, 10, 0, 4},  // second box, same place: after the first
  };
  SortForDrawing(keys);
  std::vector<uint32_t> order;
  for (const DrawKey& k : keys) order.push_back(k.submission);
  EXPECT_EQ(order, (std::vector<uint32_t>{2, 1, 3, 0, 4}));
}

}  // namespace
}  // namespace yokus
