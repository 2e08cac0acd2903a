/*
 * Draws matrices into the board's bitmap and judges the result by single pixels. Each test first
 * sets selection, relief, sizes or scrolling, then draws, then reads colours at places asked from
 * the matrix itself through its cell and item boxes. State changed after the drawing would not
 * show in the pixels. Colours named by the test are compared by their RGB value, those belonging
 * to a look through that look's palettes.
 */
#include "zamvistra/menus/matrix/ZamMatrix.h"

#include "zamvistra/display/looks/ZamWindowsLook.h"
#include "zamvistra/menus/MatrixBoard.h"
#include "zamvistra/menus/matrix/ZamFilledLabelMatrixItem.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

// Three columns of 30 by nine rows of 8 of filled labels, yellow on blue
// text, drawn with the look's relief.
struct FilledBoard : MatrixBoard {
  explicit FilledBoard(const std::string& look) : MatrixBoard(look) {
    ink = palette("yellow", "blue");
    // The cells take 90 by 72 of the 96 by 76, so even the last one is in view without scrolling.
    m = std::make_unique<ZamMatrix>(&display, ZamRect{2, 2, 96, 76}, 3, 9, 30, 8, 1, nullptr);
    for (std::uint16_t c = 0; c < 3; ++c)
      for (std::uint16_t r = 0; r < 9; ++r) m->set(c, r, new ZamFilledLabelMatrixItem(ink, "W"));
  }
  // The body runs before the members are destroyed, so this lock is given back while the matrix
  // and its items still exist.
  ~FilledBoard() { ink->unLock(); }
  void draw() { m->draw(bitmap, nullptr, nullptr); }
  ZamRect item(std::uint16_t c, std::uint16_t r) {
    ZamRect rect;
    // GoogleTest's ASSERT macros return without a value and cannot be used in a function that
    // returns one, so a hidden cell is reported here and the test goes on.
    EXPECT_TRUE(m->itemBBox(c, r, rect, nullptr));
    return rect;
  }
  // The colour at the item rectangle's top left corner.
  plat::ColorRef corner(std::uint16_t c, std::uint16_t r) {
    ZamRect rect = item(c, r);
    return at(rect.x, rect.y);
  }
  bool anywhere(const ZamRect& rect, plat::ColorRef color) {
    // right() and bottom() are one past the last pixel. The whole box is searched because the
    // exact pixels of a letter depend on the font.
    for (std::int32_t y = rect.y; y < rect.bottom(); ++y)
      for (std::int32_t x = rect.x; x < rect.right(); ++x)
        if (at(x, y) == color) return true;
    return false;
  }
  ZamPalette* ink;
  std::unique_ptr<ZamMatrix> m;
};

}  // namespace

TEST(ZamMatrixDrawingTest, FilledCellsShowTheirColoursAndInverseVideoWhenSelected) {
  for (const char* look : {"windows", "win95"}) {
    SCOPED_TRACE(look);
    FilledBoard board(look);
    const plat::ColorRef yellow = DrawingDisplay::rgbOf("yellow"), blue = DrawingDisplay::rgbOf("blue");
    // Two selected cells side by side, one without relief and one with it, since selection looks
    // different in each.
    board.m->selectItem(1, 2, true);
    board.m->selectItem(2, 2, true);
    board.m->setItemRelief(2, 2, true);
    board.draw();
    EXPECT_EQ(yellow, board.corner(0, 0));
    EXPECT_TRUE(board.anywhere(board.item(0, 0), blue)) << "the text";
    EXPECT_EQ(yellow, board.corner(2, 8)) << "the last cell";
    EXPECT_EQ(blue, board.corner(1, 2)) << "selected: inverse video";
    EXPECT_TRUE(board.anywhere(board.item(1, 2), yellow));
    ZamRect relief = board.item(2, 2);
    std::uint16_t t = board.m->getThickness();
    // The relief takes the outer t pixels, so the cell's own ground begins t further in on both
    // axes.
    EXPECT_EQ(yellow, board.at(relief.x + t, relief.y + t)) << "a selected relief cell is drawn normally";
    EXPECT_NE(yellow, board.at(relief.x, relief.y)) << "inside its relief";
  }
}

TEST(ZamMatrixDrawingTest, SelectedReliefCellsArePressedInOneLookAndSunkenInTheOther) {
  for (const char* look : {"windows", "win95"}) {
    SCOPED_TRACE(look);
    FilledBoard board(look);
    board.m->setItemRelief(0, 0, true);
    board.m->selectItem(0, 0, true);
    board.draw();
    ZamRect relief = board.item(0, 0);
    EXPECT_EQ(board.inkOf(board.look()->buttonShadow()), board.at(relief.x, relief.y)) << "shadow at the top left";
    ZamRect bottom{relief.x, relief.y, relief.width, relief.height};
    // The last pixel inside the box, as right() and bottom() lie just outside it. The shadow at
    // the top left is common to both looks; this opposite corner tells them apart.
    plat::ColorRef far = board.at(std::int32_t(bottom.right()) - 1, std::int32_t(bottom.bottom()) - 1);
    if (std::string(look) == "win95")
      EXPECT_EQ(board.inkOf(board.look()->buttonHighlight()), far) << "sunken: light at the bottom right";
    else
      EXPECT_NE(board.inkOf(board.look()->buttonHighlight()), far) << "pressed: no light";
  }
}

TEST(ZamMatrixDrawingTest, SelectedTextCellsAreFilledWithTheSelectionColour) {
  MatrixBoard board("windows");
  auto m = board.matrix(3, 3, ZamRect{0, 0, 90, 30}, 30, 10);
  m->set(1, 1, new ZamLabelMatrixItem("x"));
  m->selectItem(1, 1, true);
  // No item is set here, which shows that the selection colour comes from the cell's state and not
  // from drawing its item.
  m->selectItem(2, 1, true);
  m->draw(board.bitmap, nullptr, nullptr);
  plat::ColorRef highlight = board.inkOf(board.look()->inverseSelection());
  ZamRect rect;
  ASSERT_TRUE(m->itemBBox(1, 1, rect, nullptr));
  EXPECT_EQ(highlight, board.at(rect.x, rect.y));
  ASSERT_TRUE(m->itemBBox(2, 1, rect, nullptr));
  EXPECT_EQ(highlight, board.at(rect.x, rect.y)) << "an empty selected cell too";
  ASSERT_TRUE(m->itemBBox(0, 1, rect, nullptr));
  EXPECT_NE(highlight, board.at(rect.x, rect.y));
}

TEST(ZamMatrixDrawingTest, ACellTooNarrowForItsSpacingDrawsNothing) {
  FilledBoard board("windows");
  board.m->resizeColumn(2, 2);
  board.m->selectItem(1, 0, true);
  board.draw();
  ZamRect cell;
  ASSERT_TRUE(board.m->cellBBox(1, 0, cell, nullptr));
  const plat::ColorRef yellow = DrawingDisplay::rgbOf("yellow"), blue = DrawingDisplay::rgbOf("blue");
  // A filled cell shows both colours whether selected or not, just exchanged, so the absence of
  // both means that neither ground nor text was drawn.
  EXPECT_FALSE(board.anywhere(cell, yellow));
  EXPECT_FALSE(board.anywhere(cell, blue));
  EXPECT_EQ(yellow, board.corner(2, 0)) << "the next column moved left and is drawn";
}

TEST(ZamMatrixDrawingTest, TheGridLinesAndTheScrolledAreaStartAfterTheFixedCells) {
  FilledBoard board("windows");
  board.m->setShowGrid(true);
  board.m->setFixedColumnCount(1);
  // Column 0 is fixed and stays, so this takes just column 1 out of view.
  board.m->scrollTo(2, 0);
  board.draw();
  ZamRect cell;
  ASSERT_TRUE(board.m->cellBBox(2, 0, cell, nullptr));
  EXPECT_EQ(board.m->columnPosition(1) + 3, std::uint32_t(cell.x)) << "column 2 beside column 0";
  // The grid line lies on the left edge of the cell box. The item box used by corner() starts
  // further in, where the item's own ground is found.
  EXPECT_EQ(board.inkOf(board.m->gridPalette()), board.at(cell.x, cell.y + 3)) << "grid line";
  EXPECT_EQ(DrawingDisplay::rgbOf("yellow"), board.corner(2, 0));
}
