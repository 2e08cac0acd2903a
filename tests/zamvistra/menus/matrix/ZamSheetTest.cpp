/*
 * Tests ZamSheet, a matrix whose leading rows and columns stay fixed as headers, through its
 * reported geometry, its drawn pixels and its reaction to pointer events. A MatrixBoard supplies
 * the display, bitmap and look, and a sheet is either constructed on it or read from text through
 * the class registry. Layout tests compare the sheet's rectangles with offsets worked out from the
 * cell sizes, while drawing tests sample single pixels after draw(). Pointer tests go through
 * plainSheet, pointerAt and dragFrom in the order move, press, drag, release. Dragging is state of
 * the class and not of one sheet, so presses here are followed by a release.
 */
#include "zamvistra/menus/matrix/ZamSheet.h"

#include "zamvistra/display/views/ZamEvent.h"
#include "zamvistra/gadgets/ZamScrollBar.h"
#include "zamvistra/graphics/ZamGraphicClassInfo.h"
#include "zamvistra/graphics/panelfiles/ZamInputFile.h"
#include "zamvistra/menus/MatrixBoard.h"

#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>

namespace {

// Builds a sheet the way a stored panel would: the class name leads to the registered record, and
// the record's read factory parses the text. Returns null when the class is not registered, has no
// read factory, or yields an object that is not a ZamSheet, so callers assert the result before
// using it.
std::unique_ptr<ZamSheet> readSheet(MatrixBoard& board, const std::string& text) {
  ZamGraphicClassInfo* record = ZamGraphicClassInfo::find("ZamSheet");
  if (record == nullptr || record->getReadFactory() == nullptr) return nullptr;
  std::istringstream in(text);
  ZamInputFile input(&board.display, in, nullptr);
  ZamGraphic* read = record->getReadFactory()(input, board.display.getDefaultPalette());
  // A value that is missing or cannot be parsed leaves the stream failed, so this catches a text
  // shorter than the reader expects even when an object comes back.
  EXPECT_TRUE(bool(in));
  return std::unique_ptr<ZamSheet>(dynamic_cast<ZamSheet*>(read));
}

// The hook is a plain function with no room for context, so its count has to live outside the
// test. A test that uses it sets it to zero first.
int hookCalls = 0;
void countHook(ZamMatrix*) { ++hookCalls; }

}  // namespace

TEST(ZamSheetTest, HasOneFixedRowAndColumnAndNamesItsInteractor) {
  MatrixBoard board;
  // The arguments after the rectangle are 4 columns, 10 rows, cells 20 wide and 10 high, spacing
  // 1, then the vertical and the horizontal bar. Just the vertical one is requested, hence the
  // null horizontal bar below.
  ZamSheet sheet(&board.display, ZamRect{0, 0, 80, 50}, 4, 10, 20, 10, 1, true, false, nullptr);
  EXPECT_EQ(1, sheet.getFixedRowCount());
  EXPECT_EQ(1, sheet.getFixedColumnCount());
  EXPECT_STREQ("Sheet", sheet.getDefaultInteractor());
  EXPECT_NE(nullptr, sheet.getScrollBar(ZamScrollBar::kVertical));
  EXPECT_EQ(nullptr, sheet.getScrollBar(ZamScrollBar::kHorizontal));
  ZamGraphicClassInfo* record = ZamGraphicClassInfo::find("ZamSheet");
  ASSERT_NE(nullptr, record);
  EXPECT_EQ(ZamMatrix::classInfo(), record->getSuperclass());
  EXPECT_FALSE(sheet.inRowSeparatorZone());
  EXPECT_FALSE(sheet.inColumnSeparatorZone());
}

TEST(ZamSheetTest, ReadsFixedCountsOnlyWhenStoredAndItsBarsAlways) {
  // The expected values show how the tail of each text is read. In the first two the last two
  // numbers are the vertical and horizontal bar, and both fixed counts stay at 1. In the third,
  // the final "2 0 1 1" gives two fixed columns, no fixed row and both bars.
  static const struct {
    const char* name;
    const char* text;
    std::uint16_t fixedColumns, fixedRows;
    bool vertical, horizontal;
  } cases[] = {
      {"no flags", "0 0 40 30 0 1 1 1 20 10 1 1 0 0 0 0 1 4 5 0 1 N 0 0 0 1", 1, 1, false, true},
      {"bars only", "0 0 40 30 F8 1 1 1 1 20 10 1 1 0 0 0 0 1 4 5 0 1 N 0 0 1 0", 1, 1, true, false},
      {"fixed counts", "0 0 40 30 F16 1 1 1 1 20 10 1 1 0 0 0 0 1 4 5 0 1 N 0 0 2 0 1 1", 2, 0, true, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Declared before the sheets so that it is destroyed after them, because they are built on its
    // display.
    MatrixBoard board;
    auto sheet = readSheet(board, c.text);
    ASSERT_NE(nullptr, sheet);
    EXPECT_EQ(c.fixedColumns, sheet->getFixedColumnCount());
    EXPECT_EQ(c.fixedRows, sheet->getFixedRowCount());
    EXPECT_EQ(c.vertical, sheet->getScrollBar(ZamScrollBar::kVertical) != nullptr);
    EXPECT_EQ(c.horizontal, sheet->getScrollBar(ZamScrollBar::kHorizontal) != nullptr);
    // The round trip compares one written form with the next, not with the case's text, so the
    // writer may format values differently from the input as long as reading its output loses
    // nothing.
    auto again = readSheet(board, written(*sheet));
    ASSERT_NE(nullptr, again);
    EXPECT_EQ(written(*sheet), written(*again));
  }
}

TEST(ZamSheetTest, BarsStandBesideTheScrolledRowsAndBelowTheScrolledColumns) {
  MatrixBoard board;
  ZamSheet sheet(&board.display, ZamRect{4, 2, 80, 50}, 4, 10, 20, 10, 1, true, true, nullptr);
  // The sizes move away from the constructor's 10 and 20 so that a bar placed from stale values
  // would fail. Row 1 is resized, yet the header above the bar is expected to be 14 high too, so
  // the size reaches row 0 as well. The same holds for the columns and 24.
  sheet.resizeRow(1, 14);
  sheet.resizeColumn(1, 24);
  ZamRect box;
  // The qualified name skips virtual dispatch and asks for the gadget's own box. The bars are
  // expected to start exactly at its right and bottom edges, so this box does not contain them.
  sheet.ZamGadget::boundingBox(box, nullptr);
  ZamRect vertical = sheet.getScrollBar(ZamScrollBar::kVertical)->getRect();
  EXPECT_EQ(std::int32_t(box.right()), vertical.x);
  EXPECT_EQ(box.y + 14, vertical.y);
  EXPECT_EQ(box.height - 14, vertical.height);
  ZamRect horizontal = sheet.getScrollBar(ZamScrollBar::kHorizontal)->getRect();
  EXPECT_EQ(box.x + 24, horizontal.x);
  EXPECT_EQ(std::int32_t(box.bottom()), horizontal.y);
  EXPECT_EQ(box.width - 24, horizontal.width);
}

TEST(ZamSheetTest, HeaderItemsLieInsideTheirReliefInBothLooks) {
  for (const char* look : {"windows", "win95"}) {
    SCOPED_TRACE(look);
    MatrixBoard board(look);
    ZamSheet sheet(&board.display, ZamRect{0, 0, 100, 60}, 4, 5, 20, 10, 1, false, false, nullptr);
    sheet.setSpacing(2);
    // t is the relief's thickness in the look and s the spacing set above. Under win95 both are 2,
    // so it is the windows look, with 1 against 2, that shows which of them an edge uses.
    std::int32_t t = std::string(look) == "win95" ? 2 : 1, s = 2;
    // A header item is inset by the spacing along the direction its header runs and by the relief
    // across it. For column 2 of the fixed row in the windows look, x moves by 2 and the width
    // shrinks by 4, while y stays and the height shrinks by 2.
    static const struct {
      std::uint16_t column, row;
      std::int32_t dx, dy, dw, dh;  // in units of t (first) and s (second)
      bool useT[4];
    } cases[] = {
        {0, 0, 0, 0, -2, -2, {true, true, true, true}},    // the corner
        {2, 0, 1, 0, -2, -2, {false, true, false, true}},  // the fixed row
        {0, 3, 0, 1, -2, -2, {true, false, true, false}},  // the fixed column
    };
    for (const auto& c : cases) {
      SCOPED_TRACE(std::to_string(c.column) + "," + std::to_string(c.row));
      ZamRect cell, item;
      ASSERT_TRUE(sheet.cellBBox(c.column, c.row, cell, nullptr));
      ASSERT_TRUE(sheet.itemBBox(c.column, c.row, item, nullptr));
      std::int32_t d[4] = {c.dx, c.dy, c.dw, c.dh};
      std::int32_t unit[4];
      for (int i = 0; i < 4; ++i) unit[i] = d[i] * (c.useT[i] ? t : s);
      EXPECT_EQ(cell.x + unit[0], item.x);
      EXPECT_EQ(cell.y + unit[1], item.y);
      // Widened before the negative unit is added, so that the sum is signed and cannot wrap
      // around.
      EXPECT_EQ(std::int64_t(cell.width) + unit[2], std::int64_t(item.width));
      EXPECT_EQ(std::int64_t(cell.height) + unit[3], std::int64_t(item.height));
    }
    ZamRect cell, item, plain;
    sheet.cellBBox(2, 3, cell, nullptr);
    sheet.itemBBox(2, 3, item, nullptr);
    EXPECT_EQ(cell.x + 2, item.x) << "other cells keep the matrix's item box";
    // Same sheet and spacing as before, so the vanished inset is due to the relief alone.
    sheet.setUseRelief(false);
    sheet.cellBBox(0, 3, cell, nullptr);
    sheet.itemBBox(0, 3, plain, nullptr);
    EXPECT_EQ(cell, plain) << "without relief a header item fills its cell";
  }
}

TEST(ZamSheetTest, FramesItsFourAreasRaised) {
  MatrixBoard board("windows");
  ZamSheet sheet(&board.display, ZamRect{0, 0, 100, 60}, 4, 5, 20, 10, 1, false, false, nullptr);
  sheet.draw(board.bitmap, nullptr, nullptr);
  ZamMatrixAreas areas;
  sheet.computeAreas(areas, nullptr);
  plat::ColorRef light = MatrixBoard::inkOf(sheet.getReliefPalette1());
  plat::ColorRef dark = MatrixBoard::inkOf(sheet.getReliefPalette2());
  // With equal colours the edge checks below could not tell a raised frame from a sunken one.
  ASSERT_NE(light, dark);
  for (const ZamRect& area : {areas.corner, areas.fixedRows, areas.fixedColumns, areas.scrolled}) {
    SCOPED_TRACE(std::to_string(area.x) + "," + std::to_string(area.y));
    // Edges are sampled at their middle, away from the corners where a light and a dark side meet.
    // right() and bottom() are one past the last pixel, hence the 1 taken off below.
    std::int32_t midX = area.x + std::int32_t(area.width / 2), midY = area.y + std::int32_t(area.height / 2);
    EXPECT_EQ(light, board.at(area.x, midY));
    EXPECT_EQ(light, board.at(midX, area.y));
    EXPECT_EQ(dark, board.at(std::int32_t(area.right()) - 1, midY));
    EXPECT_EQ(dark, board.at(midX, std::int32_t(area.bottom()) - 1));
  }
}

TEST(ZamSheetTest, ScrollingStaysPastTheHeadersAndCallsTheHooksOnlyWhenItMoves) {
  MatrixBoard board;
  ZamSheet sheet(&board.display, ZamRect{0, 0, 60, 40}, 6, 20, 20, 10, 1, true, false, nullptr);
  sheet.addHook(countHook);
  hookCalls = 0;
  // The arguments are column, then row. Row 0 and column 0 are fixed, so the smallest scroll
  // position is 1,1, and a request for 0,0 changes nothing.
  sheet.scrollTo(0, 0);
  EXPECT_EQ(0, hookCalls) << "raised to the first scrolled cell, where it already is";
  EXPECT_EQ(1, sheet.getFirstColumn());
  EXPECT_EQ(1, sheet.getFirstRow());
  // Of 20 rows the last is 19, so 500 is brought down to it. Column and row change together but
  // the hook runs once.
  sheet.scrollTo(3, 500);
  EXPECT_EQ(1, hookCalls);
  EXPECT_EQ(3, sheet.getFirstColumn());
  EXPECT_EQ(19, sheet.getFirstRow());
  sheet.scrollTo(3, 19);
  EXPECT_EQ(1, hookCalls);
}

namespace {

// A sheet of 4 x 5 cells of 20 x 10 without relief, so that its areas
// start at its box.
std::unique_ptr<ZamSheet> plainSheet(MatrixBoard& board, std::uint32_t rowHeight = 10) {
  auto sheet =
      std::make_unique<ZamSheet>(&board.display, ZamRect{0, 0, 100, 60}, 4, 5, 20, rowHeight, 1, false, false, nullptr);
  sheet->setUseRelief(false);
  return sheet;
}

// Sends one synthetic event. A drag carries the held left button in its modifiers with detail 0,
// and the other types carry detail 1 and no modifiers.
bool pointerAt(ZamSheet& sheet, std::uint32_t type, std::int32_t x, std::int32_t y) {
  ZamEvent event;
  event.type = type;
  event.detail = type == ZamButtonDragged ? 0 : 1;
  event.modifiers = type == ZamButtonDragged ? ZamLeftButtonMask : 0;
  event.x = x;
  event.y = y;
  return sheet.handleEvent(event);
}

// Motion to the press point, press, drag and release.
void dragFrom(ZamSheet& sheet, std::int32_t x, std::int32_t y, std::int32_t toX, std::int32_t toY) {
  // Motion without a button is what updates the separator zones, so it reaches the press point
  // before the button goes down.
  pointerAt(sheet, ZamPointerMoved, x, y);
  pointerAt(sheet, ZamButtonDown, x, y);
  pointerAt(sheet, ZamButtonDragged, toX, toY);
  pointerAt(sheet, ZamButtonUp, toX, toY);
}

}  // namespace

TEST(ZamSheetTest, SeparatorZonesLieAlongTheHeaders) {
  // The header row covers y 0 to 9 and the header column x 0 to 19. A zone is a strip along the
  // header and not just the surroundings of an edge: 50,5 is 10 pixels from the column edges at 40
  // and 60 and still counts. The row zone reaches 4 pixels up into the corner, so 10,6 is in it
  // and 10,5 is not.
  static const struct {
    std::int32_t x, y;
    bool rows, columns;
  } cases[] = {
      {10, 30, true, false}, {10, 6, true, false}, {10, 5, false, false},  {50, 5, false, true},
      {16, 3, false, true},  {15, 10, true, true}, {50, 30, false, false}, {5, 3, false, false},
  };
  MatrixBoard board;
  // One sheet takes the whole series of moves, so a zone left on from the previous point would be
  // noticed.
  auto sheet = plainSheet(board);
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.x) + "," + std::to_string(c.y));
    pointerAt(*sheet, ZamPointerMoved, c.x, c.y);
    EXPECT_EQ(c.rows, sheet->inRowSeparatorZone());
    EXPECT_EQ(c.columns, sheet->inColumnSeparatorZone());
  }
}

TEST(ZamSheetTest, DraggingASeparatorResizesTheRowOrColumnBeforeIt) {
  // The size changes by the distance dragged and is not taken from the pointer's position. Row 2
  // ends at 30; pressed at 28 and released at 35 it becomes 10 + 7 = 17. In the third case 12 - 10
  // would leave 2, but the row stops at 4.
  static const struct {
    const char* name;
    std::uint32_t rowHeight;
    std::int32_t x, y, toX, toY;
    bool rows;
    std::uint16_t index;
    std::uint32_t size;
  } cases[] = {
      {"down from the bottom of row 2", 10, 10, 28, 10, 35, true, 2, 17},
      {"from the top of row 2", 10, 10, 24, 10, 30, true, 1, 16},
      {"10 up on a 12-pixel row", 12, 10, 22, 10, 12, true, 1, 4},
      {"right from the end of column 1", 10, 38, 5, 50, 5, false, 1, 32},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    MatrixBoard board;
    auto sheet = plainSheet(board, c.rowHeight);
    dragFrom(*sheet, c.x, c.y, c.toX, c.toY);
    // The flag belongs to the class, so one left set would carry over to the next sheet.
    EXPECT_FALSE(ZamSheet::isDragging());
    EXPECT_EQ(c.size, c.rows ? sheet->rowSize(c.index) : sheet->columnSize(c.index));
  }
}

TEST(ZamSheetTest, APressFourPixelsFromAnEdgeGrabsItAndFiveDoesNot) {
  MatrixBoard board;
  auto sheet = plainSheet(board);
  // Row 2 starts at 20 and ends at 30. A press at 24 is 4 from its top edge and takes hold of it,
  // while 25 is 5 from either edge and falls through to ordinary selection.
  pointerAt(*sheet, ZamPointerMoved, 10, 24);
  pointerAt(*sheet, ZamButtonDown, 10, 24);
  EXPECT_TRUE(ZamSheet::isDragging());
  pointerAt(*sheet, ZamButtonUp, 10, 24);
  EXPECT_FALSE(ZamSheet::isDragging());
  EXPECT_EQ(10u, sheet->rowSize(1)) << "released where pressed";
  pointerAt(*sheet, ZamPointerMoved, 10, 25);
  pointerAt(*sheet, ZamButtonDown, 10, 25);
  EXPECT_FALSE(ZamSheet::isDragging());
  EXPECT_TRUE(sheet->isItemSelected(0, 2)) << "the press went to the cell";
  pointerAt(*sheet, ZamButtonUp, 10, 25);
}

namespace {

// A sheet with or without its bar, or a plain matrix with relief and a bar:
// only the sheet with a bar is outlined.
struct OutlineCase {
  bool sheet;
  bool bar;
  bool outlined;
};
// The two cases without an outline each differ from the first in one respect, the missing bar or
// the class, so neither a bar nor a sheet is enough by itself.
const OutlineCase kOutlineCases[] = {{true, true, true}, {true, false, false}, {false, true, false}};

std::unique_ptr<ZamAbstractMatrix> outlineCandidate(MatrixBoard& board, const OutlineCase& c) {
  const ZamRect rect{4, 2, 80, 50};
  if (c.sheet) return std::make_unique<ZamSheet>(&board.display, rect, 4, 10, 20, 10, 1, c.bar, false, nullptr);
  auto plain = board.matrix(4, 10, rect);
  // Set by hand to match the sheets, which have relief from the start, so that the outline is the
  // difference being tested.
  plain->setUseRelief(true);
  plain->addScrollBar(ZamScrollBar::kVertical);
  return plain;
}

}  // namespace

TEST(ZamSheetTest, ASheetWithABarIsOutlinedOnePixelOutsideItsRectangle) {
  for (const OutlineCase& c : kOutlineCases) {
    SCOPED_TRACE(testing::Message() << c.sheet << c.bar);
    MatrixBoard board("windows");
    std::unique_ptr<ZamAbstractMatrix> matrix = outlineCandidate(board, c);
    matrix->draw(board.bitmap, nullptr, nullptr);
    ZamRect box;
    matrix->ZamGadget::boundingBox(box, nullptr);
    // Beside the header row, above the bar: the outline's right edge, in
    // the frame's colour.
    std::int32_t right = std::int32_t(box.right());
    EXPECT_EQ(board.at(right, box.y + 3) == board.at(right - 1, box.y + 3), c.outlined);
    // Two bare white pixels would also compare equal, so the inner one must be something drawn.
    EXPECT_NE(board.at(right - 1, box.y + 3), plat::rgb(255, 255, 255));
  }
}

TEST(ZamSheetTest, TheWin95LookOutlinesASheetWithABarJustInsideItsSunkenBorder) {
  for (const OutlineCase& c : kOutlineCases) {
    SCOPED_TRACE(testing::Message() << c.sheet << c.bar);
    MatrixBoard board("win95");
    std::unique_ptr<ZamAbstractMatrix> matrix = outlineCandidate(board, c);
    matrix->draw(board.bitmap, nullptr, nullptr);
    ZamRect box;
    matrix->ZamGadget::boundingBox(box, nullptr);
    const plat::ColorRef frame = GadgetBoard::inkOf(board.look()->frame());
    // The outline runs one pixel inside the box, over the sunken border's
    // inner ring; the cells cover it on the right and at the bottom.
    std::int32_t x = box.x, y = box.y, h = std::int32_t(box.height);
    // Three heights down the left side, clear of the corners, so that a line covering part of the
    // side does not pass.
    for (int dy : {4, h / 2, h - 4}) {
      SCOPED_TRACE(dy);
      EXPECT_EQ(board.at(x + 1, y + dy) == frame, c.outlined);
      // The outermost column must not have the frame's colour in any case, which pins the outline
      // to exactly one pixel inside.
      EXPECT_NE(board.at(x, y + dy), frame);
    }
  }
}
