/*
 * Checks rectangles with rounded corners, outlined and filled, through drawing, hit tests, panel
 * text and the choice of a radius. Hit tests and boxes are expected to answer as for plain
 * rectangles, so the radius shows in the drawing and in the panel text. A radius that is zero or
 * negative has been replaced by the time the entry is read, which is why the text compared byte
 * for byte uses positive ones.
 */
#include "zamvistra/graphics/internal/ZamRoundRectangle.h"

#include "zamvistra/display/drawing/ZamTransformer.h"
#include "zamvistra/graphics/GraphicsBoard.h"
#include "zamvistra/graphics/PanelBoard.h"
#include "zamvistra/graphics/PanelFileHead.h"
#include "zamvistra/graphics/PanelTextFixture.h"
#include "zamvistra/graphics/internal/ZamFilledRoundRectangle.h"

#include <sstream>
#include <string>

namespace {

TEST(ZamRoundRectangleTest, DrawsRoundedCornersOutlinedOrFilled) {
  GraphicsBoard b;
  ZamRoundRectangle outline(&b.display, ZamRect{10, 10, 40, 30}, 10, b.red);
  outline.draw(b.bitmap, nullptr, nullptr);
  EXPECT_TRUE(b.inked(30, 10));   // the middle of the top side
  EXPECT_FALSE(b.inked(10, 10));  // the corner is cut
  EXPECT_FALSE(b.inked(30, 25));  // the inside stays clear
  ZamFilledRoundRectangle filled(&b.display, ZamRect{0, 0, 20, 10}, 4, b.red);
  ZamTransformer shift(1, 0, 0, 1, 70, 50);
  filled.draw(b.bitmap, &shift, nullptr);
  // Shifted by (70, 50), the 20 by 10 area has its centre at (80, 55), and its corner (70, 50) is
  // cut by the radius of 4.
  EXPECT_TRUE(b.inked(80, 55));
  EXPECT_FALSE(b.inked(70, 50));
}

TEST(ZamRoundRectangleTest, HitTestsAreThoseOfTheRectangles) {
  GraphicsBoard b;
  ZamRoundRectangle outline(&b.display, ZamRect{20, 20, 80, 40}, 6);
  ZamFilledRoundRectangle filled(&b.display, ZamRect{20, 20, 80, 40}, 6);
  ZamPoint middle{50, 40}, side{50, 20};
  EXPECT_FALSE(outline.contains(middle, middle, nullptr));
  EXPECT_TRUE(outline.contains(side, side, nullptr));
  EXPECT_TRUE(filled.contains(middle, middle, nullptr));
  ZamRect box;
  ZamTransformer twice(2, 0, 0, 2, 0, 0);
  filled.boundingBox(box, &twice);
  // Place and size both double: 20 to 40, 80 to 160 and 40 to 80.
  EXPECT_EQ(box, (ZamRect{40, 40, 160, 80}));
}

TEST(ZamRoundRectangleTest, AreReadAndWrittenBackByteForByte) {
  const std::string text = std::string(kOnePalettePanelHead) +
                           "ZamObjects 2\n"
                           "{ 0 0 ZamRoundRectangle 36 195 472 290 12 } 0\n"
                           "{ 1 0 ZamFilledRoundRectangle 1 2 30 40 3 } 0\n"
                           "EOF\n";
  EXPECT_EQ(panelWrittenBack(text), text);
}

TEST(ZamRoundRectangleTest, ARadiusOfZeroBecomesAnEighthOfTheSmallerSide) {
  PanelBoard b;
  std::istringstream in(std::string(kOnePalettePanelHead) +
                        "ZamObjects 2\n{ 0 0 ZamRoundRectangle 0 0 80 40 0 } 0\n"
                        "{ 1 0 ZamFilledRoundRectangle 0 0 80 40 -3 } 0\nEOF\n");
  ASSERT_TRUE(b.container->read(in));
  auto* outline = dynamic_cast<ZamRoundRectangle*>(b.container->getObjects().at(0));
  auto* filled = dynamic_cast<ZamFilledRoundRectangle*>(b.container->getObjects().at(1));
  ASSERT_NE(outline, nullptr);
  ASSERT_NE(filled, nullptr);
  // Both 0 and -3 give the smaller side divided by eight: 40 / 8 = 5.
  EXPECT_EQ(outline->radius(), 5);
  EXPECT_EQ(filled->radius(), 5);
}

TEST(ZamRoundRectangleTest, MalformedRadiiAreReported) {
  // A missing radius, a word and 70000 each refuse the entry, whereas zero and negative radii are
  // accepted and replaced.
  const char* const cases[] = {
      "{ 0 0 ZamRoundRectangle 1 2 3 4 } 0\n",
      "{ 0 0 ZamRoundRectangle 1 2 3 4 x } 0\n",
      "{ 0 0 ZamFilledRoundRectangle 1 2 3 4 70000 } 0\n",
  };
  for (const char* entry : cases) {
    SCOPED_TRACE(entry);
    EXPECT_EQ(firstRefusedEntryReport(kOnePalettePanelHead, entry), "E:ZamInput::readObjectBlock: No Object.");
  }
}

}  // namespace
