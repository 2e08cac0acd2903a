/*
 * Drives a string list with simulated button, drag and key events and checks what becomes of its
 * selection, focus item and view. ListPanel puts the list in a panel with the focus and turns item
 * numbers into pointer positions, so a test names items and then reads the list's state back. The
 * callbacks count into two globals that a new ListPanel sets to zero, so building a second panel
 * in a test restarts the counts.
 */
#include "zamvistra/gadgets/lists/ZamStringList.h"

#include "zamvistra/display/resources/ZamFont.h"
#include "zamvistra/display/views/ZamTimer.h"
#include "zamvistra/gadgets/GadgetPanel.h"
#include "zamvistra/gadgets/internal/ZamStringListAutoScroll.h"

#include <vector>

namespace {

int actions = 0;
int selectionChanges = 0;
void countAction(ZamGraphic*, ZamWord) { ++actions; }
void countChange(ZamGraphic*, ZamWord) { ++selectionChanges; }

const char* const kTen[] = {"zero", "one", "two", "three", "four", "five", "six", "seven", "eight", "nine"};

// A list of five visible rows in a panel, with the focus.
struct ListPanel : GadgetPanel {
  explicit ListPanel(std::int32_t mode, const char* const* labels = kTen, std::uint16_t count = 10) {
    const ZamFont* font = display->getDefaultPalette()->font();
    row = font->ascent() + font->descent() + 3;
    // Five rows, the thickness of 2 above and below, and 3 more, so the height already fits whole
    // rows. Rows of 16 give 87.
    list = new ZamStringList(display.get(), ZamRect{10, 5, 100, std::uint32_t(5 * row + 7)}, labels, count, 2);
    // The flag goes first, since Single and Browse are refused by a list that is not exclusive.
    list->setExclusive(mode == ZamStringListSingle || mode == ZamStringListBrowse);
    list->setSelectionMode(mode);
    list->addCallback(ZamGraphicSymbols::get().genericCallback, countAction);
    list->addCallback(ZamGraphicSymbols::get().secondaryCallback, countChange);
    panel->addObject("list", list, false);
    panel->setFocus(list);
    actions = selectionChanges = 0;
  }
  // The middle of the item's row, counted from the first visible item, so it changes when the list
  // scrolls. With rows of 16 and item 0 on top, item 3 is at 5 + 2 + 3 + 48 + 8 = 66; item 5 gives
  // 98, below the list's bottom edge at 92.
  std::int32_t rowY(std::int32_t item) const {
    return 5 + 2 + 3 + (item - list->getFirstVisibleItem()) * row + row / 2;
  }
  bool press(std::int32_t item, std::uint16_t button = 1, std::uint16_t modifiers = 0) {
    return send(ZamButtonDown, button, 40, rowY(item), modifiers);
  }
  bool dragTo(std::int32_t item, std::uint16_t held = ZamLeftButtonMask) {
    return send(ZamButtonDragged, 0, 40, rowY(item), held);
  }
  // The list starts at y = 5, so a release at 0 points at no row: the selection has to come from
  // the press and the drags.
  bool release(std::uint16_t button = 1) { return send(ZamButtonUp, button, 40, 0, 0); }
  void click(std::int32_t item, std::uint16_t modifiers = 0) {
    press(item, 1, modifiers);
    release();
  }
  std::vector<std::uint32_t> selection() const { return list->getSelection(); }

  ZamStringList* list = nullptr;
  std::int32_t row = 0;
};

using Items = std::vector<std::uint32_t>;

}  // namespace

TEST(ZamStringListEventsTest, MultipleModeSweepsSelectAndTheMiddleButtonDeselects) {
  ListPanel p(ZamStringListMultiple);
  p.press(3);
  // Item 4 gets no event of its own; the sweep from 3 to 5 has to fill it in.
  p.dragTo(5);
  p.dragTo(6);
  p.release();
  EXPECT_EQ(p.selection(), (Items{3, 4, 5, 6}));
  p.press(4, 2);
  p.dragTo(5, ZamMiddleButtonMask);
  p.release(2);
  EXPECT_EQ(p.selection(), (Items{3, 6}));
  // A click toggles.
  p.click(6);
  EXPECT_EQ(p.selection(), (Items{3}));
}

TEST(ZamStringListEventsTest, ExtendedModeTakesShiftAndControlClicks) {
  struct Step {
    std::int32_t item;
    std::uint16_t modifiers;
    Items want;
  };
  const Step steps[] = {
      {1, 0, {1}}, {4, ZamShiftMask, {1, 2, 3, 4}}, {2, ZamControlMask, {1, 3, 4}},
      {3, 0, {3}}, {0, ZamShiftMask, {0, 1, 2, 3}}, {2, ZamShiftMask | ZamControlMask, {2, 3}},
  };
  ListPanel p(ZamStringListExtended);
  // The steps share one panel, so a step starts from the selection and anchor left by the one
  // before. The plain click on 3 sets the anchor; Shift on 0 selects 0 to 3 without moving it, so
  // Shift with Control on 2 spans 2 to 3.
  for (const Step& s : steps) {
    SCOPED_TRACE(::testing::Message() << s.item << ' ' << s.modifiers);
    p.click(s.item, s.modifiers);
    EXPECT_EQ(p.selection(), s.want);
  }
}

TEST(ZamStringListEventsTest, AnExtendedDragGivesBackWhatItLeaves) {
  ListPanel p(ZamStringListExtended);
  p.list->setSelected(8, true, false);
  p.press(2);
  EXPECT_EQ(p.selection(), (Items{2}));
  p.dragTo(4);
  p.dragTo(6);
  EXPECT_EQ(p.selection(), (Items{2, 3, 4, 5, 6}));
  // Items 5 and 6 were not selected before the press, so turning back drops them.
  p.dragTo(4);
  p.release();
  EXPECT_EQ(p.selection(), (Items{2, 3, 4}));
  // Deselecting from an unselected anchor restores what was selected.
  p.click(0);
  EXPECT_EQ(p.selection(), (Items{0}));
  p.list->setSelected(2, true, false);
  p.list->setSelected(3, true, false);
  p.list->setSelected(4, true, false);
  // The selection is {0, 2, 3, 4} here. Dragging to 4 takes out 2, 3 and 4; turning back to 3
  // returns 4 alone.
  p.press(2, 1, ZamControlMask);
  p.dragTo(4);
  EXPECT_EQ(p.selection(), (Items{0}));
  p.dragTo(3);
  p.release();
  EXPECT_EQ(p.selection(), (Items{0, 4}));
}

TEST(ZamStringListEventsTest, SingleModeClearsOnTheSelectedItemAndBrowseModeKeepsIt) {
  struct Case {
    std::int32_t mode;
    Items afterSecondClick;
    int changesAtRelease;
  };
  // The second click takes effect at the release: the Single list drops item 2 and reports one
  // change, the Browse list has nothing to report.
  const Case cases[] = {{ZamStringListSingle, {}, 1}, {ZamStringListBrowse, {2}, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.mode);
    ListPanel p(c.mode);
    p.click(2);
    EXPECT_EQ(selectionChanges, 1);
    selectionChanges = 0;
    p.press(2);
    EXPECT_EQ(selectionChanges, 0);
    p.release();
    EXPECT_EQ(p.selection(), c.afterSecondClick);
    EXPECT_EQ(selectionChanges, c.changesAtRelease);
  }
}

TEST(ZamStringListEventsTest, ExclusiveKeysMoveTheSelectionAndTheView) {
  struct Step {
    std::uint16_t key;
    std::int32_t selected;
    std::uint16_t first;
  };
  // A page is one row less than the five shown, so selection and view move by 4, but the view
  // stops at 5, the last start that fills five rows from ten items. Typing 's' brings 6 and then 7
  // in at the bottom, then wraps round to 6, which is still in view.
  const Step steps[] = {
      {ZamKeyDownArrow, 0, 0},
      {ZamKeyDownArrow, 1, 0},
      {ZamKeyEnd, 9, 5},
      {ZamKeyUpArrow, 8, 5},
      {ZamKeyHome, 0, 0},
      {ZamKeyPageDown, 4, 4},
      {ZamKeyPageDown, 8, 5},
      {ZamKeyPageUp, 4, 1},
      {'s', 6, 2},
      {'s', 7, 3},
      {'s', 6, 3},
  };
  ListPanel p(ZamStringListBrowse);
  for (const Step& s : steps) {
    SCOPED_TRACE(::testing::Message() << std::hex << s.key);
    selectionChanges = 0;
    p.key(s.key);
    EXPECT_EQ(p.list->getFirstSelectedItem(), s.selected);
    EXPECT_EQ(p.list->getFirstVisibleItem(), s.first);
  }
  actions = 0;
  p.key(ZamKeyReturn);
  EXPECT_EQ(actions, 1);
}

TEST(ZamStringListEventsTest, TypingALetterFindsTheNextLabelAndWraps) {
  const char* const labels[] = {"alpha", "Bravo", "beta"};
  ListPanel p(ZamStringListMultiple, labels, 3);
  p.list->focusItem(1, true);
  // The search starts after the focus item and ignores case: from "Bravo" it finds "beta", then
  // wraps past "alpha" to "Bravo".
  p.key('b');
  EXPECT_EQ(p.list->getFocusItem(), 2);
  p.key('b');
  EXPECT_EQ(p.list->getFocusItem(), 1);
  p.key('z');
  EXPECT_EQ(p.list->getFocusItem(), 1);
  EXPECT_TRUE(p.selection().empty());
}

TEST(ZamStringListEventsTest, MultipleModeKeysMoveTheFocusAndSpaceToggles) {
  ListPanel p(ZamStringListMultiple);
  p.list->focusItem(0, true);
  p.key(ZamKeyDownArrow);
  p.key(ZamKeyDownArrow);
  EXPECT_EQ(p.list->getFocusItem(), 2);
  EXPECT_TRUE(p.selection().empty());
  p.key(' ');
  EXPECT_EQ(p.selection(), (Items{2}));
  EXPECT_EQ(selectionChanges, 1);
  p.key(ZamKeyEnd);
  EXPECT_EQ(p.list->getFocusItem(), 9);
  EXPECT_EQ(p.list->getFirstVisibleItem(), 5);
  // With the limit reached, Space leaves the focus item unselected.
  p.list->setSelectionLimit(1);
  // Item 0 can take the one place because setting the limit cleared item 2.
  p.list->setSelected(0, true, false);
  p.list->focusItem(3, true);
  p.key(' ');
  EXPECT_EQ(p.selection(), (Items{0}));
}

TEST(ZamStringListEventsTest, HoldingTheButtonBelowScrollsEveryThirtyMilliseconds) {
  ListPanel p(ZamStringListBrowse);
  p.click(4);
  selectionChanges = 0;
  p.press(4);
  // This point is 20 pixels below the list's bottom edge, which starts the timer.
  p.send(ZamButtonDragged, 0, 40, 5 + 5 * p.row + 7 + 20, ZamLeftButtonMask);
  ZamStringListAutoScroll* timer = ZamStringListAutoScroll::current();
  ASSERT_NE(timer, nullptr);
  EXPECT_STREQ(timer->getName(), "_zamStL");
  EXPECT_EQ(timer->getPeriod(), 30u);
  p.wait(29);
  EXPECT_EQ(p.list->getFirstSelectedItem(), 4);
  p.wait(1);
  EXPECT_EQ(p.list->getFirstSelectedItem(), 5);
  EXPECT_EQ(p.list->getFirstVisibleItem(), 1);
  p.wait(30);
  EXPECT_EQ(p.list->getFirstSelectedItem(), 6);
  EXPECT_EQ(p.list->getFirstVisibleItem(), 2);
  // The ticks themselves tell nobody; the release does.
  EXPECT_EQ(selectionChanges, 0);
  p.release();
  EXPECT_EQ(selectionChanges, 1);
  EXPECT_EQ(ZamStringListAutoScroll::current(), nullptr);
  p.wait(90);
  EXPECT_EQ(p.list->getFirstSelectedItem(), 6);
}

TEST(ZamStringListEventsTest, DoubleClicksActivate) {
  {
    ListPanel p(ZamStringListSingle);
    p.click(3);
    // A second plain click would clear item 3 in this mode; the double click keeps it and
    // activates.
    p.send(ZamDoubleClick, 1, 40, p.rowY(3));
    EXPECT_EQ(actions, 1);
    EXPECT_EQ(p.selection(), (Items{3}));
  }
  ListPanel q(ZamStringListMultiple);
  q.press(2);
  q.release();
  q.send(ZamDoubleClick, 1, 40, q.rowY(2));
  EXPECT_EQ(q.selection(), (Items{2}));
  EXPECT_EQ(actions, 1);
}
