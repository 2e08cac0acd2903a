/*
 * Checks the button that shows an arrow: the square its look leaves for the arrow, the way the
 * arrow points when drawn, and its direction and box flag as properties and as panel file text.
 * Directions are the single bits 1, 2, 4 and 8 for left, right, up and down. The geometry is asked
 * of the look's handler, while the pointing is judged from the pixels of a bitmap.
 */
#include "zamvistra/gadgets/internal/ZamArrowButton.h"

#include "GadgetBoard.h"
#include "GadgetEntry.h"
#include "GadgetPanel.h"
#include "zamvistra/display/PropertyRoundTrip.h"
#include "zamvistra/display/values/ZamSymbol.h"
#include "zamvistra/display/values/ZamValue.h"
#include "zamvistra/gadgets/looks/ZamWindowsArrowButtonLFHandler.h"

#include <sstream>

// Each row gives the side of the arrow's square for a look, button size and relief thickness. In
// the windows look a size of 10 gives 9 at thickness 2, 8 at 3 and 0 at 4; in win95 it gives 6 at
// thickness 2. Side 0 means there is no room for an arrow.
TEST(ZamArrowButtonTest, TheArrowSquareFollowsSizeThicknessAndPress) {
  struct Case {
    const char* look;
    std::uint32_t size;
    std::uint16_t thickness;
    bool boxed;
    std::uint32_t side;
  };
  const Case cases[] = {
      {"windows", 10, 2, false, 9}, {"windows", 10, 4, false, 0}, {"windows", 10, 3, false, 8},
      {"windows", 20, 4, false, 9}, {"windows", 7, 1, true, 5},   {"win95", 10, 2, false, 6},
      {"win95", 3, 2, false, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.look) + " " + std::to_string(c.size) + "/" + std::to_string(c.thickness));
    GadgetBoard b(c.look);
    ZamArrowButton button(&b.display, 2, ZamRect{10, 10, c.size, c.size}, c.thickness);
    button.setBoxed(c.boxed);
    auto* handler = ZamWindowsArrowButtonLFHandler::of(&button);
    ASSERT_NE(handler, nullptr);
    ZamRect square = handler->arrowSquare(&button, button.getRect());
    EXPECT_EQ(square.width, c.side);
    // Without an arrow there is no position to compare, so the pressed state is skipped.
    if (c.side == 0) continue;
    // Pressing shifts the square one pixel right and down, which makes the arrow move with the
    // button.
    button.invert(0);
    ZamRect pressed = handler->arrowSquare(&button, button.getRect());
    EXPECT_EQ(pressed.x, square.x + 1);
    EXPECT_EQ(pressed.y, square.y + 1);
  }
}

TEST(ZamArrowButtonTest, TheArrowPointsItsWay) {
  GadgetBoard b("win95");
  ZamPalette* black = b.palette("white", "black");
  const std::uint32_t directions[] = {1, 2, 4, 8};
  for (std::uint32_t direction : directions) {
    SCOPED_TRACE(direction);
    // All four arrows are drawn on the same bitmap, so the previous one is wiped before its ink
    // could be counted again.
    b.bitmap->fillRectangle(b.white, ZamRect{0, 0, GadgetBoard::kWidth, GadgetBoard::kHeight});
    ZamArrowButton button(&b.display, direction, ZamRect{10, 10, 24, 24}, 2, black);
    button.draw(b.bitmap, nullptr, nullptr);
    // A triangle: more ink on the side of its base than on the side of its tip.
    const plat::ColorRef ink = plat::rgb(0, 0, 0);
    // The middle of the button on both axes: 10 + 24 / 2. The scan from 12 to 31 leaves out the
    // two pixels of relief on each side.
    const int centre = 22;
    int blackNearTip = 0, blackNearBack = 0;
    for (int y = 12; y < 32; ++y)
      for (int x = 12; x < 32; ++x) {
        if (b.at(x, y) != ink) continue;
        // Signed distance from the middle towards the tip. For direction 1 (left) a black pixel at
        // x = 16 gives 22 - 16 = 6, on the tip's side; x = 28 gives -6, on the base's side.
        int along = direction == 1   ? centre - x
                    : direction == 2 ? x - centre
                    : direction == 4 ? centre - y
                                     : y - centre;
        // Each comparison adds 1 or 0, and pixels on the middle line count for neither side.
        blackNearTip += along > 0;
        blackNearBack += along < 0;
      }
    EXPECT_LT(blackNearTip, blackNearBack);
  }
  // Let go only after the loop, when the last button drawn with the palette is gone.
  black->unLock();
}

TEST(ZamArrowButtonTest, DirectionAndBoxAreReadAndWritten) {
  GadgetPanel p;
  ZamArrowButton button(p.display.get(), 8, ZamRect{0, 0, 16, 16}, 2);
  ZamValue direction(ZamGetSymbol("arrowDirection", 1));
  button.queryValue(direction);
  EXPECT_EQ(std::uint32_t(direction.toDirection()), 8u);
  direction = ZamDirection(4);
  button.applyValue(direction);
  button.setBoxed(true);
  std::string text = written(button);
  // The entry ends with the direction, then the box flag: 4 as set through the property, 1 for
  // boxed.
  EXPECT_EQ(text.substr(text.size() - 4), " 4 1");
  auto* read = readGadgetEntry<ZamArrowButton>(p, "ZamArrowButton", text, "A");
  ASSERT_NE(read, nullptr);
  EXPECT_EQ(read->getArrowDirection(), 4u);
  EXPECT_TRUE(read->isBoxed());
  // Writing the button that was read must give the same text, so nothing is lost between file and
  // object.
  EXPECT_EQ(written(*read), text);
}

TEST(ZamArrowButtonTest, PropertiesReadSetAndReadAgain) {
  GadgetPanel p;
  ZamArrowButton button(p.display.get(), 8, ZamRect{0, 0, 16, 16}, 2);
  // After the button's own ones.
  expectAccessorsInOrder(button, {"autoRepeatPeriod", "arrowDirection"});
  expectPropertiesRoundTrip(button, p.display.get(), {{"arrowDirection", "left"}});
  // The text "left" was converted to the direction bit 1, replacing the 8 given at construction.
  EXPECT_EQ(button.getArrowDirection(), 1u);
  expectUnknownNameRefused(button);
  ZamValue point;
  point = ZamPoint{1, 2};
  expectWrongTypeRefused(button, "arrowDirection", point);
}
