/*
 * Writes matrices as text, reads them back and compares the two, down to the drawn pixels in one
 * case. Hand-written texts cover what a writer would not produce: bad counts, unknown item types
 * and entries that end early. The text goes through its fields strictly in order: box, cell sizes,
 * first shown cell, counts, optional column and row positions, items, then a tail with the edition
 * and scroll bar settings. A field read at the wrong place shifts what follows, so reader and
 * writer must change together.
 */
#include "zamvistra/menus/matrix/ZamMatrix.h"

#include "zamvistra/menus/MatrixBoard.h"
#include "zamvistra/graphics/panelfiles/ZamInputFile.h"
#include "zamvistra/graphics/panelfiles/ZamOutputFile.h"
#include "zamvistra/menus/matrix/ZamDoubleMatrixItem.h"
#include "zamvistra/menus/internal/ZamFilledDoubleMatrixItem.h"
#include "zamvistra/menus/matrix/ZamFilledFloatMatrixItem.h"
#include "zamvistra/menus/matrix/ZamFilledIntMatrixItem.h"
#include "zamvistra/menus/matrix/ZamFilledLabelMatrixItem.h"
#include "zamvistra/menus/matrix/ZamFloatMatrixItem.h"
#include "zamvistra/menus/matrix/ZamGadgetMatrixItem.h"
#include "zamvistra/menus/matrix/ZamIntMatrixItem.h"
#include "zamvistra/menus/matrix/ZamMatrixItemFactory.h"
#include "zamvistra/gadgets/ZamScrollBar.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace {

// Builds a matrix from text alone. The stream and the input file end with this function, so the
// constructor has to read whatever the matrix needs.
std::unique_ptr<ZamMatrix> readMatrix(MatrixBoard& board, const std::string& text, bool* ok = nullptr) {
  std::istringstream in(text);
  ZamInputFile input(&board.display, in, nullptr);
  auto m = std::make_unique<ZamMatrix>(input, board.display.getDefaultPalette());
  // Reading a last number that touches the end of the text sets only eofbit, which this test does
  // not count. False therefore means a field that was missing or refused.
  if (ok) *ok = bool(in);
  return m;
}

// A 3 x 9 matrix of filled labels with one resized column, attributes,
// a fixed row and column and a vertical bar.
std::unique_ptr<ZamMatrix> filled(MatrixBoard& board, ZamPalette* ink) {
  auto m = std::make_unique<ZamMatrix>(&board.display, ZamRect{2, 2, 80, 76}, 3, 9, 25, 8, 1, nullptr);
  for (std::uint16_t c = 0; c < 3; ++c)
    for (std::uint16_t r = 0; r < 9; ++r) {
      // Column letter and row number, so that an exchanged or shifted cell shows up as a wrong
      // label: column 1, row 3 is "B3".
      std::string label = std::string(1, char('A' + c)) + std::to_string(r);
      m->set(c, r, new ZamFilledLabelMatrixItem(ink, label.c_str()));
    }
  // Resizing counts from 1, so this widens column index 1, and the columns together take 25 + 30 +
  // 25 = 80, the width of the box.
  m->resizeColumn(2, 30);
  m->setItemRelief(1, 3, true);
  m->selectItem(2, 4, true);
  m->setItemAlignment(0, 5, ZamMatrix::kLeft);
  m->setFixedColumnCount(1);
  m->setFixedRowCount(1);
  m->setShowGrid(true);
  m->addScrollBar(ZamScrollBar::kVertical);
  return m;
}

// Compares sizes first: a failed ASSERT leaves this function, so the loops below never index past
// the smaller matrix. It does not stop the caller, which goes on with its own checks.
void expectSameCells(const ZamMatrix& a, const ZamMatrix& b) {
  ASSERT_EQ(a.columnCount(), b.columnCount());
  ASSERT_EQ(a.rowCount(), b.rowCount());
  // Runs up to and including the count, since n columns have n + 1 edges and the last one is the
  // end of the last column.
  for (std::uint16_t i = 0; i <= a.columnCount(); ++i) EXPECT_EQ(a.columnPosition(i), b.columnPosition(i));
  for (std::uint16_t i = 0; i <= a.rowCount(); ++i) EXPECT_EQ(a.rowPosition(i), b.rowPosition(i));
  for (std::uint16_t c = 0; c < a.columnCount(); ++c)
    for (std::uint16_t r = 0; r < a.rowCount(); ++r) {
      SCOPED_TRACE(std::to_string(c) + "," + std::to_string(r));
      EXPECT_EQ(a.getItemFlags(c, r), b.getItemFlags(c, r));
      ZamAbstractMatrixItem* x = a.getItem(c, r);
      ZamAbstractMatrixItem* y = b.getItem(c, r);
      // Both cells must be empty or both filled; otherwise the comparison ends here, before y is
      // used.
      ASSERT_EQ(x == nullptr, y == nullptr);
      if (x == nullptr) continue;
      EXPECT_STREQ(x->className(), y->className());
      // Items may have no label. A null is treated as "", which keeps std::string from being built
      // from a null pointer.
      std::string label = x->getLabel() ? x->getLabel() : "";
      EXPECT_EQ(label, y->getLabel() ? y->getLabel() : "");
    }
}

// The same cells, box, first shown cell and bars, each bar where it was.
void expectSameLayout(const ZamMatrix& a, const ZamMatrix& b) {
  expectSameCells(a, b);
  EXPECT_EQ(a.getRect(), b.getRect());
  EXPECT_EQ(a.getFirstColumn(), b.getFirstColumn());
  EXPECT_EQ(a.getFirstRow(), b.getFirstRow());
  // Tried one direction at a time, so that a bar present on only one side is reported with its
  // direction.
  for (std::uint32_t direction : {ZamScrollBar::kVertical, ZamScrollBar::kHorizontal}) {
    ZamScrollBar* x = a.getScrollBar(direction);
    ZamScrollBar* y = b.getScrollBar(direction);
    ASSERT_EQ(x == nullptr, y == nullptr) << "bar " << direction;
    if (x != nullptr) {
      EXPECT_EQ(x->getRect(), y->getRect()) << "bar " << direction;
    }
  }
}

// Reads the text, then writes and reads the matrix a few rounds: each round reads back the
// matrix it wrote and writes the same text. The matrix of the first read.
std::unique_ptr<ZamMatrix> readRounds(MatrixBoard& board, const std::string& text) {
  // The text may be hand-written and incomplete, so its matrix is compared with what it writes,
  // not with the text itself.
  auto read = readMatrix(board, text);
  for (int round = 1; round <= 3; ++round) {
    SCOPED_TRACE("round " + std::to_string(round));
    // Taken before reading back, so it is the one form that both the new matrix and its own output
    // are held against.
    const std::string form = written(*read);
    bool ok = false;
    auto back = readMatrix(board, form, &ok);
    EXPECT_TRUE(ok) << form;
    expectSameLayout(*read, *back);
    EXPECT_EQ(form, written(*back));
    // After the first round the matrix read from the written form takes the place of the one read
    // from the given text. Rounds two and three, and the caller, then work with that matrix.
    if (round == 1) std::swap(read, back);
  }
  return read;
}

}  // namespace

TEST(ZamMatrixStreamTest, AFilledMatrixReadBackIsTheSameAndDrawsTheSameInBothLooks) {
  // The board is made anew for each look, so palettes, bitmap and recorded errors do not carry
  // over.
  for (const char* look : {"windows", "win95"}) {
    SCOPED_TRACE(look);
    MatrixBoard board(look);
    ZamPalette* ink = board.palette("yellow", "blue");
    auto m = filled(board, ink);
    std::string text = written(*m);
    bool ok = false;
    auto back = readMatrix(board, text, &ok);
    ASSERT_TRUE(ok) << text;
    // Covers cells, attributes and column edges; the settings of the tail are checked one by one
    // below.
    expectSameCells(*m, *back);
    EXPECT_EQ(m->getRect(), back->getRect());
    EXPECT_EQ(1, back->getFixedColumnCount());
    EXPECT_EQ(1, back->getFixedRowCount());
    EXPECT_TRUE(back->getShowGrid());
    ASSERT_NE(nullptr, back->getScrollBar(ZamScrollBar::kVertical));
    EXPECT_EQ(nullptr, back->getScrollBar(ZamScrollBar::kHorizontal));
    auto* item = static_cast<ZamFilledLabelMatrixItem*>(back->getItem(1, 1));
    // The colours are compared and not the palette pointers, as reading may find or make another
    // palette with the same colours.
    EXPECT_EQ(ink->background(), item->fill().palette()->background());
    EXPECT_EQ(ink->foreground(), item->fill().palette()->foreground());
    EXPECT_EQ(text, written(*back)) << "written again the same";
    m->draw(board.bitmap, nullptr, nullptr);
    // Keeps the first drawing row by row, so pixel (x, y) is found again at y * kWidth + x.
    std::vector<plat::ColorRef> first;
    for (int y = 0; y < MatrixBoard::kHeight; ++y)
      for (int x = 0; x < MatrixBoard::kWidth; ++x) first.push_back(board.at(x, y));
    // Both drawings use the same bitmap. Without this, a pixel that the second matrix failed to
    // paint would still hold the first one's colour and hide the difference.
    board.bitmap->fillRectangle(board.white, ZamRect{0, 0, MatrixBoard::kWidth, MatrixBoard::kHeight});
    back->draw(board.bitmap, nullptr, nullptr);
    // Counting the differences gives one failure with a number instead of one for each pixel.
    int differ = 0;
    for (int y = 0; y < MatrixBoard::kHeight; ++y)
      for (int x = 0; x < MatrixBoard::kWidth; ++x)
        differ += first[std::size_t(y * MatrixBoard::kWidth + x)] != board.at(x, y);
    EXPECT_EQ(0, differ);
    ink->unLock();
  }
}

// Places one item of each text kind, plain and filled, with values that are easily lost in text
// form.
TEST(ZamMatrixStreamTest, EveryTextKindKeepsItsKindAndValue) {
  MatrixBoard board;
  ZamPalette* ink = board.palette("white", "red");
  ZamMatrix m(&board.display, ZamRect{0, 0, 100, 60}, 4, 2, 20, 10, 1, nullptr);
  // The quote would end the string early and the backslash would swallow the next character unless
  // both are escaped in writing.
  m.set(0, 0, new ZamLabelMatrixItem("quote \" and \\"));
  // The smallest int, written as a difference because 2147483648 does not fit in an int before the
  // minus sign is applied.
  m.set(0, 1, new ZamIntMatrixItem(-2147483647 - 1));
  // 0.1 has no exact binary form, so the text needs enough digits to read back the very same
  // float.
  m.set(1, 0, new ZamFloatMatrixItem(0.1f));
  m.set(1, 1, new ZamDoubleMatrixItem(-1234.5678901234));
  // An empty label must still be written as a quoted string, or the next field would be taken for
  // it.
  m.set(2, 0, new ZamFilledLabelMatrixItem(ink, ""));
  m.set(2, 1, new ZamFilledIntMatrixItem(ink, 7));
  m.set(3, 0, new ZamFilledFloatMatrixItem(ink, 3e7f));
  m.set(3, 1, new ZamFilledDoubleMatrixItem(ink, 0.5));
  bool ok = false;
  auto back = readMatrix(board, written(m), &ok);
  ASSERT_TRUE(ok) << written(m);
  expectSameCells(m, *back);
  // The cell comparison sees only labels, which may be rounded, so the stored numbers are compared
  // exactly here.
  EXPECT_EQ(0.1f, static_cast<ZamFloatMatrixItem*>(back->getItem(1, 0))->getValue());
  EXPECT_EQ(-1234.5678901234, static_cast<ZamDoubleMatrixItem*>(back->getItem(1, 1))->getValue());
  // The filled item is reached through the plain float class, which holds the value.
  EXPECT_EQ(3e7f, static_cast<ZamFloatMatrixItem*>(back->getItem(3, 0))->getValue());
  EXPECT_TRUE(board.errors.lines.empty());
  ink->unLock();
}

// The font alias of an item's palette stays in the item's form however often the form is
// read in one display: the first reading makes the font described and registers the alias
// for it, the next ones find the font under the alias, and a plain font that merely bears
// the alias's name, made by an earlier look-up or before the form was ever read, is never
// taken for it.
TEST(ZamMatrixStreamTest, AFontAliasOfAnItemsPaletteIsWrittenAgainAtEveryReading) {
  MatrixBoard board;
  // The cases share one display, which keeps the fonts and aliases it has registered. Each case
  // therefore has its own alias and font; reusing one would turn a first reading into a later one.
  const struct {
    const char* name;
    const char* alias;
    const char* value;      // the item's type and value
    const char* described;  // a font the display has not made yet
    bool plainFontFirst;    // a plain font of the alias's name is made before the first reading
  } cases[] = {
      {"a filled label", "Ante", "6 \"Ante\"", "%Arial-11-", false},
      {"a filled integer", "Bold2", "7 42", "%Arial-13-B", false},
      {"a filled double", "Serif3", "11 0.50000000000000000", "%Arial-15-", false},
      {"a filled label after a plain font of the alias's name", "Titre", "6 \"x\"", "%Arial-17-", true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    if (c.plainFontFirst) {
      // Looking up the bare alias makes a plain font of that name, which the readings below must
      // not confuse with the described one.
      ASSERT_NE(board.display.getFont(c.alias), nullptr);
    }
    // One item as the factory writes it, closing newline included, since the result is compared
    // character by character. That is also why the double is spelled with its full run of zeros.
    const std::string form = std::string("0 ") + c.value + " \"white\" \"black\" \"" + c.alias + "\" \"" + c.described +
                             "\" 0 solid solid 0 0 0\n";
    // Every item read stays, as the cells of a panel still open do.
    std::vector<std::unique_ptr<ZamAbstractMatrixItem>> items;
    for (int reading = 1; reading <= 3; ++reading) {
      SCOPED_TRACE("reading " + std::to_string(reading));
      std::istringstream in(form);
      ZamInputFile input(&board.display, in, nullptr);
      // The factory reads the attributes out of the form into this variable, and they must be
      // handed back for writing, or the leading number would be lost.
      std::uint32_t flags = 0;
      items.emplace_back(ZamMatrixItemFactory::read(&board.display, input, &flags));
      ASSERT_NE(items.back(), nullptr);
      std::ostringstream out;
      ZamOutputFile output(out, nullptr);
      ZamMatrixItemFactory::write(output, items.back().get(), flags);
      EXPECT_EQ(out.str(), form);
    }
  }
  // Checked after the cases are through, so a report from any of their readings fails the test.
  EXPECT_EQ(board.errors.lines, std::vector<std::string>{});
}

// Compares the text before and after a column gets its own width. The first of the two marks in
// front changes from 1 to 0, and the column edges then follow the counts 3 and 2.
TEST(ZamMatrixStreamTest, PositionsAreWrittenOnlyOnceAColumnHasItsOwnWidth) {
  MatrixBoard board;
  auto m = board.matrix(3, 2);
  std::string same = written(*m);
  EXPECT_NE(std::string::npos, same.find(" 1 1 0 0 0 0 1 3 2 0 1 N 0 0 0 0 0 0 0")) << same;
  // Counts from 1, so this is the middle column. The edges become 20, 20 + 25 = 45 and 45 + 20 =
  // 65; the rows are still equal, so their mark stays 1 and no row positions are written.
  m->resizeColumn(2, 25);
  std::string own = written(*m);
  EXPECT_NE(std::string::npos, own.find(" 0 1 0 0 0 0 1 3 2 20 45 65 0 1 N")) << own;
}

// In the tail an L appears only when the last column is adjusted, then Y or N, then the edited
// column and row. A leading F with a number announces further fields: in the third text 1 2 1 0 32
// are the fixed columns, fixed rows, vertical bar, horizontal bar and edition direction.
TEST(ZamMatrixStreamTest, TheTailReadsTheAdjustMarkTheEditedCellAndOnlyTheFieldsTheFlagsAnnounce) {
  MatrixBoard board;
  static const struct {
    const char* name;
    const char* text;
    bool adjustLast;
    std::uint16_t editedColumn, editedRow, fixedRows;
    bool vertical;
  } cases[] = {
      {"plain", "0 0 40 30 0 1 1 1 20 10 1 1 0 0 0 0 1 4 5 0 1 N 0 0", false, 0, 0, 0, false},
      {"adjust last", "0 0 40 30 0 1 1 1 20 10 1 1 0 0 0 0 1 4 5 0 1 L Y 2 3", true, 2, 3, 0, false},
      {"flags", "0 0 40 30 F88 1 1 1 1 20 10 1 1 0 0 0 0 1 4 5 0 1 N 0 0 1 2 1 0 32", false, 0, 0, 2, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    bool ok = false;
    auto m = readMatrix(board, c.text, &ok);
    EXPECT_TRUE(ok);
    EXPECT_EQ(4, m->columnCount());
    EXPECT_EQ(c.adjustLast, m->getAdjustLast());
    EXPECT_EQ(c.editedColumn, m->getEditedColumn());
    EXPECT_EQ(c.editedRow, m->getEditedRow());
    EXPECT_EQ(c.fixedRows, m->getFixedRowCount());
    EXPECT_EQ(c.vertical, m->getScrollBar(ZamScrollBar::kVertical) != nullptr);
  }
  // Reads the third text again for the two fields the table has no column for, so the order of the
  // table matters here.
  auto m = readMatrix(board, cases[2].text);
  EXPECT_EQ(32, m->getEditionDirection());
  EXPECT_EQ(1, m->getFixedColumnCount());
}

// Each item entry gives column, row, attributes, type and value. The second of the three has type
// 12, whose value cannot be skipped because its form is unknown, so the entry for "c" at (1, 0)
// and the tail are not read.
TEST(ZamMatrixStreamTest, AnUnknownItemTypeStopsReadingAndKeepsTheCellsReadSoFar) {
  MatrixBoard board;
  bool ok = true;
  auto m = readMatrix(board,
                      "0 0 40 30 0 1 1 1 20 10 1 1 0 0 0 0 1 2 2 3 0 0 0 1 \"a\" 0 1 0 12 \"b\" 1 0 0 1 \"c\" "
                      "0 L Y 1 1",
                      &ok);
  EXPECT_EQ("E:ZamMatrix::ZamMatrix: Unknown item type 12", board.errors.lines.back());
  ASSERT_NE(nullptr, m->getItem(0, 0));
  EXPECT_STREQ("a", m->getItem(0, 0)->getLabel());
  EXPECT_EQ(nullptr, m->getItem(0, 1));
  EXPECT_EQ(nullptr, m->getItem(1, 0));
  // The text's tail would have set 0 for the edition and L for the last column, so these two
  // values show that it was not applied.
  EXPECT_TRUE(m->getAllowEdition()) << "the tail keeps its construction values";
  EXPECT_FALSE(m->getAdjustLast());
}

// Each text breaks one limit. 5 items are announced for 2 x 2 = 4 cells; an item names column 2
// where only 0 and 1 exist; the edges 20, 10, 30 give the second column a width of 10 - 20 = -10;
// and 70000 does not fit in 16 bits, where it would wrap to 4464.
TEST(ZamMatrixStreamTest, CountsBeyondTheStoreAndNegativeSizesAreRefusedBeforeAnythingIsMade) {
  static const struct {
    const char* name;
    const char* text;
    const char* error;
  } cases[] = {
      {"cells", "0 0 40 30 0 1 1 1 20 10 1 1 0 0 0 0 1 65535 65535 0", "too many cells"},
      {"items", "0 0 40 30 0 1 1 1 20 10 1 1 0 0 0 0 1 2 2 5", "more items than cells"},
      {"outside", "0 0 40 30 0 1 1 1 20 10 1 1 0 0 0 0 1 2 2 1 2 0 0 1 \"x\"", "item outside the cells"},
      {"negative", "0 0 40 30 0 1 1 1 20 10 0 1 0 0 0 0 1 3 2 20 10 30 0", "negative size"},
      {"past 16 bits", "0 0 40 30 0 1 1 1 20 10 1 1 0 0 0 0 1 70000 2 0", nullptr},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    MatrixBoard board;
    bool ok = true;
    auto m = readMatrix(board, c.text, &ok);
    EXPECT_FALSE(ok);
    // The count past 16 bits has no message in the table, so only the failed stream is checked for
    // it.
    if (c.error) {
      ASSERT_FALSE(board.errors.lines.empty());
      EXPECT_EQ(std::string("E:ZamMatrix::ZamMatrix: ") + c.error, board.errors.lines.back());
    }
    // No refused size may reach the store: the largest product allowed is the 2 x 2 of the item
    // cases, while the negative case announces 3 x 2 = 6. Widening one factor first keeps the
    // product from overflowing an int.
    EXPECT_LE(std::uint32_t(m->columnCount()) * m->rowCount(), 4u);
  }
}

TEST(ZamMatrixStreamTest, ACopyHasCopiesOfTheItemsAndTheirAttributesButNoCallbacks) {
  MatrixBoard board;
  auto m = board.matrix(2, 2);
  m->set(1, 0, new ZamLabelMatrixItem("copied"));
  m->setItemRelief(1, 0, true);
  // Set on a cell without an item, to show that the copy takes attributes only along with items.
  m->setItemReadOnly(0, 1, true);
  m->setItemCallback(
      1, 0, [](ZamMatrix*, std::uint16_t, std::uint16_t, void*) {}, nullptr);
  // Counts from 1, so the copy shows 17 as the size of row index 1 and no longer has equal row
  // heights.
  m->resizeRow(2, 17);
  std::unique_ptr<ZamMatrix> copy(static_cast<ZamMatrix*>(m->copy()));
  // Different pointers mean that each matrix has its own item, so changing one leaves the other as
  // it is.
  EXPECT_NE(m->getItem(1, 0), copy->getItem(1, 0));
  EXPECT_STREQ("copied", copy->getItem(1, 0)->getLabel());
  EXPECT_TRUE(copy->isItemRelief(1, 0));
  EXPECT_FALSE(copy->isItemReadOnly(0, 1)) << "attributes of empty cells stay clear";
  EXPECT_EQ(nullptr, copy->getItemCallback(1, 0));
  EXPECT_EQ(17u, copy->rowSize(1));
  EXPECT_FALSE(copy->sameRowHeights());
}

TEST(ZamMatrixStreamTest, ItemsWhoseGraphicOrBitmapIsMissingAreStillMadeWithTheirReports) {
  MatrixBoard board;
  bool ok = false;
  auto m = readMatrix(board,
                      "0 0 40 30 0 1 1 1 20 10 1 1 0 0 0 0 1 3 1 3 "
                      "0 0 0 4 1 0 0 5 1 \"nowhere\" 2 0 0 9 C \"pressed\" S \"other\" 0 1 N 0 0",
                      &ok);
  EXPECT_TRUE(ok);
  // Three items give four reports, in reading order: the gadget cell first misses its graphic and
  // then finds that it has no gadget.
  std::vector<std::string> expected = {
      "E:ZamGraphicMatrixItem::read: No ZamGraphic!!", "W:ZamBitmapMatrixItem::read: couldn't load bitmap 'nowhere'",
      "E:ZamGraphicMatrixItem::read: No ZamGraphic!!", "W:ZamGadgetMatrixItem::ZamGadgetMatrixItem: not an ZamGadget"};
  EXPECT_EQ(expected, board.errors.lines);
  ASSERT_NE(nullptr, m->getItem(0, 0));
  EXPECT_EQ(4, m->getItem(0, 0)->getType());
  ASSERT_NE(nullptr, m->getItem(1, 0));
  EXPECT_EQ(5, m->getItem(1, 0)->getType());
  ASSERT_NE(nullptr, m->getItem(2, 0));
  // The item keeps its type without a usable gadget, so the cell stays filled and the rest of the
  // entry can be read.
  EXPECT_EQ(9, m->getItem(2, 0)->getType());
  EXPECT_FALSE(static_cast<ZamGadgetMatrixItem*>(m->getItem(2, 0))->isInteractive()) << "the callbacks were passed";
  // The tail comes after the incomplete items, so a right value here shows that reading stayed in
  // step.
  EXPECT_TRUE(m->getAllowEdition());
}

// The bars stand outside the stored box; a bar the as-needed rule makes while reading goes
// inside it (16 pixels). Cells of 20 x 10: 8 x 12 of them overflow the 100 x 60 box.
TEST(ZamMatrixStreamTest, AScrolledMatrixReadsBackAsWrittenForEveryAsNeededFlagAndStoredBar) {
  // Covers the 16 combinations of two as-needed flags and two stored bars. The cells take 8 x 20 =
  // 160 by 12 x 10 = 120, so both directions overflow. With the vertical flag and only a stored
  // horizontal bar, the new vertical bar takes 100 - 16 = 84 of the width, while the stored bar
  // stands outside and leaves the height at 60.
  static const struct {
    bool verticalAsNeeded, horizontalAsNeeded, storedVertical, storedHorizontal;
    std::uint32_t width, height;
    bool vertical, horizontal;
  } cases[] = {
      {false, false, false, false, 100, 60, false, false}, {false, false, true, false, 100, 60, true, false},
      {false, false, false, true, 100, 60, false, true},   {false, false, true, true, 100, 60, true, true},
      {true, false, false, false, 84, 60, true, false},    {true, false, true, false, 100, 60, true, false},
      {true, false, false, true, 84, 60, true, true},      {true, false, true, true, 100, 60, true, true},
      {false, true, false, false, 100, 44, false, true},   {false, true, true, false, 100, 44, true, true},
      {false, true, false, true, 100, 60, false, true},    {false, true, true, true, 100, 60, true, true},
      {true, true, false, false, 84, 44, true, true},      {true, true, true, false, 100, 44, true, true},
      {true, true, false, true, 84, 60, true, true},       {true, true, true, true, 100, 60, true, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string("as needed ") + (c.verticalAsNeeded ? "V" : "-") + (c.horizontalAsNeeded ? "H" : "-") +
                 ", stored " + (c.storedVertical ? "V" : "-") + (c.storedHorizontal ? "H" : "-"));
    // The flags: 88 (the tail's fields stored), 2 vertical and 4 horizontal as needed.
    char text[128];
    // The bools count as 0 or 1 in the sum, so the vertical flag alone gives F90 and both give
    // F94. The two bar marks stand just before the last number.
    std::snprintf(text, sizeof text, "4 4 100 60 F%d 1 0 0 1 20 10 1 1 0 0 0 0 1 8 12 0 1 N 0 0 0 0 %d %d 0",
                  88 + 2 * c.verticalAsNeeded + 4 * c.horizontalAsNeeded, int(c.storedVertical),
                  int(c.storedHorizontal));
    MatrixBoard board;
    auto read = readRounds(board, text);
    // The box excludes the bars. It must still have this size after being written and read again,
    // so the 16 pixels may be taken off only once.
    EXPECT_EQ((ZamRect{4, 4, c.width, c.height}), read->getRect());
    EXPECT_EQ(c.vertical, read->getScrollBar(ZamScrollBar::kVertical) != nullptr);
    EXPECT_EQ(c.horizontal, read->getScrollBar(ZamScrollBar::kHorizontal) != nullptr);
  }
}

// Shown first: column 7 of 8 (20 wide, in 100) and row 10 of 12 (10 high, in 60); laid out,
// the columns from 4 and the rows from 7 fill the box.
TEST(ZamMatrixStreamTest, AnEntryThatBreaksOffBeforeItsTailIsLaidOutAsItsWrittenFormWillBe) {
  // The same matrix in four texts that stop at different places. The layout has to be done even
  // when the tail is missing; otherwise the first reading would keep 7 and 10, and its complete
  // written form would read back differently.
  static const struct {
    const char* name;
    const char* text;
  } cases[] = {
      {"the whole tail", "0 0 100 60 F88 1 0 0 1 20 10 1 1 7 10 0 0 1 8 12 0 1 N 0 0 0 0 0 0 0"},
      {"no stored bars", "0 0 100 60 1 0 0 1 20 10 1 1 7 10 0 0 1 8 12 0 1 N 0 0"},
      {"ends after its items", "0 0 100 60 1 0 0 1 20 10 1 1 7 10 0 0 1 8 12 1 0 0 0 1 \"a\""},
      {"an unknown item", "0 0 100 60 1 0 0 1 20 10 1 1 7 10 0 0 1 8 12 1 0 0 0 12 \"a\" 0 1 N 0 0"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    MatrixBoard board;
    // Does the main check: the layout found in the first reading must stay put through three
    // rounds of writing and reading.
    auto read = readRounds(board, c.text);
    // The same first cell is expected from all four texts, so where an entry ends makes no
    // difference to the layout.
    EXPECT_EQ(4, read->getFirstColumn());
    EXPECT_EQ(7, read->getFirstRow());
  }
}
