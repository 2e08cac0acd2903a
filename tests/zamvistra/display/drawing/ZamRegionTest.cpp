/*
 * Checks a set of rectangles kept as separate members beside one bounding box. Adding folds nested
 * rectangles together, while clipping, growing, moving and transforming change the members in
 * place. State carries over within a test, so the order of its calls matters.
 */
#include "zamvistra/display/drawing/ZamRegion.h"

#include <gtest/gtest.h>

namespace {

TEST(ZamRegionTest, ContainedAndContainingRectanglesMerge) {
  ZamRegion region;
  region.add({0, 0, 10, 10});
  region.add({2, 2, 3, 3});
  EXPECT_EQ(region.count(), 1);
  region.add({0, 0, 20, 20});
  ASSERT_EQ(region.count(), 1);
  EXPECT_EQ(region.member(0), (ZamRect{0, 0, 20, 20}));
  EXPECT_EQ(region.boundingBox(), (ZamRect{0, 0, 20, 20}));
}

TEST(ZamRegionTest, TouchingIsNotIntersecting) {
  ZamRegion region;
  region.add({0, 0, 10, 10});
  region.add({10, 0, 10, 10});
  EXPECT_EQ(region.count(), 2);
  EXPECT_EQ(region.boundingBox(), (ZamRect{0, 0, 20, 10}));
  EXPECT_FALSE(region.contains({5, 0, 10, 10}));  // covered only by two members
  EXPECT_TRUE(region.contains({10, 0, 10, 10}));
  EXPECT_FALSE(region.intersects({20, 0, 5, 5}));  // right edge excluded
  EXPECT_TRUE(region.intersects({19, 9, 5, 5}));
  EXPECT_FALSE(ZamRegion().intersects({0, 0, 5, 5}));
}

TEST(ZamRegionTest, MovesToTheHeapAndBack) {
  ZamRegion region;
  for (int i = 0; i < 9; ++i) region.add({i * 20, 0, 10, 10});
  EXPECT_EQ(region.count(), 9);
  EXPECT_EQ(region.capacity(), 9);
  EXPECT_TRUE(region.usesHeap());
  ZamRegion copy(region);
  EXPECT_EQ(copy.member(8), (ZamRect{160, 0, 10, 10}));
  // Spans x -1 to 198 and y -1 to 18, so it swallows all nine members; with one left, storage
  // returns from the heap to the capacity of 8.
  region.add({-1, -1, 200, 20});
  EXPECT_EQ(region.count(), 1);
  EXPECT_EQ(region.capacity(), 8);
  EXPECT_FALSE(region.usesHeap());
  copy = region;
  EXPECT_EQ(copy.count(), 1);
  EXPECT_FALSE(copy.usesHeap());
}

TEST(ZamRegionTest, ClipsGrowsAndMoves) {
  ZamRegion region({0, 0, 10, 10});
  region.add({50, 50, 10, 10});
  region.intersection({0, 0, 20, 20});
  ASSERT_EQ(region.count(), 2);
  EXPECT_EQ(region.member(1).width, 0u);  // missed: stays counted, empty
  // The old 60 by 60 box clipped to 20 by 20, not the extent of the members, which is only 10 by
  // 10.
  EXPECT_EQ(region.boundingBox(), (ZamRect{0, 0, 20, 20}));
  region.grow(-20, 0);
  // A width of 10 shrinks to 0 and no further, as the field is unsigned; x stays 0, so the move
  // below gives 5.
  EXPECT_EQ(region.member(0).width, 0u);
  region.translate(5, -5);
  EXPECT_EQ(region.member(0).x, 5);
  EXPECT_EQ(region.boundingBox().y, -5);
}

TEST(ZamRegionTest, InverseTransformMapsEveryMember) {
  ZamRegion region({2, 2, 6, 6});
  region.add({20, 20, 2, 2});
  ZamTransformer zoom(2, 0, 0, 2, 0, 0);
  region.inverseTransform(&zoom);
  EXPECT_EQ(region.member(0), (ZamRect{1, 1, 3, 3}));
  EXPECT_EQ(region.member(1), (ZamRect{10, 10, 1, 1}));
  ZamTransformer quarterTurn(0, -1, 1, 0, 0, 0);
  // The turn sends (x, y) to (-y, x), so its inverse takes corners (-5, 0) and (0, 10) to (0, 5)
  // and (10, 0).
  ZamRegion turned({-5, 0, 5, 10});
  turned.inverseTransform(&quarterTurn);
  EXPECT_EQ(turned.member(0), (ZamRect{0, 0, 10, 5}));
  ZamTransformer flat(0, 0, 0, 0, 0, 0);
  turned.inverseTransform(&flat);  // not invertible: unchanged
  EXPECT_EQ(turned.member(0), (ZamRect{0, 0, 10, 5}));
  turned.inverseTransform(nullptr);
  EXPECT_EQ(turned.member(0), (ZamRect{0, 0, 10, 5}));
}

}  // namespace
