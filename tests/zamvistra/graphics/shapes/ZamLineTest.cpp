/*
 * Covers plain lines, arrow lines and relief lines: what they ink, which points hit them, the box
 * they report and how they travel through properties and panel text. A plain line inks both end
 * pixels, while its box spans the difference of the ends, with 1 in place of zero, so the two can
 * differ by a pixel. A transformer is either passed to a call, for that call alone, or stored in
 * the line by applyTransform. The panel tests read entries through a container and expect the same
 * bytes back, or a refusal for malformed ones.
 */
#include "zamvistra/graphics/shapes/ZamLine.h"

#include "zamvistra/display/PropertyRoundTrip.h"
#include "zamvistra/display/drawing/ZamGeometry.h"
#include "zamvistra/display/drawing/ZamTransformer.h"
#include "zamvistra/display/values/ZamPointValue.h"
#include "zamvistra/display/values/ZamSymbol.h"
#include "zamvistra/display/values/ZamValue.h"
#include "zamvistra/graphics/GraphicsBoard.h"
#include "zamvistra/graphics/PanelBoard.h"
#include "zamvistra/graphics/PanelFileHead.h"
#include "zamvistra/graphics/PanelTextFixture.h"
#include "zamvistra/graphics/internal/ZamArrowLine.h"
#include "zamvistra/graphics/shapes/ZamReliefLine.h"

#include <memory>
#include <sstream>
#include <string>

namespace {

TEST(ZamLineTest, DrawsBothEndPixels) {
  GraphicsBoard b;
  ZamLine line(&b.display, ZamPoint{10, 20}, ZamPoint{40, 20}, b.red);
  line.draw(b.bitmap, nullptr, nullptr);
  // From x = 10 to 40 with both ends inked makes 40 - 10 + 1 = 31 pixels.
  EXPECT_EQ(b.ink(), (ZamRect{10, 20, 31, 1}));
  ZamLine slanted(&b.display, ZamPoint{0, 0}, ZamPoint{10, 10}, b.red);
  // The shift adds (50, 40): the ends go to (50, 40) and (60, 50), the middle (5, 5) goes to (55,
  // 45), and (61, 51) is one step past the end.
  ZamTransformer shift(1, 0, 0, 1, 50, 40);
  slanted.draw(b.bitmap, &shift, nullptr);
  EXPECT_TRUE(b.inked(50, 40));
  EXPECT_TRUE(b.inked(55, 45));
  EXPECT_TRUE(b.inked(60, 50));
  EXPECT_FALSE(b.inked(61, 51));
}

TEST(ZamLineTest, PointsOnTheSegmentHitIt) {
  struct Case {
    ZamPoint point;
    bool hit;
  };
  // The line lies at y = 10, so a point 2 away still hits and one 4 away does not. The last case
  // is on the line's extension, 30 beyond its end.
  const Case cases[] = {
      {{10, 10}, true},  {{50, 10}, true},  {{90, 10}, true},   {{50, 12}, true},
      {{50, 14}, false}, {{50, 30}, false}, {{120, 10}, false},
  };
  GraphicsBoard b;
  ZamLine line(&b.display, ZamPoint{10, 10}, ZamPoint{90, 10});
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.point.x << "," << c.point.y);
    EXPECT_EQ(line.contains(c.point, c.point, nullptr), c.hit);
  }
  // Through a transformer the transformed point is tested.
  ZamTransformer twice(2, 0, 0, 2, 0, 0);
  // Doubled, the line runs from (20, 20) to (180, 20). The second point is the one compared: (100,
  // 20) lies on it, while (50, 10) would hit the untransformed line but is 10 away from this one.
  EXPECT_TRUE(line.contains(ZamPoint{0, 0}, ZamPoint{100, 20}, &twice));
  EXPECT_FALSE(line.contains(ZamPoint{0, 0}, ZamPoint{50, 10}, &twice));
}

TEST(ZamLineTest, BoxesSpanTheEndPointsAndAreNeverEmpty) {
  struct Case {
    ZamPoint from, to;
    ZamRect box;
  };
  // The ends may come in either order: from (30, 40) to (10, 15) the box starts at the smaller
  // coordinates and measures 30 - 10 = 20 by 40 - 15 = 25.
  const Case cases[] = {
      {{30, 40}, {10, 15}, {10, 15, 20, 25}},
      {{5, 5}, {5, 5}, {5, 5, 1, 1}},    // zero length
      {{0, 7}, {20, 7}, {0, 7, 20, 1}},  // horizontal
  };
  GraphicsBoard b;
  for (const Case& c : cases) {
    ZamLine line(&b.display, c.from, c.to);
    ZamRect box;
    line.boundingBox(box, nullptr);
    EXPECT_EQ(box, c.box);
  }
  ZamLine line(&b.display, ZamPoint{1, 2}, ZamPoint{3, 6});
  ZamTransformer t(2, 0, 0, 2, 10, 0);
  // t maps x to 2x + 10 and y to 2y, so the ends (1, 2) and (3, 6) become (12, 4) and (16, 12).
  line.applyTransform(t);
  EXPECT_EQ(line.from(), (ZamPoint{12, 4}));
  EXPECT_EQ(line.to(), (ZamPoint{16, 12}));
  ZamRect box;
  line.boundingBox(box, &t);
  // Here t works on the ends already stored: x goes from 12 and 16 to 34 and 42, y from 4 and 12
  // to 8 and 24, hence 8 by 16.
  EXPECT_EQ(box, (ZamRect{34, 8, 8, 16}));
  ZamLine empty(&b.display, ZamPoint{4, 4}, ZamPoint{4, 4}, b.red);
  empty.draw(b.bitmap, nullptr, nullptr);  // draws safely
  EXPECT_TRUE(empty.contains(ZamPoint{4, 4}, ZamPoint{4, 4}, nullptr));
}

TEST(ZamLineTest, SymmetryExchangesEndsOrCoordinates) {
  struct Case {
    int direction;
    ZamPoint from, to;
  };
  // Expected ends for a line from (1, 2) to (3, 4): 16 exchanges the ends, 32 exchanges just their
  // x, 64 just their y, and 1 changes nothing.
  const Case cases[] = {
      {16, {3, 4}, {1, 2}},
      {32, {3, 2}, {1, 4}},
      {64, {1, 4}, {3, 2}},
      {1, {1, 2}, {3, 4}},
  };
  GraphicsBoard b;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.direction);
    ZamLine line(&b.display, ZamPoint{1, 2}, ZamPoint{3, 4});
    line.symmetry(c.direction);
    EXPECT_EQ(line.from(), c.from);
    EXPECT_EQ(line.to(), c.to);
  }
}

TEST(ZamLineTest, EndPointsAreReadAndWrittenAsPointValues) {
  GraphicsBoard b;
  ZamLine line(&b.display, ZamPoint{5, 7}, ZamPoint{9, 9});
  ZamValue from(ZamGetSymbol("from", 1));
  line.queryValue(from);
  auto* point = dynamic_cast<ZamPointValue*>(from.getObject());
  ASSERT_NE(point, nullptr);
  EXPECT_EQ(point->point(), (ZamPoint{5, 7}));
  ZamValue to(ZamGetSymbol("to", 1));
  to = ZamPoint{20, 30};
  EXPECT_TRUE(line.applyValue(to));
  EXPECT_EQ(line.to(), (ZamPoint{20, 30}));
  std::ostringstream out;
  line.print(out);
  // After the two ends comes the box: corner (5, 7), width 20 - 5 = 15, height 30 - 7 = 23.
  EXPECT_EQ(out.str(), "(ZamLine: 5 7 20 30 5 7 15 23)\n");
}

// The end point the line answers for a name.
ZamPoint queriedPoint(ZamLine& line, const char* name) {
  ZamValue value(ZamGetSymbol(name, 1));
  line.queryValue(value);
  auto* point = dynamic_cast<ZamPointValue*>(value.getObject());
  // An answer that is not a point gives (-999, -999), which matches no end point expected here, so
  // the comparison fails instead of a null pointer being followed.
  return point ? point->point() : ZamPoint{-999, -999};
}

TEST(ZamLineTest, PropertiesReadSetAndReadAgain) {
  GraphicsBoard b;
  ZamLine line(&b.display, ZamPoint{5, 7}, ZamPoint{9, 9});
  expectAccessorsInOrder(line, {"from", "to"});
  // The end points are point objects, which have no text form.
  for (const char* name : {"from", "to"}) {
    SCOPED_TRACE(name);
    ZamValue descriptor(ZamGetSymbol(name, 1));
    ASSERT_TRUE(line.getValueDescriptor(descriptor));
    EXPECT_EQ(descriptor.getTypeCode(), ZamTypeCode::Object);
    ZamValue read(ZamGetSymbol(name, 1));
    line.queryValue(read);
    EXPECT_EQ(read.getTypeCode(), ZamTypeCode::Object);
  }
  EXPECT_EQ(queriedPoint(line, "from"), (ZamPoint{5, 7}));
  EXPECT_EQ(queriedPoint(line, "to"), (ZamPoint{9, 9}));
  ZamValue to(ZamGetSymbol("to", 1));
  to = ZamPoint{-4, 30};
  EXPECT_TRUE(line.checkValue(to));
  EXPECT_TRUE(line.changeValue(to));
  EXPECT_EQ(queriedPoint(line, "to"), (ZamPoint{-4, 30}));
  ZamValue from(ZamGetSymbol("from", 1));
  from = ZamPoint{1, 2};
  EXPECT_TRUE(line.changeValue(from));
  EXPECT_EQ(line.from(), (ZamPoint{1, 2}));
  // Another object, or none, leaves the end point where it was.
  from = ZamRect{0, 0, 3, 3};
  EXPECT_FALSE(line.changeValue(from));
  from.setObject(nullptr);
  EXPECT_FALSE(line.changeValue(from));
  EXPECT_EQ(line.from(), (ZamPoint{1, 2}));
  expectUnknownNameRefused(line);
  ZamValue number;
  number = std::int32_t(3);
  expectWrongTypeRefused(line, "from", number);
  expectWrongTypeRefused(line, "to", number);
  EXPECT_EQ(line.to(), (ZamPoint{-4, 30}));
  // The palette's properties still answer below the line's.
  EXPECT_EQ(queriedText(line, "lineWidth"), "0");
}

TEST(ZamLineTest, ArrowLinesDrawTheirHeadAndBoxIt) {
  GraphicsBoard b;
  ZamArrowLine arrow(&b.display, ZamPoint{10, 40}, ZamPoint{90, 40}, 0.5f, b.red);
  arrow.draw(b.bitmap, nullptr, nullptr);
  EXPECT_TRUE(b.inked(10, 40));
  EXPECT_TRUE(b.inked(90, 40));
  // At 0.5 the head's point is at x = 10 + 0.5 * 80 = 50, so 47 lies 3 before it and 52 lies 2
  // past it.
  EXPECT_TRUE(b.inked(47, 38));   // inside the head, which ends at the middle
  EXPECT_FALSE(b.inked(44, 37));  // before its base
  EXPECT_FALSE(b.inked(52, 38));  // beyond its point
  ZamRect box;
  arrow.boundingBox(box, nullptr);
  ZamPoint head[3];
  ZamComputeArrow(ZamPoint{10, 40}, ZamPoint{90, 40}, 0.5f, head);
  // The width comes from the line's ends, 90 - 10 = 80. The height comes from the head, whose
  // points 1 and 2 reach above and below the line.
  EXPECT_EQ(box, (ZamRect{10, head[1].y, 80, std::uint32_t(head[2].y - head[1].y)}));
  ZamValue position(ZamGetSymbol("arrowPosition", 1));
  position = 0.25f;
  EXPECT_TRUE(arrow.applyValue(position));
  EXPECT_FLOAT_EQ(arrow.arrowPosition(), 0.25f);
  std::unique_ptr<ZamGraphic> copy(arrow.copy());
  EXPECT_FLOAT_EQ(static_cast<ZamArrowLine*>(copy.get())->arrowPosition(), 0.25f);
}

TEST(ZamLineTest, AReliefLineFillsADarkBandAboveALightOne) {
  GraphicsBoard b;
  ZamReliefLine relief(&b.display, ZamPoint{1, 31}, ZamPoint{100, 31}, 1, b.white);
  ASSERT_NE(relief.lightPalette(), relief.darkPalette());
  relief.draw(b.bitmap, nullptr, nullptr);
  plat::ColorRef above = b.at(50, 30), below = b.at(50, 32);
  EXPECT_TRUE(b.inked(50, 30));
  EXPECT_NE(above, below);
  EXPECT_FALSE(b.inked(50, 28));
  EXPECT_FALSE(b.inked(50, 34));
  ZamRect box;
  ZamReliefLine panelLine(&b.display, ZamPoint{1, 31}, ZamPoint{788, 31}, 1);
  panelLine.boundingBox(box, nullptr);
  // With 1 as the last argument the box starts one above the line, at 31 - 1 = 30, and is 2 high;
  // its width is 788 - 1 = 787.
  EXPECT_EQ(box, (ZamRect{1, 30, 787, 2}));
  ZamPalette* light = relief.lightPalette();
  relief.invert(0);
  EXPECT_EQ(relief.darkPalette(), light);
}

TEST(ZamLineTest, AReliefLineIsHitInsideItsBands) {
  struct Case {
    ZamPoint from, to, point;
    bool hit;
  };
  // Horizontal, vertical and slanted lines each get a near and a far point: (19, 30) is 1 left of
  // the vertical line, (40, 30) is 20 right of it.
  const Case cases[] = {
      {{10, 10}, {90, 10}, {50, 10}, true}, {{10, 10}, {90, 10}, {50, 20}, false},
      {{20, 5}, {20, 60}, {19, 30}, true},  {{20, 5}, {20, 60}, {40, 30}, false},
      {{10, 10}, {60, 60}, {35, 35}, true}, {{10, 10}, {60, 60}, {10, 60}, false},
      {{7, 7}, {7, 7}, {50, 50}, false},  // a zero-length relief line is safe
  };
  GraphicsBoard b;
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.point.x << "," << c.point.y);
    ZamReliefLine relief(&b.display, c.from, c.to, 2);
    EXPECT_EQ(relief.contains(c.point, c.point, nullptr), c.hit);
    ZamRect box;
    relief.boundingBox(box, nullptr);
    // A vertical or zero-length line must still report a box with some width, and drawing it must
    // return.
    EXPECT_GE(box.width, 1u);
    relief.draw(b.bitmap, nullptr, nullptr);
  }
}

TEST(ZamLineTest, LinesAreReadAndWrittenBackByteForByte) {
  PanelBoard b;
  const std::string text = std::string(kOnePalettePanelHead) +
                           "ZamObjects 3\n"
                           "{ 0 0 ZamLine 1 2 30 40 } 0\n"
                           "{ 1 0 ZamArrowLine 10 10 80 10 0.75 } 0\n"
                           "{ 2 0 ZamReliefLine 1 31 788 31 1 } 0\n"
                           "EOF\n";
  std::istringstream in(text);
  ASSERT_TRUE(b.container->read(in));
  EXPECT_TRUE(b.errors.lines.empty());
  ASSERT_EQ(b.container->getObjects().size(), 3u);
  auto* arrow = dynamic_cast<ZamArrowLine*>(b.container->getObjects()[1]);
  ASSERT_NE(arrow, nullptr);
  EXPECT_FLOAT_EQ(arrow->arrowPosition(), 0.75f);
  std::ostringstream out;
  b.container->write(out, "Wed Mar 04 09:19:17 1998");
  EXPECT_EQ(out.str(), text);
}

TEST(ZamLineTest, MalformedLineEntriesAreReported) {
  // Too few numbers, a word in place of a number, and values out of range: 99999999999 exceeds 32
  // bits, 1e99 exceeds a float's maximum of about 3.4e38, and a relief line refuses -1 and 70000.
  const char* const cases[] = {
      "{ 0 0 ZamLine 1 2 30 } 0\n",
      "{ 0 0 ZamLine 1 2 x 4 } 0\n",
      "{ 0 0 ZamLine 1 2 3 99999999999 } 0\n",
      "{ 0 0 ZamArrowLine 1 2 3 4 } 0\n",
      "{ 0 0 ZamArrowLine 1 2 3 4 half } 0\n",
      "{ 0 0 ZamArrowLine 1 2 3 4 1e99 } 0\n",
      "{ 0 0 ZamReliefLine 1 2 3 4 } 0\n",
      "{ 0 0 ZamReliefLine 1 2 3 4 -1 } 0\n",
      "{ 0 0 ZamReliefLine 1 2 3 4 70000 } 0\n",
  };
  for (const char* entry : cases) {
    SCOPED_TRACE(entry);
    EXPECT_EQ(firstRefusedEntryReport(kOnePalettePanelHead, entry), "E:ZamInput::readObjectBlock: No Object.");
  }
}

}  // namespace
