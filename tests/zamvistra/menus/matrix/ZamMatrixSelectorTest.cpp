// The "MatrixSelector" interactor: press, drag and release on cells, and
// pasting a graphic from the clipboard.
#include "zamvistra/menus/internal/ZamMatrixSelector.h"

#include "zamvistra/display/views/ZamEvent.h"
#include "zamvistra/graphics/ZamTransformedGraphic.h"
#include "zamvistra/graphics/shapes/ZamRectangle.h"
#include "zamvistra/menus/MatrixBoard.h"
#include "zamvistra/menus/internal/ZamGraphicMatrixItem.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

namespace {

// The callback is a plain function and gets no user data, so it records its calls in globals,
// which have to be reset for each board.
int activations = 0;
std::string activated;
void onCell(ZamMatrix*, std::uint16_t column, std::uint16_t row, void*) {
  ++activations;
  activated = std::to_string(column) + "," + std::to_string(row);
}

// A 3 x 2 matrix with labels in the first row and (1, 1), each cell with its
// callback; the second row's last cell is empty.
struct SelectorBoard : MatrixBoard {
  SelectorBoard() {
    m = matrix(3, 2);
    for (std::uint16_t c = 0; c < 3; ++c) m->set(c, 0, new CountedItem("x"));
    m->set(1, 1, new CountedItem("y"));
    for (std::uint16_t c = 0; c < 3; ++c) m->setItemCallback(c, 0, onCell, nullptr);
    m->setItemCallback(1, 1, onCell, nullptr);
    // Clears what an earlier board recorded, as the globals outlive it.
    activations = 0;
    activated.clear();
  }
  // Sends one mouse event to a cell and returns whether the selector handled it. Only the cell is
  // chosen by the caller; the point is worked out from its current box.
  bool send(std::uint32_t type, std::uint16_t column, std::uint16_t row, std::uint16_t detail = 1) {
    ZamRect box;
    m->cellBBox(column, row, box, nullptr);
    ZamEvent event;
    event.type = type;
    // A drag carries no button number in detail; the held left button is given in modifiers
    // instead.
    event.detail = type == ZamButtonDragged ? 0 : detail;
    event.modifiers = type == ZamButtonDragged ? ZamLeftButtonMask : 0;
    // Three pixels inside the corner, so the point falls within the cell rather than on its
    // border.
    event.x = box.x + 3;
    event.y = box.y + 3;
    return ZamMatrixSelector::instance()->handleEvent(m.get(), event, nullptr, nullptr);
  }
  // One digit for each cell, row by row, so the digit's place is column + 3 * row: a selected (1,
  // 1) gives "000010".
  std::string selection() const {
    std::string text;
    for (std::uint16_t r = 0; r < 2; ++r)
      for (std::uint16_t c = 0; c < 3; ++c) text += m->isItemSelected(c, r) ? '1' : '0';
    return text;
  }
  std::unique_ptr<ZamMatrix> m;
};

}  // namespace

// Follows whole sequences of events. In the drag case the press selects cell 0, entering cell 1
// restores 0 and selects 1, and entering cell 2 does the same again, leaving "001000"; nothing is
// activated without a release. In the last case cell 0 is clicked, the press on 2 moves the
// selection there, and dragging onto empty cell 5 brings 0 back.
TEST(ZamMatrixSelectorTest, PressesDragsAndReleasesToggleAndActivateCells) {
  static const struct {
    const char* name;
    bool exclusive;
    std::vector<std::pair<std::uint32_t, int>> steps;  // event, cell index (column + 3 * row)
    const char* selected;
    const char* activated;
  } cases[] = {
      {"a click toggles", false, {{ZamButtonDown, 1}, {ZamButtonUp, 1}}, "010000", "1,0"},
      {"twice untoggles",
       false,
       {{ZamButtonDown, 1}, {ZamButtonUp, 1}, {ZamButtonDown, 1}, {ZamButtonUp, 1}},
       "000000",
       "1,0"},
      {"an empty cell: nothing", false, {{ZamButtonDown, 5}, {ZamButtonUp, 5}}, "000000", ""},
      {"a drag toggles on entry and back on leaving",
       false,
       {{ZamButtonDown, 0}, {ZamButtonDragged, 1}, {ZamButtonDragged, 2}},
       "001000",
       ""},
      {"the release activates the cell under it", false, {{ZamButtonDown, 0}, {ZamButtonUp, 4}}, "000010", "1,1"},
      {"exclusive: a second press moves the selection",
       true,
       {{ZamButtonDown, 0}, {ZamButtonUp, 0}, {ZamButtonDown, 2}, {ZamButtonUp, 2}},
       "001000",
       "2,0"},
      {"exclusive: off onto empty space brings the first back",
       true,
       {{ZamButtonDown, 0}, {ZamButtonUp, 0}, {ZamButtonDown, 2}, {ZamButtonDragged, 5}},
       "100000",
       "0,0"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    SelectorBoard b;
    b.m->setExclusive(c.exclusive);
    // The cell index is split into column and row again: 4 gives 4 % 3 = 1 and 4 / 3 = 1.
    for (const auto& step : c.steps)
      EXPECT_TRUE(b.send(step.first, std::uint16_t(step.second % 3), std::uint16_t(step.second / 3)));
    EXPECT_EQ(c.selected, b.selection());
    EXPECT_EQ(c.activated, activated);
    // The selector is one shared instance and some cases end with the button still down. Releasing
    // over an empty cell ends the press while this matrix still exists, before the next case
    // starts.
    b.send(ZamButtonUp, 0, 1);
  }
}

TEST(ZamMatrixSelectorTest, ReadOnlyCellsAndOtherButtonsAreLeftAlone) {
  SelectorBoard b;
  // The cell keeps its item and callback, so only the read-only attribute can stop the click.
  b.m->setItemReadOnly(0, 0, true);
  b.send(ZamButtonDown, 0, 0);
  b.send(ZamButtonUp, 0, 0);
  EXPECT_EQ("000000", b.selection());
  EXPECT_EQ(0, activations);
  // Button 2 is not handled at all: the false result leaves the event to others.
  EXPECT_FALSE(b.send(ZamButtonDown, 1, 0, 2));
  EXPECT_EQ("000000", b.selection());
  ZamRectangle shape(&b.display, ZamRect{0, 0, 5, 5});
  ZamEvent press;
  press.type = ZamButtonDown;
  press.detail = 1;
  EXPECT_FALSE(ZamMatrixSelector::instance()->handleEvent(&shape, press, nullptr, nullptr)) << "not a matrix";
}

TEST(ZamMatrixSelectorTest, CtrlVPastesAnObjectIntoAGraphicCellOnly) {
  SelectorBoard b;
  auto* shape = new ZamRectangle(&b.display, ZamRect{0, 0, 4, 4});
  auto* item = new ZamGraphicMatrixItem(shape);
  b.m->set(2, 1, item);
  // The clipboard holds the text form of an object, which the selector has to read back into a
  // graphic.
  const char* block = "{ 0 0 ZamRectangle 1 2 30 40 }";
  b.display.putClipboard(block, std::strlen(block));
  ZamEvent key;
  key.type = ZamKeyUp;
  // The control code of Ctrl-V: V is 86 in ASCII, and 86 - 64 = 22.
  key.detail = 22;
  ZamRect label;
  b.m->cellBBox(0, 0, label, nullptr);
  key.x = label.x + 2;
  key.y = label.y + 2;
  // The key counts as handled even though a label cell has no graphic to replace.
  EXPECT_TRUE(ZamMatrixSelector::instance()->handleEvent(b.m.get(), key, nullptr, nullptr));
  EXPECT_STREQ("x", b.m->getItem(0, 0)->getLabel()) << "a label cell is left as it was";
  ZamRect graphic;
  b.m->cellBBox(2, 1, graphic, nullptr);
  key.x = graphic.x + 2;
  key.y = graphic.y + 2;
  EXPECT_TRUE(ZamMatrixSelector::instance()->handleEvent(b.m.get(), key, nullptr, nullptr));
  // Asks the item for its graphic anew, because pasting has replaced the rectangle it was made
  // with.
  auto* pasted = dynamic_cast<ZamTransformedGraphic*>(item->getGraphic());
  ASSERT_NE(nullptr, pasted) << "wrapped in a transformed graphic";
  // With no text to read, the key is still handled, and the graphic pasted before must stay.
  b.display.putClipboard("", 0);
  EXPECT_TRUE(ZamMatrixSelector::instance()->handleEvent(b.m.get(), key, nullptr, nullptr));
  EXPECT_EQ(pasted, item->getGraphic()) << "an empty clipboard changes nothing";
}
