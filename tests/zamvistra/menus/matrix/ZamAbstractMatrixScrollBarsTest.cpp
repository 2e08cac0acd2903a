/*
 * Gives matrices scroll bars and follows them in three respects: where they stand, when they
 * appear and vanish, and how bar and first visible row drive each other. A bar counts in the units
 * of the row heights, while the matrix scrolls by whole rows, so many expectations are sums of
 * heights. A matrix moves its bar when it scrolls; in the other direction a test sets the bar's
 * value and then dispatches the change. Bar thickness depends on the look and is therefore
 * measured, not written down.
 */
#include "zamvistra/menus/internal/ZamAbstractMatrix.h"

#include "zamvistra/display/values/ZamSymbol.h"
#include "zamvistra/display/values/ZamValue.h"
#include "zamvistra/gadgets/ZamScrollBar.h"
#include "zamvistra/menus/MatrixBoard.h"

#include <gtest/gtest.h>

namespace {

// This is the box with the bars included. The matrix's own getRect() leaves them out, so the two
// differ as soon as a bar is present.
ZamRect box(const ZamGraphic& graphic) {
  ZamRect rect;
  graphic.boundingBox(rect, nullptr);
  return rect;
}

void setBar(ZamGraphic* matrix, const char* name, bool on) {
  ZamValue value(ZamGetSymbol(name, 1));
  // Assigning the bool sets the content; the name given at construction still says which property
  // applyValue is to change.
  value = on;
  EXPECT_TRUE(matrix->applyValue(value));
}

}  // namespace

TEST(ZamAbstractMatrixScrollBarsTest, BarsStandBesideAndBelowAndGrowTheBox) {
  for (const char* look : {"windows", "win95"}) {
    SCOPED_TRACE(look);
    MatrixBoard board(look);
    auto m = board.matrix(10, 10, ZamRect{5, 5, 100, 60});
    setBar(m.get(), "verticalScrollbar", true);
    setBar(m.get(), "horizontalScrollbar", true);
    ZamScrollBar* vertical = m->getScrollBar(ZamScrollBar::kVertical);
    ZamScrollBar* horizontal = m->getScrollBar(ZamScrollBar::kHorizontal);
    ASSERT_NE(nullptr, vertical);
    ASSERT_NE(nullptr, horizontal);
    std::uint32_t w = vertical->getRect().width, h = horizontal->getRect().height;
    EXPECT_EQ(w, ZamScrollBar::systemCrossSize(&board.display, ZamScrollBar::kVertical));
    // The vertical bar begins where the matrix ends, at 5 + 100 = 105, and takes its height of 60.
    // The horizontal one likewise starts at 5 + 60 = 65 and is 100 wide.
    EXPECT_EQ((ZamRect{105, 5, w, 60}), vertical->getRect()) << "no relief: nothing set into it";
    EXPECT_EQ((ZamRect{5, 65, 100, h}), horizontal->getRect());
    EXPECT_EQ((ZamRect{5, 5, 100 + w, 60 + h}), box(*m));
    ZamValue shown(ZamGetSymbol("verticalScrollbar", 1));
    m->queryValue(shown);
    EXPECT_TRUE(shown.toBoolean());
    setBar(m.get(), "verticalScrollbar", false);
    EXPECT_EQ(nullptr, m->getScrollBar(ZamScrollBar::kVertical));
    // With the vertical bar gone the width falls back to 100, while the horizontal bar still adds
    // its height.
    EXPECT_EQ((ZamRect{5, 5, 100, 60 + h}), box(*m));
    m->queryValue(shown);
    EXPECT_FALSE(shown.toBoolean());
  }
}

TEST(ZamAbstractMatrixScrollBarsTest, TheWin95LookSetsTheBarsIntoItsRelief) {
  MatrixBoard board("win95");
  auto m = board.matrix(10, 10, ZamRect{5, 5, 100, 60});
  m->setUseRelief(true);
  m->addScrollBar(ZamScrollBar::kVertical);
  std::uint32_t w = m->getScrollBar(ZamScrollBar::kVertical)->getRect().width;
  // The relief moves the bar in by 2 on each side: x is 5 + 100 - 2 = 103, y is 5 + 2 = 7, and the
  // height is 60 - 2 * 2 = 56.
  EXPECT_EQ((ZamRect{103, 7, w, 56}), m->getScrollBar(ZamScrollBar::kVertical)->getRect());
}

TEST(ZamAbstractMatrixScrollBarsTest, BarsComeAsNeededAndGoTogetherWhenBothFitWithoutThem) {
  MatrixBoard board("windows");
  auto m = board.matrix(11, 14, ZamRect{0, 0, 100, 60});
  m->setScrollBarsAsNeeded(true, true);
  ZamScrollBar* vertical = m->getScrollBar(ZamScrollBar::kVertical);
  ZamScrollBar* horizontal = m->getScrollBar(ZamScrollBar::kHorizontal);
  ASSERT_NE(nullptr, vertical);
  ASSERT_NE(nullptr, horizontal);
  std::uint32_t w = vertical->getRect().width, h = horizontal->getRect().height;
  EXPECT_EQ((ZamRect{0, 0, 100 - w, 60 - h}), m->getRect()) << "the bars take their room from the matrix";
  EXPECT_EQ((ZamRect{0, 0, 100, 60}), box(*m));
  // 99 by 56 of cells: each bar alone is needed while the other takes room,
  // yet the cells fit once both are gone.
  m->setXgrid(9);
  // The columns now take 11 * 9 = 99 of the 100, but the 14 rows of 10 are still taller than 60,
  // so the vertical bar has to remain.
  ASSERT_NE(nullptr, m->getScrollBar(ZamScrollBar::kVertical));
  m->setYgrid(4);
  // These two conditions make sure the case is a real one: with thinner bars, 99 by 56 would fit
  // beside them, and the bars could go one at a time.
  ASSERT_LT(100 - w, 99u);
  ASSERT_LT(60 - h, 56u);
  EXPECT_EQ(nullptr, m->getScrollBar(ZamScrollBar::kVertical));
  EXPECT_EQ(nullptr, m->getScrollBar(ZamScrollBar::kHorizontal));
  EXPECT_EQ((ZamRect{0, 0, 100, 60}), m->getRect());
  m->setYgrid(10);
  EXPECT_NE(nullptr, m->getScrollBar(ZamScrollBar::kVertical)) << "rows taller than the box";
  m->setScrollBarsAsNeeded(false, false);
  // The rows are now 14 high in all and would fit easily, so a bar still ruled by need would
  // disappear here.
  m->setYgrid(1);
  EXPECT_NE(nullptr, m->getScrollBar(ZamScrollBar::kVertical)) << "no longer as needed: it stays";
}

TEST(ZamAbstractMatrixScrollBarsTest, TheBarFollowsTheFirstRowAndStepsOverRowsOfNoHeight) {
  MatrixBoard board("windows");
  auto m = board.matrix(2, 10, ZamRect{0, 0, 100, 60});
  m->setFixedRowCount(1);
  // Eight rows of 10 remain, 80 in all. Row 0 is fixed and takes 10 of the 60 in view, which
  // leaves a slider of 50 that starts at 10.
  m->resizeRow(3, 0);
  m->resizeRow(4, 0);
  m->addScrollBar(ZamScrollBar::kVertical);
  ZamScrollBar* bar = m->getScrollBar(ZamScrollBar::kVertical);
  ASSERT_NE(nullptr, bar);
  EXPECT_EQ(10, bar->getMinValue()) << "the fixed row";
  EXPECT_EQ(10, bar->getValue());
  EXPECT_EQ(50, bar->getSliderSize());
  EXPECT_EQ(10, bar->getIncrement());
  m->scrollTo(0, 2);
  EXPECT_EQ(20, bar->getValue());
  EXPECT_EQ(10, bar->getIncrement()) << "row 2 itself";
  m->scrollTo(0, 3);
  EXPECT_EQ(10, bar->getIncrement()) << "rows 3 and 4 have no height: row 5";
  // Rows 3, 4 and 5 all begin at 30, since rows 3 and 4 add nothing. Going back must therefore
  // pass both to reach row 2 at 20.
  m->scrollTo(0, 5);
  EXPECT_EQ(10, bar->getDecrement()) << "back over rows 4 and 3 to row 2";
  // Half of the slider size of 50.
  EXPECT_EQ(25, bar->getPageIncrement());
}

TEST(ZamAbstractMatrixScrollBarsTest, MovingTheBarScrollsToWholeRows) {
  MatrixBoard board("windows");
  auto m = board.matrix(2, 20, ZamRect{0, 0, 100, 60});
  m->addScrollBar(ZamScrollBar::kVertical);
  ZamScrollBar* bar = m->getScrollBar(ZamScrollBar::kVertical);
  bar->setValue(37, false);
  // The matrix scrolls on this call. With rows of 10, the value 37 lies 7 into row 3, so row 3
  // comes first and 3 units remain to the next row.
  bar->dispatchValueChanged();
  EXPECT_EQ(3, m->getFirstRow());
  EXPECT_EQ(37, bar->getValue()) << "the bar keeps its value within the first row";
  EXPECT_EQ(3, bar->getIncrement()) << "the rest of the first row";
  bar->setValue(120, false);
  bar->dispatchValueChanged();
  EXPECT_EQ(12, m->getFirstRow());
}

TEST(ZamAbstractMatrixScrollBarsTest, ACopyHasItsOwnBarsThatScrollIt) {
  MatrixBoard board("windows");
  auto m = board.matrix(2, 20, ZamRect{0, 0, 100, 60});
  m->addScrollBar(ZamScrollBar::kVertical);
  std::unique_ptr<ZamMatrix> copy(static_cast<ZamMatrix*>(m->copy()));
  ZamScrollBar* bar = copy->getScrollBar(ZamScrollBar::kVertical);
  ASSERT_NE(nullptr, bar);
  EXPECT_NE(m->getScrollBar(ZamScrollBar::kVertical), bar);
  // The copy's bar alone is moved: 50 is the start of row 5. A bar still tied to the original
  // would scroll that one instead.
  bar->setValue(50, false);
  bar->dispatchValueChanged();
  EXPECT_EQ(5, copy->getFirstRow());
  EXPECT_EQ(0, m->getFirstRow());
}
