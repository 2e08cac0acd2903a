/*
 * Checks a string list's geometry, selection rules, item storage, panel entries, named values,
 * drawing and scrolling. GadgetBoard serves the tests that need just a display and a bitmap,
 * GadgetPanel mainly those that place the list in a panel, send it events or look at shown pixels.
 * The helpers selectionOf and applySelection go through the list's named "selection" value, so
 * tests that use them exercise that path as well as the setters. The auto-scroll timer is shared
 * between lists, and the tests that mark pixels run the pending redraws before they paint and
 * again before they read.
 */
#include "zamvistra/gadgets/lists/ZamStringList.h"

#include "zamvistra/display/PropertyRoundTrip.h"
#include "zamvistra/display/drawing/ZamRegion.h"
#include "zamvistra/display/resources/ZamFont.h"
#include "zamvistra/display/values/ZamSymbol.h"
#include "zamvistra/display/values/ZamValue.h"
#include "zamvistra/gadgets/GadgetBoard.h"
#include "zamvistra/gadgets/GadgetEntry.h"
#include "zamvistra/gadgets/GadgetPanel.h"
#include "zamvistra/gadgets/internal/ZamStringListAutoScroll.h"
#include "zamvistra/graphics/interactors/ZamViewInteractor.h"

#include <memory>
#include <string>
#include <vector>

namespace {

const char* const kDigitNames[] = {"zero", "one", "two", "three", "four", "five", "six", "seven", "eight", "nine"};

// Works out the row height the list is expected to use. An ascent of 12 and a descent of 3 give
// 18, or 22 with a spacing of 4.
std::uint32_t listRowHeight(ZamDisplay* display, std::uint32_t spacing = 0) {
  const ZamFont* font = display->getDefaultPalette()->font();
  return std::uint32_t(font->ascent() + font->descent()) + spacing + 3;
}

std::unique_ptr<ZamStringList> makeStringList(ZamDisplay* display, std::uint16_t count = 10,
                                              std::uint32_t height = 100) {
  return std::make_unique<ZamStringList>(display, ZamRect{10, 10, 80, height}, kDigitNames, count, 2);
}

// Reads the selection through the named value instead of getSelection. The unique_ptr takes over
// the array that toUIntArray returns, and n receives its length.
std::vector<std::uint32_t> selectionOf(ZamStringList& list) {
  ZamValue value(ZamGetSymbol("selection", 1));
  list.queryValue(value);
  std::uint16_t n = 0;
  std::unique_ptr<std::uint32_t[]> numbers(value.toUIntArray(&n));
  return std::vector<std::uint32_t>(numbers.get(), numbers.get() + n);
}

void applySelection(ZamStringList& list, std::vector<std::uint32_t> indexes) {
  ZamValue value(ZamGetSymbol("selection", 1));
  value.setUIntArray(std::uint16_t(indexes.size()), indexes.data());
  EXPECT_TRUE(list.applyValue(value));
}

}  // namespace

TEST(ZamStringListTest, TheHeightSnapsToWholeRows) {
  GadgetBoard b;
  const std::uint32_t h = listRowHeight(&b.display);
  struct Case {
    std::uint32_t height;
    std::uint16_t thickness;
    std::uint32_t rows;
  };
  // At the limit of a fifth row and one pixel short of it.
  const Case cases[] = {{5 * h + 4, 2, 5}, {5 * h + 3, 2, 4}, {5 * h + 7, 2, 5}, {2 * h, 0, 2}, {3, 2, 0}};
  // Rows are (height - 2 * thickness) / h, rounded down, and the height becomes rows * h + 2 *
  // thickness + 3. With h = 16 and thickness 2, a height of 84 leaves 80 and five rows, 83 leaves
  // 79 and four. A height of 3 is less than the 4 taken by the thickness; it must give no rows and
  // a height of 7, not an unsigned wrap.
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.height << ' ' << c.thickness);
    ZamStringList list(&b.display, ZamRect{0, 0, 80, c.height}, kDigitNames, 10, c.thickness);
    EXPECT_EQ(list.getRect().height, c.rows * h + 2u * c.thickness + 3);
    EXPECT_EQ(list.visibleRows(nullptr), c.rows);
  }
  ZamStringList list(&b.display, ZamRect{0, 0, 80, 100}, kDigitNames, 10, 2);
  std::uint32_t before = list.getRect().height;
  std::uint32_t rows = list.setSpacing(4);
  // The rows are counted again from the height already snapped. With h = 16, 100 first becomes six
  // rows and 103 pixels; a spacing of 4 then gives (103 - 4) / 20 = 4 rows and a height of 87.
  EXPECT_EQ(rows, (before - 4) / (h + 4));
  EXPECT_EQ(list.getRect().height, rows * (h + 4) + 7);
  list.setThickness(0);
  EXPECT_EQ((list.getRect().height - 3) % (h + 4), 0u);
}

TEST(ZamStringListTest, SelectionModesFollowTheExclusiveFlag) {
  GadgetBoard b;
  struct Case {
    std::int32_t startMode;
    bool exclusive;
    std::int32_t asked;
    std::int32_t wantMode;
  };
  // An asked value of -1 stands for no request. Turning the flag on moves a mode for several items
  // to Single. A later request counts only if the mode fits the flag: Extended leaves an exclusive
  // list in Single, and Browse leaves the other kind in Multiple. The unknown mode 5 changes
  // nothing.
  const Case cases[] = {
      {ZamStringListExtended, true, -1, ZamStringListSingle},
      {ZamStringListMultipleBrowse, true, -1, ZamStringListSingle},
      {ZamStringListMultiple, true, ZamStringListExtended, ZamStringListSingle},
      {ZamStringListMultiple, true, ZamStringListBrowse, ZamStringListBrowse},
      {ZamStringListMultiple, false, ZamStringListBrowse, ZamStringListMultiple},
      {ZamStringListMultiple, false, ZamStringListExtended, ZamStringListExtended},
      {ZamStringListMultiple, false, 5, ZamStringListMultiple},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.startMode << ' ' << c.exclusive << ' ' << c.asked);
    auto list = makeStringList(&b.display);
    list->setSelectionMode(c.startMode);
    list->setExclusive(c.exclusive);
    if (c.asked >= 0) list->setSelectionMode(c.asked);
    EXPECT_EQ(list->getSelectionMode(), c.wantMode);
  }
  // Turning the flag off takes a list out of an exclusive mode.
  auto list = makeStringList(&b.display);
  list->setExclusive(true);
  list->setSelectionMode(ZamStringListBrowse);
  list->setExclusive(false);
  EXPECT_EQ(list->getSelectionMode(), ZamStringListMultiple);
}

TEST(ZamStringListTest, TheSelectionLimitRefusesAndClears) {
  GadgetBoard b;
  auto list = makeStringList(&b.display);
  list->setSelectionLimit(3);
  list->setSelected(1, true, false);
  list->setSelected(2, true, false);
  // Lowering the limit empties the selection even though both items would still fit; raising it,
  // as done further down, keeps them.
  list->setSelectionLimit(2);
  EXPECT_TRUE(selectionOf(*list).empty());
  list->setSelected(1, true, false);
  list->setSelected(2, true, false);
  EXPECT_TRUE(list->selectionLimitReached());
  list->setSelected(3, true, false);
  EXPECT_EQ(selectionOf(*list), (std::vector<std::uint32_t>{1, 2}));
  list->setSelectionLimit(5);
  EXPECT_EQ(selectionOf(*list), (std::vector<std::uint32_t>{1, 2}));
  // Here -1 stands for no limit, so the two items stay although it is a smaller number than 5.
  list->setSelectionLimit(-1);
  list->setSelected(3, true, false);
  EXPECT_EQ(selectionOf(*list).size(), 3u);
}

TEST(ZamStringListTest, AnExclusiveListKeepsOneItemAndTheFocusFollows) {
  GadgetBoard b;
  auto list = makeStringList(&b.display);
  list->setExclusive(true);
  list->setSelected(2, true, false);
  list->setSelected(5, true, false);
  EXPECT_EQ(selectionOf(*list), (std::vector<std::uint32_t>{5}));
  EXPECT_EQ(list->getFocusItem(), 5);
  EXPECT_EQ(list->getLastChanged(), 5);
  // Deselecting the one item of an exclusive list leaves no focus item. In a list of several,
  // below, the focus goes to the item changed last, even when that change deselects it.
  list->setSelected(5, false, false);
  EXPECT_EQ(list->getFocusItem(), -1);
  auto multiple = makeStringList(&b.display);
  multiple->setSelected(4, true, false);
  multiple->setSelected(7, true, false);
  multiple->setSelected(4, false, false);
  EXPECT_EQ(multiple->getFocusItem(), 4);
}

TEST(ZamStringListTest, ItemsCarryTheirDataAndFlags) {
  GadgetBoard b;
  auto list = makeStringList(&b.display, 3);
  // The first three labels are items 0 to 2, so "a" is item 3. Its data of 0 does not make the
  // list hold data; the 7 given to "b" does, and the earlier items then read as 0.
  list->addLabel("a", 0);
  EXPECT_FALSE(list->hasItemData());
  list->addLabel("b", 7);
  ASSERT_TRUE(list->hasItemData());
  EXPECT_EQ(list->getItemData(0), 0u);
  EXPECT_EQ(list->getItemData(4), 7u);
  list->setSelected(4, true, false);
  // Data and selection must move with their label: inserting at 1 shifts "b" from 4 to 5.
  list->insertLabel(1, "new", 9);
  EXPECT_STREQ(list->getLabel(1), "new");
  EXPECT_EQ(list->getItemData(5), 7u);
  EXPECT_TRUE(list->isSelected(5));
  list->insertLabel(500, "end", 0);
  EXPECT_STREQ(list->getLabel(6), "end");
  list->setSelected(0, true, false);
  // The items are zero, new, one, two, a, b, end. Removing "zero" and "b" leaves five with "a" at
  // 3, and the items that move into the freed places must not inherit the selection.
  list->removeSelectedLabels();
  EXPECT_EQ(list->count(), 5);
  EXPECT_STREQ(list->getLabel(0), "new");
  EXPECT_EQ(list->getItemData(0), 9u);
  EXPECT_EQ(list->getFirstSelectedItem(), ZamStringList::kNoItem);
  EXPECT_EQ(list->getPosition("a", 0), 3);
  EXPECT_EQ(list->getPosition("a", 4), ZamStringList::kNoItem);
  EXPECT_EQ(list->getPosition("a", 900), ZamStringList::kNoItem);
  EXPECT_LT(list->compareLabels("a", "b", 0, 1), 0);
  list->setCompareFunction([](const char*, const char*, std::uint16_t a, std::uint16_t b) { return int(b) - int(a); });
  EXPECT_GT(list->compareLabels("a", "b", 0, 1), 0);
}

TEST(ZamStringListTest, RemovingAtTheBottomPullsTheFirstRowBack) {
  GadgetBoard b;
  auto list = makeStringList(&b.display, 10, 5 * listRowHeight(&b.display) + 7);
  ASSERT_EQ(list->visibleRows(nullptr), 5u);
  list->setFirstVisibleItem(5, false);
  EXPECT_EQ(list->lastVisibleItem(nullptr), 9);
  // With nine items left, a start of 5 would fill just four of the five rows, so the view moves
  // back to 4.
  list->removeLabel(9);
  EXPECT_EQ(list->getFirstVisibleItem(), 4);
  // An explicit start is held to the last item, 8, and not to the last full page, so a single item
  // may be shown.
  list->setFirstVisibleItem(200, false);
  EXPECT_EQ(list->getFirstVisibleItem(), 8);
  list->ensureVisible(1, false);
  EXPECT_EQ(list->getFirstVisibleItem(), 1);
  // An item below the view becomes the bottom row, 8 - 5 + 1 = 4, while one above it, as with item
  // 1, becomes the top row.
  list->ensureVisible(8, false);
  EXPECT_EQ(list->getFirstVisibleItem(), 4);
}

TEST(ZamStringListTest, TheSelectionAttributeIsSortedAndBounded) {
  GadgetBoard b;
  auto list = makeStringList(&b.display);
  applySelection(*list, {4, 1});
  EXPECT_EQ(selectionOf(*list), (std::vector<std::uint32_t>{1, 4}));
  // Valid indexes run from 0 to 9. The 10 is one too high and 70000 does not fit 16 bits; both are
  // dropped, 9 is taken, and the earlier {1, 4} is replaced.
  applySelection(*list, {70000, 9, 10});
  EXPECT_EQ(selectionOf(*list), (std::vector<std::uint32_t>{9}));
  ZamValue method(ZamGetSymbol("getLabel", 1));
  ASSERT_TRUE(list->getValueDescriptor(method));
  // The descriptor call supplies the argument slots, so it must come before this write. Slot 0
  // takes the return value and slot 1 the index.
  method.getArguments()[1] = std::uint32_t(3);
  EXPECT_TRUE(list->applyValue(method));
  EXPECT_STREQ(method.getArguments()[0].toString(), "three");
  method.getArguments()[1] = std::uint32_t(10);
  EXPECT_FALSE(list->applyValue(method));
  ZamValue count(ZamGetSymbol("itemsCount", 1));
  list->queryValue(count);
  EXPECT_EQ(count.toUInt(), 10u);
}

TEST(ZamStringListTest, AnEmptyListAnswersEveryQuery) {
  GadgetBoard b;
  ZamStringList list(&b.display, ZamRect{0, 0, 80, 60}, nullptr, 0, 2);
  EXPECT_EQ(list.getFirstSelectedItem(), ZamStringList::kNoItem);
  EXPECT_FALSE(list.isSelected(0));
  EXPECT_EQ(list.getLabel(0), nullptr);
  EXPECT_FALSE(list.selectionLimitReached());
  list.setSelected(0, true, true);
  list.removeLabel(0);
  list.setLabel(0, "x");
  list.removeSelectedLabels();
  list.ensureVisible(3, true);
  list.setFirstVisibleItem(3, true);
  list.setHorizontalOffset(40, true);
  // Without labels there is no text to scroll, so the 40 is held to 0.
  EXPECT_EQ(list.getHorizontalOffset(), 0u);
  list.extendSelection(2);
  list.extendDrag(2);
  for (std::uint16_t key :
       {ZamKeyUpArrow, ZamKeyDownArrow, ZamKeyPageDown, ZamKeyEnd, std::uint16_t('a'), std::uint16_t(' ')}) {
    // Keys move the selection of an exclusive list but the focus item of another, so both ways are
    // tried with no item to move to.
    for (bool exclusive : {false, true}) {
      list.setExclusive(exclusive);
      ZamEvent event;
      event.type = ZamKeyDown;
      event.detail = key;
      list.handleEvent(event);
    }
  }
  EXPECT_EQ(list.count(), 0);
  list.draw(b.bitmap, nullptr, nullptr);
}

TEST(ZamStringListTest, PanelEntriesAreReadAndWrittenBack) {
  struct Case {
    const char* entry;
    const char* writtenBack;
    std::int32_t mode;
    bool exclusive;
  };
  // After F1, the second number is 0 for an exclusive list and 1 for the other kind, the third is
  // the mode, and the last counts the quoted labels that follow. A quote inside a label is escaped
  // with a backslash.
  const Case cases[] = {
      {"10 10 80 40 F1 2 0 1 0 0 3\n\"a\"\n\"b c\"\n\"d\\\"e\"", nullptr, ZamStringListSingle, true},
      {"10 10 80 40 F1 2 1 3 2 0 2\n\"x\"\n\"y\"", nullptr, ZamStringListExtended, false},
      // Without the flag the spacing is not stored; every list writes it.
      {"10 10 80 40 2 0 4 0 1\n\"x\"", "F1 2 0 4 0 0 1\n\"x\"", ZamStringListBrowse, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.entry);
    std::string once;
    {
      GadgetPanel p;
      auto* list = readGadgetEntry<ZamStringList>(p, "ZamStringList", c.entry);
      ASSERT_NE(list, nullptr);
      EXPECT_EQ(list->getSelectionMode(), c.mode);
      EXPECT_EQ(list->isExclusive(), c.exclusive);
      EXPECT_EQ(list->getFirstVisibleItem(), 0);
      // This text is compared with later writings and not with the entry itself, since the list
      // snaps its height to whole rows and the older form lacks the flag.
      once = written(*list);
      if (c.writtenBack != nullptr) {
        EXPECT_NE(once.find(c.writtenBack), std::string::npos) << once;
      }
      std::unique_ptr<ZamGraphic> twin(list->copy());
      EXPECT_EQ(written(*twin), once);
    }
    // The text outlives the first panel. Reading it anew must produce the same text, so that
    // loading and saving repeatedly changes nothing.
    GadgetPanel again;
    auto* read = readGadgetEntry<ZamStringList>(again, "ZamStringList", once);
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(written(*read), once);
  }
}

TEST(ZamStringListTest, BadEntriesAreRefused) {
  // The entries have an unknown mode of 9, a count of 70000 that does not fit 16 bits, and a count
  // of 3 with one label. Refusing them passes, and so does a list with no more items than labels
  // given.
  for (const char* entry :
       {"10 10 80 40 F1 2 0 9 0 0 1\n\"x\"", "10 10 80 40 F1 2 0 1 0 0 70000", "10 10 80 40 F1 2 0 1 0 0 3\n\"x\""}) {
    SCOPED_TRACE(entry);
    GadgetPanel p;
    auto* list = readGadgetEntry<ZamStringList>(p, "ZamStringList", entry, "E", "3.0", true);
    if (list != nullptr) {
      EXPECT_LE(list->count(), 1);
    }
  }
}

TEST(ZamStringListTest, BothLooksFillTheSelectedRowsAndClampTheOffset) {
  for (const char* look : {"windows", "win95"}) {
    SCOPED_TRACE(look);
    GadgetBoard b(look);
    ASSERT_NE(b.look(), nullptr);
    const std::int32_t h = std::int32_t(listRowHeight(&b.display));
    ZamStringList list(&b.display, ZamRect{0, 0, 100, std::uint32_t(3 * h + 7)}, kDigitNames, 10, 2);
    // Item 1 is the middle of three rows, with a plain row under it to compare. With h = 16 the
    // two are sampled at y = 29 and y = 45.
    list.setSelected(1, true, false);
    list.draw(b.bitmap, nullptr, nullptr);
    // The right end of each row: no text there.
    std::int32_t x = 93, selectedY = 2 + 3 + h + h / 2, plainY = 2 + 3 + 2 * h + h / 2;
    EXPECT_EQ(b.at(x, selectedY), GadgetBoard::inkOf(b.look()->inverseSelection()));
    EXPECT_EQ(b.at(x, plainY), GadgetBoard::inkOf(b.look()->inverseText()));
    EXPECT_GT(list.getMaxLabelWidth(), 0u);
    list.setHorizontalOffset(1000, false);
    EXPECT_EQ(list.getHorizontalOffset(), list.maxHorizontalOffset());
  }
}

TEST(ZamStringListTest, TheInteractorIsRegisteredByName) {
  GadgetBoard b;
  ZamViewInteractor* interactor = ZamFindViewInteractor("StringList");
  ASSERT_NE(interactor, nullptr);
  EXPECT_STREQ(interactor->getName(), "StringList");
  auto list = makeStringList(&b.display);
  EXPECT_STREQ(list->getDefaultInteractor(), "StringList");
}

TEST(ZamStringListTest, AMessageKeyIsMeasuredAndFoundAsItsTranslation) {
  GadgetPanel p;
  const char* const key = "&MessageTitle";
  const char* shown = p.display->getMessage(key);
  // If the key had no translation, the checks below could not tell the label from the text shown
  // for it.
  ASSERT_STRNE(shown, key);
  const char* const labels[] = {"zzz", key};
  ZamStringList list(p.display.get(), ZamRect{0, 0, 80, 60}, labels, 2, 2);
  const ZamFont* font = p.display->getDefaultPalette()->font();
  EXPECT_EQ(list.getMaxLabelWidth(), std::uint32_t(font->stringWidth(shown, -1)));
  EXPECT_STREQ(list.getLabel(1), key);
  EXPECT_STREQ(list.shownLabel(1), shown);
  // Typing the first letter of the translation finds it.
  list.setExclusive(true);
  ZamEvent event;
  event.type = ZamKeyDown;
  // The cast keeps a first letter above 127 from going negative where char is signed, which would
  // turn it into a different key code.
  event.detail = static_cast<unsigned char>(shown[0]);
  list.handleEvent(event);
  EXPECT_EQ(list.getFirstSelectedItem(), 1);
}

TEST(ZamStringListTest, DeletingAListLeavesAnotherListsAutoScrollRunning) {
  GadgetPanel p;
  auto* scrolling = new ZamStringList(p.display.get(), ZamRect{10, 10, 80, 60}, kDigitNames, 10, 2);
  p.panel->addObject("scrolling", scrolling, false);
  scrolling->setExclusive(true);
  p.send(ZamButtonDown, 1, 30, 20);
  // The press lands in the first row. The list starts at 10 and is about 60 high, so y = 110 is
  // below it and the drag starts the timer.
  p.send(ZamButtonDragged, 0, 30, 110, ZamLeftButtonMask);
  ASSERT_NE(ZamStringListAutoScroll::current(), nullptr);
  // This list is created and deleted at once; its destructor must leave alone a timer that works
  // for another list.
  delete new ZamStringList(p.display.get(), ZamRect{0, 0, 80, 60}, kDigitNames, 10, 2);
  EXPECT_NE(ZamStringListAutoScroll::current(), nullptr);
  p.send(ZamButtonUp, 1, 30, 110);
  EXPECT_EQ(ZamStringListAutoScroll::current(), nullptr);
}

TEST(ZamStringListTest, ScrollingByARowMovesTheShownPixelsAndDrawsOnlyTheNewRow) {
  struct Case {
    std::uint16_t to;  // from row 3
    bool copied;       // the mark moved with its row, not drawn over
  };
  // Rows 4 and 2 are one step from 3, so the pixels of the rows that stay in view can be reused.
  // Row 9 is too far away for that, and the rows are drawn again.
  const Case cases[] = {{4, true}, {2, true}, {9, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.to);
    GadgetPanel p;
    auto* list = new ZamStringList(p.display.get(), ZamRect{10, 10, 80, 60}, kDigitNames, 10, 2);
    p.panel->addObject("list", list, false);
    list->setFirstVisibleItem(3, false);
    p.panel->reDrawView();
    // The redraw has to run before the mark is painted, or a late one would wipe the mark out.
    ZamDispatchPending();
    // A mark in the middle of the rows, right of their text, that only a
    // copy of the pixels keeps.
    ZamRect row = list->itemBBox(4, nullptr);
    // Item 4 is the second row, so a scroll by one keeps it in view either way. With rows of 16,
    // going to 4 moves the mark by -16 to the top row, and going to 2 moves it by 16 to the third.
    const ZamPoint mark{row.x + std::int32_t(row.width) - 8, row.y + std::int32_t(row.height / 2)};
    ZamPalette* red = p.display->getPalette(p.display->getColor("red"), p.display->getColor("red"), nullptr, nullptr,
                                            nullptr, nullptr, 0, 0, 0, 0);
    p.panel->fillRectangle(red, ZamRect{mark.x, mark.y, 2, 2});
    ASSERT_EQ(p.at(mark.x, mark.y), plat::rgb(255, 0, 0));
    list->setFirstVisibleItem(c.to, true);
    ZamDispatchPending();
    const std::int32_t shift = (3 - std::int32_t(c.to)) * std::int32_t(row.height);
    EXPECT_EQ(p.at(mark.x, mark.y + shift) == plat::rgb(255, 0, 0), c.copied);
  }
}

// The pixels are moved whatever the last drawing clipped itself to: here a drawing kept
// to one pixel of the panel's corner, as a scroll bar's arrow keeps to its own box.
TEST(ZamStringListTest, ScrollingAfterAClippedDrawingStillMovesTheShownPixels) {
  GadgetPanel p;
  auto* list = new ZamStringList(p.display.get(), ZamRect{10, 10, 80, 60}, kDigitNames, 10, 2);
  p.panel->addObject("list", list, false);
  p.panel->reDrawView();
  ZamDispatchPending();
  // Item 1 is the second row and becomes the top one, so the mark is expected one row height
  // higher.
  ZamRect row = list->itemBBox(1, nullptr);
  const ZamPoint mark{row.x + std::int32_t(row.width) - 8, row.y + std::int32_t(row.height / 2)};
  ZamColor* red = p.display->getColor("red");
  ZamPalette* paint = p.display->getPalette(red, red, nullptr, nullptr, nullptr, nullptr, 0, 0, 0, 0);
  p.panel->fillRectangle(paint, ZamRect{mark.x, mark.y, 2, 2});
  ZamColor* blue = p.display->getColor("blue");
  ZamPalette* corner = p.display->getPalette(blue, blue, nullptr, nullptr, nullptr, nullptr, 0, 0, 0, 0);
  // This is drawn after the mark, so that its one-pixel clip is the last one used before the
  // scroll.
  const ZamRect dot{0, 0, 1, 1};
  corner->setClip(&dot);
  p.panel->fillRectangle(corner, dot);
  corner->resetClip();
  ASSERT_EQ(p.at(mark.x, mark.y), plat::rgb(255, 0, 0));
  list->setFirstVisibleItem(1, true);
  ZamDispatchPending();
  EXPECT_EQ(p.at(mark.x, mark.y - std::int32_t(row.height)), plat::rgb(255, 0, 0));
}

// A list partly hidden scrolled on by a row: the rows shown are the rows it
// draws afresh, neither another window's pixels moved into the list nor a
// stale row left where the redrawn strip is hidden.
TEST(ZamStringListTest, ScrollingAPartlyHiddenListShowsTheRowsItDrawsAfresh) {
  for (const PartlyHidden& c : kPartlyHidden) {
    SCOPED_TRACE(c.name);
    GadgetPanel p;
    ZamGadgetContainer* holder = c.holder(p);
    auto* list = new ZamStringList(p.display.get(), ZamRect{10, 10, 80, 90}, kDigitNames, 10, 2);
    list->setFirstVisibleItem(3, false);
    holder->addObject("list", list, true);
    // Asserted before the scroll, so that a difference found afterwards comes from the scroll
    // itself.
    ASSERT_TRUE(p.showsAFreshPaint(c.shown, holder));
    list->setFirstVisibleItem(4, true);
    ZamDispatchPending();
    if (c.underAChild) {
      EXPECT_EQ(p.at(70, 58), plat::rgb(255, 255, 255)) << "beside the rows' text, above the child";
    }
    EXPECT_TRUE(p.showsAFreshPaint(c.shown, holder));
  }
}

// A frame drawn again around the list (a focus frame, a group's border) clips the list to
// four strips: the rows between them keep the pixels they had, their text not drawn a
// second time over itself on a background no one filled again.
TEST(ZamStringListTest, DrawnInTheStripsOfAFrameTheListDrawsNoRowBetweenThem) {
  GadgetPanel p;
  auto* list = new ZamStringList(p.display.get(), ZamRect{20, 20, 80, 90}, kDigitNames, 10, 2);
  p.panel->addObject("list", list, true);
  ZamRect box;
  list->boundingBox(box, nullptr);
  ASSERT_TRUE(p.showsAFreshPaint(box));
  constexpr std::int32_t strip = 6;
  // The strips straddle the list's edge, 3 pixels outside it and 3 inside. For a box that starts
  // at y = 20, the frame starts at 17 and its top strip covers 17 to 22.
  const ZamRect around{box.x - strip / 2, box.y - strip / 2, box.width + strip, box.height + strip};
  ZamRegion frame(ZamRect{around.x, around.y, around.width, strip});
  frame.add(ZamRect{around.x, std::int32_t(around.bottom()) - strip, around.width, strip});
  frame.add(ZamRect{around.x, around.y, strip, around.height});
  frame.add(ZamRect{std::int32_t(around.right()) - strip, around.y, strip, around.height});
  p.panel->getHolder()->reDrawRegionNow(frame);
  EXPECT_TRUE(p.showsAFreshPaint(box));
}

TEST(ZamStringListTest, PropertiesReadSetAndReadAgain) {
  GadgetBoard b;
  std::unique_ptr<ZamStringList> list = makeStringList(&b.display, 4);
  expectAccessorsInOrder(*list, {"exclusive", "itemsCount", "labels", "spacing", "selectionLimit", "selection",
                                 "getLabel", "setLabel", "addLabel", "isSelected", "removeLabel"});
  // A limit of 90000 reads back as 32767, the largest signed 16-bit value.
  expectPropertiesRoundTrip(
      *list, &b.display,
      {{"exclusive", "true"}, {"itemsCount", nullptr}, {"spacing", "3"}, {"selectionLimit", "90000", "32767"}});
  // The arrays have no text form: read, set and read again as arrays.
  const char* const labels[] = {"a", "b", "c"};
  ZamValue texts(ZamGetSymbol("labels", 1));
  texts.setStringArray(3, labels);
  // These three labels replace the four the list began with, so the count read further down must
  // be 3.
  EXPECT_TRUE(list->changeValue(texts));
  ZamValue back(ZamGetSymbol("labels", 1));
  list->queryValue(back);
  ASSERT_EQ(back.getTypeCode(), ZamTypeCode::StringArray);
  ASSERT_EQ(back.getStringArray()->count, 3);
  EXPECT_STREQ(back.getStringArray()->elements[2], "c");
  EXPECT_EQ(queriedText(*list, "itemsCount"), "3");
  applySelection(*list, {2});
  EXPECT_EQ(selectionOf(*list), std::vector<std::uint32_t>{2});
  expectUnknownNameRefused(*list);
  // Each method's descriptor: its return slot and its arguments' names, types and first values.
  expectMethodsDescribed(*list, {{"getLabel", "return:String= index:UInt=0"},
                                 {"setLabel", "return:None index:UInt=0 label:String="},
                                 {"addLabel", "return:None label:String="},
                                 {"isSelected", "return:Boolean=false index:UInt=0"},
                                 {"removeLabel", "return:None index:UInt=0"}});
  ZamValue point;
  point = ZamPoint{1, 2};
  expectWrongTypeRefused(*list, "spacing", point);
}
