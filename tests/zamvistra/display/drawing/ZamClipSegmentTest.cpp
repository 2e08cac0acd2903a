/*
 * Cuts segments to a rectangle, where both end points are rewritten in place and the result tells
 * whether anything is left, and intersects a segment with an edge.
 */
#include "zamvistra/display/internal/ZamClipSegment.h"

#include "zamvistra/display/MessageBoxRecorder.h"

#include <gtest/gtest.h>

namespace {

TEST(ZamClipSegmentTest, ClipsToTheRectangleOrRejects) {
  const ZamRect rect{0, 0, 20, 20};
  struct Case {
    const char* name;
    ZamPoint p0, p1;
    bool kept;
    ZamPoint q0, q1;
  } cases[] = {
      {"inside", {2, 3}, {15, 17}, true, {2, 3}, {15, 17}},
      {"from the left", {-10, 5}, {10, 5}, true, {0, 5}, {10, 5}},
      {"across", {-10, 10}, {30, 10}, true, {0, 10}, {20, 10}},
      {"entirely left", {-10, 5}, {-1, 8}, false, {}, {}},
      {"on the top edge", {2, 0}, {10, 0}, false, {}, {}},
      {"diagonal out of the bottom", {10, 10}, {30, 30}, true, {10, 10}, {20, 20}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ZamPoint p0 = c.p0;
    ZamPoint p1 = c.p1;
    ASSERT_EQ(ZamClipSegment(p0, p1, rect), c.kept);
    // A rejected segment has no expected points, so its end points go unchecked.
    if (!c.kept) continue;
    EXPECT_EQ(p0, c.q0);
    EXPECT_EQ(p1, c.q1);
  }
}

TEST(ZamClipSegmentTest, IntersectionWithAnEdgeThatIsNeitherHorizontalNorVertical) {
  // The segment climbs 10 over a width of 20, so halfway, at x = 0, it is at y = 5.
  const ZamPoint& vertical = ZamSegmentIntersection({-10, 0}, {10, 10}, {0, 0}, {0, 20});
  EXPECT_EQ(vertical, (ZamPoint{0, 5}));
  // The recorder has to be there before the call that raises the message box.
  MessageBoxRecorder recorder;
  const ZamPoint& slanted = ZamSegmentIntersection({0, 0}, {1, 1}, {0, 0}, {5, 5});
  EXPECT_EQ(slanted, (ZamPoint{0, 5}));  // the previous result
  ASSERT_EQ(recorder.boxes.size(), 1u);
  EXPECT_EQ(recorder.boxes[0].text, "Intersection. Segment is neither H or V");
}

}  // namespace
