// Matrices and sheets in a panel on a headless window system: the ghost
// line of a separator drag on the screen, tool tips of cell graphics, and
// scrolling, shown or partly hidden.
#include "zamvistra/display/views/ZamTimer.h"
#include "zamvistra/gadgets/GadgetPanel.h"
#include "zamvistra/gadgets/ZamToolTip.h"
#include "zamvistra/gadgets/fields/ZamTextField.h"
#include "zamvistra/graphics/shapes/ZamRectangle.h"
#include "zamvistra/menus/internal/ZamGraphicMatrixItem.h"
#include "zamvistra/menus/matrix/ZamGadgetMatrixItem.h"
#include "zamvistra/menus/matrix/ZamLabelMatrixItem.h"
#include "zamvistra/menus/matrix/ZamMatrixModule.h"
#include "zamvistra/menus/matrix/ZamSheet.h"

#include <gtest/gtest.h>

#include <string>

namespace {

struct SheetPanel : GadgetPanel {
  explicit SheetPanel(std::uint16_t columns = 4, std::uint16_t rows = 6) {
    ZamMatrixModuleInit();
    sheet = new ZamSheet(display.get(), ZamRect{10, 10, 120, 80}, columns, rows, 25, 12, 1, false, false, nullptr);
    sheet->setUseRelief(false);
    panel->addObject("Sheet", sheet, true);
    ZamDispatchPending();
  }
  bool pointer(std::uint32_t type, std::int32_t x, std::int32_t y) {
    bool dragging = type == ZamButtonDragged;
    return send(type, dragging ? 0 : 1, x, y, dragging ? ZamLeftButtonMask : 0);
  }
  ZamRect cell(std::uint16_t column, std::uint16_t row) {
    ZamRect box;
    sheet->cellBBox(column, row, box, nullptr);
    return box;
  }
  ZamSheet* sheet = nullptr;
};

}  // namespace

TEST(MatrixPanelTest, ASeparatorDragShowsAGhostLineThatMovesAndGoes) {
  SheetPanel p;
  ZamRect row2 = p.cell(1, 2);
  std::int32_t x = row2.x + 10, from = std::int32_t(row2.bottom()) - 1, to = from + 6;
  std::int32_t header = p.cell(0, 2).x + 5;
  plat::ColorRef before = p.at(x, from), under = p.at(x, to);
  p.pointer(ZamPointerMoved, header, from);
  p.pointer(ZamButtonDown, header, from);
  EXPECT_NE(before, p.at(x, from)) << "the ghost line is shown at the press";
  p.pointer(ZamButtonDragged, header, to);
  EXPECT_EQ(before, p.at(x, from)) << "drawn twice, the line is gone";
  EXPECT_NE(under, p.at(x, to));
  p.pointer(ZamButtonUp, header, to);
  ZamDispatchPending();
  EXPECT_EQ(18u, p.sheet->rowSize(2));
  EXPECT_FALSE(ZamSheet::isDragging());
}

TEST(MatrixPanelTest, TheToolTipOfACellGraphicStartsOverItsCellAndStopsElsewhere) {
  // The tip outlives the graphic it is set on.
  ZamToolTip tip("Antenne");
  SheetPanel p;
  auto* shape = new ZamRectangle(p.display.get(), ZamRect{0, 0, 10, 6});
  ZamToolTip::set(shape, &tip);
  p.sheet->set(2, 3, new ZamGraphicMatrixItem(shape));
  ZamRect box = p.cell(2, 3);
  p.pointer(ZamPointerMoved, box.x + 5, box.y + 5);
  EXPECT_EQ(shape, ZamToolTip::getGadget());
  EXPECT_NE(nullptr, ZamFindTimer("_zamTT")) << "the delay runs";
  ZamRect plain = p.cell(1, 3);
  p.pointer(ZamPointerMoved, plain.x + 5, plain.y + 5);
  EXPECT_NE(shape, ZamToolTip::getGadget());
  EXPECT_EQ(nullptr, ZamFindTimer("_zamTT"));
}

namespace {

// Counts its showings instead of opening a window.
struct CountedTip : ZamToolTip {
  using ZamToolTip::ZamToolTip;
  void show(const ZamPoint&) override { ++shown; }
  int shown = 0;
};

}  // namespace

TEST(MatrixPanelTest, AFocusChangeBringsTheShownTipOfTheGraphicUnderThePointerAgain) {
  struct Case {
    bool tipShown;
    bool overGraphic;
  };
  const Case cases[] = {{true, true}, {false, true}, {true, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.tipShown << c.overGraphic);
    CountedTip tip("Antenne");
    SheetPanel p;
    auto* shape = new ZamRectangle(p.display.get(), ZamRect{0, 0, 10, 6});
    ZamToolTip::set(shape, &tip);
    p.sheet->set(2, 3, new ZamGraphicMatrixItem(shape));
    auto* gadget = new ZamGadgetMatrixItem(new ZamTextField(p.display.get(), "", ZamRect{0, 0, 20, 10}, 1));
    p.sheet->set(0, 0, gadget);
    ZamRect box = p.cell(c.overGraphic ? 2 : 1, 3);
    p.pointer(ZamPointerMoved, box.x + 5, box.y + 5);
    if (c.tipShown) p.wait(ZamToolTip::getDelay());
    ZamToolTip* before = ZamToolTip::getShown();
    EXPECT_EQ(before != nullptr, c.tipShown && c.overGraphic);
    p.sheet->setFocusItem(gadget, 0, 0);
    const bool again = c.tipShown && c.overGraphic;
    EXPECT_EQ(ZamToolTip::getShown(), again ? nullptr : before);
    if (again) {
      EXPECT_EQ(ZamToolTip::getGadget(), shape);
      EXPECT_NE(ZamFindTimer("_zamTT"), nullptr);
    }
    ZamToolTip::hide(nullptr, nullptr);
  }
}

TEST(MatrixPanelTest, AWindowClosedWhileACellIsTypedGoesWithTheCellsField) {
  SheetPanel p;
  p.sheet->setAllowEdition(true);
  ASSERT_TRUE(p.sheet->editCell(1, 2));
  ZamTextField* field = p.sheet->getTextField();
  ASSERT_NE(field, nullptr);
  // The field lies in the panel, over the cell, until the edit ends.
  EXPECT_EQ(field->getHolder(), p.panel->getHolder());
  EXPECT_EQ(p.panel->getObjects().back(), field);
  // Deleting the panel deletes the sheet, which takes its field out of the panel
  // and deletes it: the panel must not reach the field afterwards.
  delete p.panel;
  p.panel = nullptr;
}

TEST(MatrixPanelTest, ASheetTakenOutWhileACellIsTypedStillTakesItsFieldOutOfThePanel) {
  SheetPanel p;
  p.sheet->setAllowEdition(true);
  ASSERT_TRUE(p.sheet->editCell(1, 2));
  ZamTextField* field = p.sheet->getTextField();
  ASSERT_TRUE(p.panel->removeObject(p.sheet, false));
  // Even told of no holder at all, the sheet leaves the field where it lies.
  p.sheet->setHolder(nullptr);
  EXPECT_EQ(field->getHolder(), p.panel->getHolder());
  delete p.sheet;
  EXPECT_TRUE(p.panel->getObjects().empty());
}

TEST(MatrixPanelTest, RedrawingAnAreaOfAMatrixWithoutItsOwnFillPutsThePanelBackBehindIt) {
  struct Case {
    bool fill;
    bool oldTextLeft;
  };
  const Case cases[] = {{false, false}, {true, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.fill);
    SheetPanel p;
    p.sheet->setFillBackground(c.fill);
    auto* item = new ZamLabelMatrixItem("MMMM");
    p.sheet->set(2, 3, item);
    ZamRect box = p.cell(2, 3);
    p.sheet->reDrawRect(box);
    auto ink = [&p, &box]() {
      int count = 0;
      for (int y = box.y + 1; y < std::int32_t(box.bottom()) - 1; ++y)
        for (int x = box.x + 1; x < std::int32_t(box.right()) - 1; ++x) count += p.at(x, y) == plat::rgb(0, 0, 0);
      return count;
    };
    ASSERT_GT(ink(), 0);
    item->setLabel("");
    p.sheet->reDrawRect(box);
    EXPECT_EQ(ink() > 0, c.oldTextLeft);
  }
}

// A sheet framed in relief, scrolled each way by cells: its frames stay where they are
// while the cells' pixels move, and no line of them is left among the cells.
TEST(MatrixPanelTest, AScrolledSheetInReliefShowsWhatAFreshPaintShows) {
  const struct {
    const char* name;
    std::uint16_t column, row;
  } moves[] = {{"columns forward", 3, 1}, {"rows forward", 3, 4}, {"both back", 1, 1}, {"both forward", 2, 3}};
  SheetPanel p(8, 12);
  p.sheet->setUseRelief(true);
  for (std::uint16_t c = 1; c < 8; ++c)
    for (std::uint16_t r = 1; r < 12; ++r) p.sheet->set(c, r, new ZamLabelMatrixItem("88"));
  ZamRect box;
  p.sheet->boundingBox(box, nullptr);
  plat::windowSystem().invalidateRect(p.panel->getSystemView(), nullptr, true);
  ASSERT_TRUE(p.showsAFreshPaint(box));
  for (const auto& move : moves) {
    SCOPED_TRACE(move.name);
    p.sheet->scrollTo(move.column, move.row);
    ASSERT_EQ(p.sheet->getFirstColumn(), move.column);
    EXPECT_TRUE(p.showsAFreshPaint(box));
  }
}

// A matrix partly hidden scrolled on by a row: the cells shown are the cells it
// draws afresh, neither another window's pixels moved into the matrix nor a
// stale row left where the redrawn strip is hidden.
TEST(MatrixPanelTest, ScrollingAPartlyHiddenMatrixShowsTheCellsItDrawsAfresh) {
  for (const PartlyHidden& c : kPartlyHidden) {
    SCOPED_TRACE(c.name);
    GadgetPanel p;
    ZamMatrixModuleInit();
    ZamGadgetContainer* holder = c.holder(p);
    auto* matrix = new ZamMatrix(p.display.get(), ZamRect{10, 10, 80, 90}, 2, 20, 38, 12, 1, nullptr);
    for (std::uint16_t column = 0; column < 2; ++column)
      for (std::uint16_t row = 0; row < 20; ++row)
        matrix->set(column, row, new ZamLabelMatrixItem(std::to_string(row * 2 + column).c_str()));
    holder->addObject("matrix", matrix, true);
    ASSERT_TRUE(p.showsAFreshPaint(c.shown, holder));
    matrix->scrollTo(0, 1);
    ASSERT_EQ(matrix->getFirstRow(), 1);
    EXPECT_TRUE(p.showsAFreshPaint(c.shown, holder));
  }
}

// A cell opened out of sight is scrolled into it first: its field lies over it. Scrolled
// away while open, the cell keeps what was typed in it.
TEST(MatrixPanelTest, AFieldOpenedOnACellLiesOverItAndIsCommittedBeforeTheCellScrollsAway) {
  SheetPanel p(8, 12);
  p.sheet->setAllowEdition(true);
  ASSERT_TRUE(p.sheet->editCell(6, 9));
  ZamTextField* field = p.sheet->getTextField();
  ASSERT_NE(field, nullptr);
  ZamRect over;
  field->boundingBox(over, nullptr);
  EXPECT_EQ(over, p.cell(6, 9));
  ZamRect inner;
  p.sheet->innerRect(inner, nullptr);
  EXPECT_LE(over.right(), inner.right());
  EXPECT_LE(over.bottom(), inner.bottom());
  field->setLabel("typed");
  p.sheet->scrollTo(1, 1);
  EXPECT_EQ(p.sheet->getTextField(), nullptr);
  ZamAbstractMatrixItem* item = p.sheet->getItem(6, 9);
  ASSERT_NE(item, nullptr);
  EXPECT_STREQ(item->getLabel(), "typed");
}
