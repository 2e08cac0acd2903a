/*
 * Compares an outlined rectangle with a filled one: which points hit each, which pixels each inks,
 * and what a copy takes along. The outline is hit on or near its sides, the filled one over its
 * whole area with the edges included but without a margin outside.
 */
#include "zamvistra/graphics/shapes/ZamRectangle.h"

#include "zamvistra/display/drawing/ZamGeometry.h"
#include "zamvistra/graphics/GraphicsBoard.h"
#include "zamvistra/graphics/shapes/ZamFilledRectangle.h"

namespace {

struct HitCase {
  ZamPoint point;
  bool outline;
  bool filled;
};

TEST(ZamRectangleTest, OnlyTheOutlineOfAPlainRectangleIsSensitive) {
  const HitCase cases[] = {
      {{50, 40}, false, true},   // the middle
      {{20, 20}, true, true},    // a corner
      {{50, 20}, true, true},    // the top side
      {{100, 40}, true, true},   // the right side (x + width)
      {{50, 60}, true, true},    // the bottom side
      {{50, 18}, true, false},   // within the tolerance outside
      {{50, 10}, false, false},  // too far outside
      {{103, 40}, false, false},
  };
  GraphicsBoard b;
  ZamRectangle outline(&b.display, ZamRect{20, 20, 80, 40});
  ZamFilledRectangle filled(&b.display, ZamRect{20, 20, 80, 40});
  // The near cases above depend on this setting: a point 2 outside the outline hits and one 3
  // outside does not, so the test stops here if it differs.
  ASSERT_EQ(int(ZamGetPointTolerance()), 8);
  for (const HitCase& c : cases) {
    SCOPED_TRACE(testing::Message() << c.point.x << "," << c.point.y);
    EXPECT_EQ(outline.contains(c.point, c.point, nullptr), c.outline);
    EXPECT_EQ(filled.contains(c.point, c.point, nullptr), c.filled);
  }
}

TEST(ZamRectangleTest, DrawsItsOutlineOrItsArea) {
  GraphicsBoard b;
  ZamRectangle outline(&b.display, ZamRect{10, 10, 20, 10}, b.red);
  outline.draw(b.bitmap, nullptr, nullptr);
  EXPECT_TRUE(b.inked(10, 10));
  // The last inked pixel is (10 + 20 - 1, 10 + 10 - 1).
  EXPECT_TRUE(b.inked(29, 19));
  EXPECT_FALSE(b.inked(20, 15));
  EXPECT_EQ(b.ink(), (ZamRect{10, 10, 20, 10}));
  ZamFilledRectangle filled(&b.display, ZamRect{50, 10, 20, 10}, b.red);
  ZamTransformer shift(1, 0, 0, 1, 5, 30);
  filled.draw(b.bitmap, &shift, nullptr);
  // The shift puts the area at (55, 40), 20 by 10, while (60, 15) lies in the unshifted area and
  // must stay clear.
  EXPECT_TRUE(b.inked(60, 45));
  EXPECT_FALSE(b.inked(60, 15));
}

TEST(ZamRectangleTest, CopiesAreIndependent) {
  GraphicsBoard b;
  ZamFilledRectangle r(&b.display, ZamRect{1, 2, 3, 4}, b.red);
  r.setName("Original");
  std::unique_ptr<ZamGraphic> copy(r.copy());
  copy->translate(10, 10);
  EXPECT_EQ(r.rect(), (ZamRect{1, 2, 3, 4}));
  EXPECT_EQ(copy->getName(), nullptr);  // the name does not travel
  EXPECT_EQ(copy->getPalette(), b.red);
}

}  // namespace
