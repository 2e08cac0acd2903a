/*
 * Checks an affine mapping of integer points and rectangles, forwards and backwards. Points and
 * rectangles are changed in place, results are rounded to whole coordinates, and a mapping without
 * an inverse reports failure and leaves its argument alone. ErrorRecorder captures the warnings
 * that go with such failures.
 */
#include "zamvistra/display/drawing/ZamTransformer.h"

#include "zamvistra/display/ErrorRecorder.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(ZamTransformerTest, IdentityAndItsTolerance) {
  ZamTransformer t;
  ZamPoint p{3, 4};
  t.applyPoint(p);
  EXPECT_EQ(p, (ZamPoint{3, 4}));
  EXPECT_TRUE(t.isIdentity());
  t.translate(1e-13, 0);
  EXPECT_TRUE(t.isIdentity());
  t.translate(0.5, 0);
  EXPECT_FALSE(t.isIdentity());
  // The tolerance also covers the matrix: a factor off by 0.00005 still counts as 1.
  ZamTransformer nearlyOne(1.00005, 0, 0, 1, 0, 0);
  EXPECT_TRUE(nearlyOne.isTranslationOnly());
}

// A half goes to the even neighbour: 1 + 0.5 gives 2, and 2 + 0.5 gives 2 as well, where rounding
// up would give 3.
TEST(ZamTransformerTest, RoundsHalvesToEven) {
  ZamTransformer t;
  t.setTranslation(0.5, 0);
  struct Case {
    ZamPoint in, out;
  } cases[] = {{{0, 0}, {0, 0}}, {{1, 0}, {2, 0}}, {{2, 0}, {2, 0}}, {{-1, 0}, {0, 0}}};
  for (const Case& c : cases) {
    ZamPoint p = c.in;
    t.applyPoint(p);
    EXPECT_EQ(p, c.out) << c.in.x;
  }
  EXPECT_EQ(ZamRoundDouble(2.5), 2);
  EXPECT_EQ(ZamRoundDouble(-3.5), -4);
}

TEST(ZamTransformerTest, MapsRectanglesThroughTwoCorners) {
  ZamTransformer zoom(2, 0, 0, 2, 0, 0);
  ZamRect r{1, 1, 3, 3};
  zoom.apply(r);
  EXPECT_EQ(r, (ZamRect{2, 2, 6, 6}));
  EXPECT_TRUE(zoom.inverse(r));
  EXPECT_EQ(r, (ZamRect{1, 1, 3, 3}));
  ZamTransformer quarterTurn(0, -1, 1, 0, 0, 0);
  ZamRect turned{0, 0, 10, 5};
  // Corners (0, 0) and (10, 5) land on (0, 0) and (-5, 10); the smaller coordinates must become
  // the origin again, so that the size stays positive.
  quarterTurn.apply(turned);
  EXPECT_EQ(turned, (ZamRect{-5, 0, 5, 10}));
  ZamRect flat{4, 4, 0, 3};
  ZamTransformer().applyNonEmpty(flat);
  EXPECT_EQ(flat, (ZamRect{4, 4, 1, 3}));
}

TEST(ZamTransformerTest, ComposesAndInverts) {
  ZamTransformer rotateAndMove(0, -1, 1, 0, 10, 20);
  ZamTransformer scale(2, 0, 0, 3, 1, 1);
  ZamTransformer both = rotateAndMove;
  // The argument of compose acts after the receiver, which is why the direct path applies
  // rotateAndMove first and scale second.
  both.compose(scale);
  ZamPoint direct{7, -2};
  rotateAndMove.applyPoint(direct);
  scale.applyPoint(direct);
  ZamPoint composed{7, -2};
  both.applyPoint(composed);
  EXPECT_EQ(composed, direct);
  ZamTransformer inverse;
  ASSERT_TRUE(both.computeInverse(inverse));
  both.compose(inverse);
  EXPECT_TRUE(both.isIdentity());
  ZamPoint expected{7, -2};
  // Undoing runs in reverse order: the mapping applied last is inverted first.
  scale.inverse(composed);
  rotateAndMove.inverse(composed);
  EXPECT_EQ(composed, expected);
}

TEST(ZamTransformerTest, ASingularTransformerIsNotInverted) {
  ZamTransformer flat(0, 0, 0, 0, 5, 5);
  EXPECT_TRUE(flat.isBad());
  ZamTransformer result(3, 0, 0, 3, 0, 0);
  EXPECT_FALSE(flat.computeInverse(result));
  EXPECT_EQ(result.getX11(), 3);  // untouched
  // Must exist before the inverse calls below, whose warnings it collects, one line for each
  // failed call.
  ErrorRecorder recorder;
  ZamPoint p{1, 2};
  EXPECT_FALSE(flat.inverse(p));
  EXPECT_EQ(p, (ZamPoint{1, 2}));
  ASSERT_EQ(recorder.lines.size(), 1u);
  // rfind with position 0 matches only at the start, so the rest of the warning may vary.
  EXPECT_EQ(recorder.lines[0].rfind("W:ZamTransformer::inverse(ZamPoint&): bad transformer ", 0), 0u);
  ZamRect r{1, 2, 3, 4};
  EXPECT_FALSE(flat.inverse(r));
  EXPECT_EQ(r, (ZamRect{1, 2, 3, 4}));
  ASSERT_EQ(recorder.lines.size(), 2u);
  EXPECT_EQ(recorder.lines[1].rfind("W:ZamTransformer::inverse(ZamRect&): bad transformer ", 0), 0u);
}

}  // namespace
