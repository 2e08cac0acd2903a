/*
 * Exercises open, closed and filled splines: editing their control points, drawing, hit testing,
 * bounding boxes, and their form in panel files. Most drawing and box checks share one arch of
 * four control points, whose curve passes its ends but not its middle points. Malformed input is
 * checked both ways, as an empty list given in code and as broken entries in a panel file.
 */
#include "zamvistra/graphics/internal/ZamSpline.h"

#include "zamvistra/display/drawing/ZamGeometry.h"
#include "zamvistra/display/drawing/ZamTransformer.h"
#include "zamvistra/graphics/GraphicsBoard.h"
#include "zamvistra/graphics/PanelBoard.h"
#include "zamvistra/graphics/PanelFileHead.h"
#include "zamvistra/graphics/PanelTextFixture.h"
#include "zamvistra/graphics/internal/ZamClosedSpline.h"
#include "zamvistra/graphics/shapes/ZamFilledSpline.h"

#include <memory>
#include <sstream>
#include <string>

namespace {

const std::vector<ZamPoint> kArch = {{10, 60}, {10, 10}, {90, 10}, {90, 60}};

TEST(ZamSplineTest, ControlPointsAreEditedAndTheBoxFollows) {
  GraphicsBoard b;
  ZamSpline spline(&b.display, {{0, 0}, {10, 0}, {10, 10}, {20, 10}});
  spline.removePoints(0, 4);  // at least one point stays
  EXPECT_EQ(spline.getCardinal(), 4u);
  spline.removePoints(2, 5);  // beyond the end
  EXPECT_EQ(spline.getCardinal(), 4u);
  // Three points go from index 1, so only the first, 0,0, is left. Its box is still 1 by 1, not
  // empty.
  spline.removePoints(1, 3);
  ASSERT_EQ(spline.getCardinal(), 1u);
  ZamRect box;
  spline.boundingBox(box, nullptr);
  EXPECT_EQ(box, (ZamRect{0, 0, 1, 1}));
  const ZamPoint more[] = {{30, 40}, {50, 40}};
  // An index past the end appends. With the insertion at 0 that follows, the list becomes -5,3;
  // 0,0; 30,40; 50,40.
  spline.addPoints(2, more, 99);
  spline.addPoint(ZamPoint{-5, 3}, 0);
  spline.setPoint(ZamPoint{7, 7}, 9);  // ignored beyond the end
  spline.translatePoint(ZamPoint{1, 1}, 1);
  ZamPoint p;
  spline.getPoint(p, 1);
  EXPECT_EQ(p, (ZamPoint{1, 1}));
  spline.getPoint(p, 3);
  EXPECT_EQ(p, (ZamPoint{50, 40}));
  EXPECT_EQ(spline.getCardinal(), 4u);
}

TEST(ZamSplineTest, SplinesDrawAndHitTheirCurve) {
  GraphicsBoard b;
  ZamSpline open(&b.display, kArch, b.red);
  open.draw(b.bitmap, nullptr, nullptr);
  EXPECT_TRUE(b.inked(10, 60));  // the curve passes its end points
  EXPECT_TRUE(b.inked(90, 57));
  // This point lies inside the arch but off the curve, which is what tells an open spline from a
  // filled one in the cases below.
  EXPECT_FALSE(b.inked(50, 40));
  struct Case {
    ZamPoint point;
    bool open, filled;
  };
  const Case cases[] = {{{10, 60}, true, true}, {{50, 40}, false, true}, {{50, 70}, false, false}};
  ZamFilledSpline filled(&b.display, kArch);
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.point.x << "," << c.point.y);
    EXPECT_EQ(open.contains(c.point, c.point, nullptr), c.open);
    EXPECT_EQ(filled.contains(c.point, c.point, nullptr), c.filled);
  }
  ZamFilledSpline shape(&b.display, kArch, b.red);
  // These coefficients leave points where they are, so drawing goes through a transformer while
  // the expected pixel stays the same.
  ZamTransformer shift(1, 0, 0, 1, 0, 0);
  GraphicsBoard c;
  shape.draw(c.bitmap, &shift, nullptr);
  EXPECT_TRUE(c.inked(50, 40));
  ZamClosedSpline closed(&c.display, {{5, 5}}, c.red);  // one point draws safely
  closed.draw(c.bitmap, nullptr, nullptr);
}

TEST(ZamSplineTest, BoxesComeFromTheFlattenedCurve) {
  GraphicsBoard b;
  ZamSpline spline(&b.display, kArch);
  ZamRect box;
  spline.boundingBox(box, nullptr);
  EXPECT_EQ(box.x, 10);
  EXPECT_EQ(box.width, 80u);
  EXPECT_GT(box.y, 10);  // the curve stays below its middle control points
  ZamTransformer twice(2, 0, 0, 2, 0, 0);
  ZamRect scaled;
  spline.boundingBox(scaled, &twice);
  EXPECT_EQ(scaled.x, 20);
  // The plain width doubled would be 160, so a scaled box must not be computed by doubling the
  // plain one.
  EXPECT_EQ(scaled.width, 161u);
  spline.applyTransform(twice);
  EXPECT_EQ(spline.getPoints()[3], (ZamPoint{180, 120}));
}

TEST(ZamSplineTest, NoPointsIsReported) {
  GraphicsBoard b;
  ZamSpline empty(&b.display, {});
  // The constructor reports once and still leaves an object that can be hit tested and drawn.
  EXPECT_EQ(b.errors.lines, std::vector<std::string>{"E:ZamPolyPoints::ZamPolyPoints: no points"});
  EXPECT_FALSE(empty.contains(ZamPoint{0, 0}, ZamPoint{0, 0}, nullptr));
  empty.draw(b.bitmap, nullptr, nullptr);
}

TEST(ZamSplineTest, SplinesAreReadAndWrittenBackByteForByte) {
  const std::string text = std::string(kOnePalettePanelHead) +
                           "ZamObjects 3\n"
                           "{ 0 0 ZamSpline 3\n1 2 3 4 5 6 } 0\n"
                           "{ 1 0 ZamClosedSpline 11\n0 0 1 1 2 2 3 3 4 4 5 5 6 6 7 7 8 8 9 9\n10 10 } 0\n"
                           "{ 2 0 ZamFilledSpline 1\n-4 7 } 0\n"
                           "EOF\n";
  // The second entry has eleven points: the writer must break the line after the tenth for the
  // text to match.
  EXPECT_EQ(panelWrittenBack(text), text);
}

TEST(ZamSplineTest, MalformedPointListsAreReported) {
  const char* const cases[] = {
      "{ 0 0 ZamSpline 0 } 0\n",
      "{ 0 0 ZamSpline -2\n1 2 3 4 } 0\n",
      "{ 0 0 ZamSpline 4000000000\n1 2 } 0\n",
      "{ 0 0 ZamSpline 3\n1 2 3 4 } 0\n",
      "{ 0 0 ZamFilledSpline 2\n1 2 x 4 } 0\n",
  };
  // A count of zero, a negative one, one far above the points given, one point too few, and a
  // coordinate that is no number all end in the same report.
  for (const char* entry : cases) {
    SCOPED_TRACE(entry);
    EXPECT_EQ(firstRefusedEntryReport(kOnePalettePanelHead, entry), "E:ZamInput::readObjectBlock: No Object.");
  }
}

}  // namespace
