/*
 * Checks what the scrolled matrix adds to the plain one: its two optional scroll bars, their field
 * in the saved text, its class record and its copying. Saved text is read back through the factory
 * registered under a class name, the way a stored panel finds its class, so these tests depend on
 * the registration as well as on the reader. Comparing the text of the original with that of the
 * object read back shows that nothing written was lost.
 */
#include "zamvistra/menus/matrix/ZamScrolledMatrix.h"

#include "zamvistra/gadgets/ZamScrollBar.h"
#include "zamvistra/graphics/ZamGraphicClassInfo.h"
#include "zamvistra/graphics/panelfiles/ZamInputFile.h"
#include "zamvistra/menus/MatrixBoard.h"

#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>

namespace {

// Returns null when the class is unknown or has no read factory; otherwise the caller owns the
// object. The state of the stream is taken after reading, so ok tells whether the text was long
// enough and well formed for the reader.
std::unique_ptr<ZamGraphic> readAs(MatrixBoard& board, const char* className, const std::string& text,
                                   bool* ok = nullptr) {
  ZamGraphicClassInfo* record = ZamGraphicClassInfo::find(className);
  if (record == nullptr || record->getReadFactory() == nullptr) return nullptr;
  std::istringstream in(text);
  ZamInputFile input(&board.display, in, nullptr);
  std::unique_ptr<ZamGraphic> read(record->getReadFactory()(input, board.display.getDefaultPalette()));
  if (ok) *ok = bool(in);
  return read;
}

bool hasBar(const ZamMatrix& m, std::uint32_t direction) { return m.getScrollBar(direction) != nullptr; }

}  // namespace

TEST(ZamScrolledMatrixTest, MakesTheBarsAskedForAndWritesAndReadsThemBack) {
  static const struct {
    bool vertical, horizontal;
    const char* field;
  } cases[] = {{false, false, " 0 0 "}, {true, false, " 1 0 "}, {false, true, " 0 1 "}, {true, true, " 1 1 "}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.field);
    MatrixBoard board;
    ZamScrolledMatrix m(&board.display, ZamRect{0, 0, 60, 40}, 6, 20, 20, 10, 1, c.vertical, c.horizontal, nullptr);
    EXPECT_EQ(c.vertical, hasBar(m, ZamScrollBar::kVertical));
    EXPECT_EQ(c.horizontal, hasBar(m, ZamScrollBar::kHorizontal));
    std::string text = written(m);
    // Without this check, size() - 6 would wrap round on a shorter text. The bar field is the five
    // characters before the final one, with the vertical bar first: " 1 0 " means vertical alone.
    ASSERT_GE(text.size(), 7u);
    EXPECT_EQ(c.field, text.substr(text.size() - 6, 5)) << text;
    bool ok = false;
    auto back = readAs(board, "ZamScrolledMatrix", text, &ok);
    ASSERT_NE(nullptr, back);
    EXPECT_TRUE(ok);
    auto* read = dynamic_cast<ZamScrolledMatrix*>(back.get());
    ASSERT_NE(nullptr, read);
    EXPECT_EQ(c.vertical, hasBar(*read, ZamScrollBar::kVertical));
    EXPECT_EQ(c.horizontal, hasBar(*read, ZamScrollBar::kHorizontal));
    EXPECT_EQ(m.getRect(), read->getRect());
    EXPECT_EQ(text, written(*read));
  }
}

TEST(ZamScrolledMatrixTest, ReadsTheBarFieldEvenWhenTheFlagsDoNotAnnounceIt) {
  MatrixBoard board;
  // The text ends in "1 0", a vertical bar alone. The scrolled reader takes these two numbers
  // whatever the flags before them say, while the plain matrix reader, given the same text, makes
  // no bar.
  const std::string text = "0 0 40 30 0 1 1 1 20 10 1 1 0 0 0 0 1 4 5 0 1 N 0 0 1 0";
  auto scrolled = readAs(board, "ZamScrolledMatrix", text);
  ASSERT_NE(nullptr, scrolled);
  EXPECT_TRUE(hasBar(static_cast<ZamMatrix&>(*scrolled), ZamScrollBar::kVertical));
  auto plain = readAs(board, "ZamMatrix", text);
  ASSERT_NE(nullptr, plain);
  EXPECT_FALSE(hasBar(static_cast<ZamMatrix&>(*plain), ZamScrollBar::kVertical));
}

TEST(ZamScrolledMatrixTest, IsRegisteredUnderTheMatrixAndNamesItsInteractor) {
  MatrixBoard board;
  ZamGraphicClassInfo* record = ZamGraphicClassInfo::find("ZamScrolledMatrix");
  ASSERT_NE(nullptr, record);
  // The superclass link ties the scrolled record to the plain matrix's own, and the object must
  // report the very record found by name.
  EXPECT_EQ(ZamMatrix::classInfo(), record->getSuperclass());
  ZamScrolledMatrix m(&board.display, ZamRect{0, 0, 60, 40}, 2, 2, 20, 10, 1, true, false, nullptr);
  EXPECT_EQ(record, m.getClassInfo());
  EXPECT_STREQ("ScrolledMatrix", m.getDefaultInteractor());
}

TEST(ZamScrolledMatrixTest, ACopyKeepsSizesBarsFirstCellAndFixedCounts) {
  MatrixBoard board;
  ZamScrolledMatrix m(&board.display, ZamRect{0, 0, 60, 40}, 6, 20, 20, 10, 1, true, true, nullptr);
  m.set(5, 19, new ZamLabelMatrixItem("last"));
  m.setItemReadOnly(5, 19, true);
  // Counted from one, this is the column with index 5, the last of six, which is read as
  // columnSize(5) below.
  m.resizeColumn(6, 50);
  m.setFixedRowCount(1);
  m.scrollTo(2, 7);
  m.setAdjustLast(true);
  std::unique_ptr<ZamGraphic> copied(m.copy());
  auto* copy = dynamic_cast<ZamScrolledMatrix*>(copied.get());
  ASSERT_NE(nullptr, copy);
  EXPECT_EQ(50u, copy->columnSize(5));
  EXPECT_TRUE(hasBar(*copy, ZamScrollBar::kVertical));
  EXPECT_TRUE(hasBar(*copy, ZamScrollBar::kHorizontal));
  // Bars and items must be new objects. Both matrices delete what they hold, so a shared pointer
  // would be deleted twice.
  EXPECT_NE(m.getScrollBar(ZamScrollBar::kVertical), copy->getScrollBar(ZamScrollBar::kVertical));
  EXPECT_EQ(m.getFirstColumn(), copy->getFirstColumn());
  EXPECT_EQ(m.getFirstRow(), copy->getFirstRow());
  EXPECT_EQ(1, copy->getFixedRowCount());
  ASSERT_NE(nullptr, copy->getItem(5, 19));
  EXPECT_NE(m.getItem(5, 19), copy->getItem(5, 19));
  EXPECT_TRUE(copy->isItemReadOnly(5, 19));
  // The source has the last column adjusted without automatic fitting. Copying turns fitting on in
  // the copy and leaves the source as it was, so the two differ in this one setting.
  EXPECT_TRUE(copy->getAutoFitToSize()) << "adjusting the last column fits the copy";
  EXPECT_FALSE(m.getAutoFitToSize());
}
