/*
 * Takes one region through union, subtraction, intersection and shifting, each step starting from
 * the result of the last, with areas worked out by hand.
 */
#include "platform/BoxRegion.h"

#include <gtest/gtest.h>

namespace {

using plat::Box;
using plat::BoxRegion;

TEST(BoxRegionTest, UnionSubtractionAndIntersectionKeepExactAreas) {
  BoxRegion region(Box{0, 0, 10, 10});
  region.add(Box{5, 5, 15, 15});
  EXPECT_EQ(region.area(), 100 + 100 - 25);
  EXPECT_TRUE(region.contains(14, 14));
  EXPECT_FALSE(region.contains(14, 0));
  Box bounds = region.bounds();
  EXPECT_EQ(bounds.right, 15);
  EXPECT_EQ(bounds.bottom, 15);
  // Only the first box reaches the rows 0 to 4, so 10 x 5 pixels go.
  region.subtract(Box{0, 0, 15, 5});
  EXPECT_EQ(region.area(), 175 - 50);
  region.intersect(Box{0, 0, 8, 8});
  EXPECT_EQ(region.area(), 8 * 3);
  region.add(Box{3, 3, 3, 9});  // empty boxes change nothing
  EXPECT_EQ(region.area(), 24);
  region.offset(10, 0);
  EXPECT_TRUE(region.contains(10, 5));
  // The region now spans x 10 to 17 and y 5 to 7; this box leaves it the column x = 10, three
  // pixels.
  BoxRegion other(Box{0, 0, 11, 100});
  region.intersect(other);
  EXPECT_EQ(region.area(), 3);
  region.subtract(other);
  EXPECT_TRUE(region.isEmpty());
  EXPECT_TRUE(region.bounds().isEmpty());
}

}  // namespace
