/*
 * Checks a string list that carries its own scroll bars: the rows, the bars' values and the outer
 * box have to stay in step as items, labels, bar positions and input change. Lists are sized in
 * rows computed from the default font, so the expected numbers of rows hold for whatever font the
 * display gives. Tests of layout and values work on a list alone with a display, while those of
 * the mouse and wheel put it in a GadgetPanel and send it events. Bars shown as needed take their
 * room from the items and give it back when they go, and the tests compare the outer box before
 * and after. Bar settings also go through the written form and back.
 */
#include "zamvistra/gadgets/lists/ZamScrolledStringList.h"

#include "zamvistra/display/PropertyRoundTrip.h"
#include "zamvistra/display/WheelInput.h"
#include "zamvistra/display/resources/ZamFont.h"
#include "zamvistra/display/values/ZamSymbol.h"
#include "zamvistra/display/values/ZamValue.h"
#include "zamvistra/gadgets/GadgetBoard.h"
#include "zamvistra/gadgets/GadgetEntry.h"
#include "zamvistra/gadgets/GadgetPanel.h"
#include "zamvistra/gadgets/ZamScrollBar.h"
#include "zamvistra/gadgets/internal/ZamScrolledStringListInteractor.h"
#include "zamvistra/graphics/interactors/ZamViewInteractor.h"

#include <memory>
#include <string>
#include <vector>

namespace {

// Counts the releases on a list's bars that a panel is told of.
struct ReleaseCounter : ZamScrolledStringListInteractor {
  // Counts, then passes the release on to the base class, so that the usual handling still takes
  // place with the counter in between.
  void scrollBarReleased(ZamScrollBar* bar, std::uint32_t direction) override {
    ++releases;
    lastDirection = direction;
    ZamScrolledStringListInteractor::scrollBarReleased(bar, direction);
  }
  int releases = 0;
  std::uint32_t lastDirection = 0;
};

// There is no closing null: the number of labels is passed beside the array, and a count above 20
// would read past its end.
const char* const kTwenty[] = {"a0", "a1", "a2", "a3", "a4", "a5", "a6", "a7", "a8", "a9",
                               "b0", "b1", "b2", "b3", "b4", "b5", "b6", "b7", "b8", "b9"};

// Has to agree with the row height the list itself uses, since the tests expect exact numbers of
// rows. It reads the font of the default palette, so it suits lists that were given no font of
// their own.
std::int32_t rowHeight(ZamDisplay* display) {
  const ZamFont* font = display->getDefaultPalette()->font();
  return font->ascent() + font->descent() + 3;
}

// A list of five rows.
std::unique_ptr<ZamScrolledStringList> makeList(ZamDisplay* display, std::uint16_t count) {
  // The 7 pixels beyond the five rows are the frame and margin above them, 2 + 3, and the frame's
  // 2 below.
  auto height = std::uint32_t(5 * rowHeight(display) + 7);
  return std::make_unique<ZamScrolledStringList>(display, ZamRect{20, 10, 100, height}, kTwenty, count, 2);
}

// Asked of the system rather than fixed, because the width of a scroll bar is a system setting.
std::uint32_t barWidth(ZamDisplay* display) { return ZamScrollBar::systemCrossSize(display, ZamScrollBar::kVertical); }

}  // namespace

TEST(ZamScrolledStringListTest, TheVerticalBarFollowsTheItemsAndTheRows) {
  struct Case {
    std::uint16_t count;
    std::int32_t max, slider, step, page;
  };
  // With five rows the slider is the smaller of 5 and the item count. The page is the smaller of
  // 4, one row less than shown, and the number of hidden items: 20 items give 4, 6 items give 1.
  // With nothing hidden, both step and page are 0.
  const Case cases[] = {{20, 20, 5, 1, 4}, {6, 6, 5, 1, 1}, {5, 5, 5, 0, 0}, {3, 3, 3, 0, 0}};
  GadgetBoard b;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.count);
    auto list = makeList(&b.display, c.count);
    ZamScrollBar* bar = list->getVerticalBar();
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->getMinValue(), 0);
    EXPECT_EQ(bar->getMaxValue(), c.max);
    EXPECT_EQ(bar->getSliderSize(), c.slider);
    EXPECT_EQ(bar->getIncrement(), c.step);
    EXPECT_EQ(bar->getPageIncrement(), c.page);
    // Scrolling the list moves the bar.
    list->setFirstVisibleItem(2, false);
    // The bar stops where the slider meets the maximum: asked for 2, it stands at 2 with 20 items,
    // at 1 with 6, and at 0 with 5 or 3.
    EXPECT_EQ(bar->getValue(), std::min<std::int32_t>(2, c.max - c.slider));
  }
}

TEST(ZamScrolledStringListTest, TheFrameAndTheBarsLeaveNoEdgeOfTheOuterBoxUndrawn) {
  for (const char* lookName : {"windows", "win95"}) {
    SCOPED_TRACE(lookName);
    GadgetBoard board(lookName);
    // Both colours of the palette are red, and the whole board is filled with it before the list
    // is drawn. A pixel still red afterwards is one that the list left undrawn.
    ZamPalette* red = board.display.getPalette(board.display.getColor("red"), board.display.getColor("red"), nullptr,
                                               nullptr, nullptr, nullptr, 0, 0, 0, 0);
    board.bitmap->fillRectangle(red, ZamRect{0, 0, GadgetBoard::kWidth, GadgetBoard::kHeight});
    // Three rows, so that the list and its bar lie on the board.
    auto list = std::make_unique<ZamScrolledStringList>(
        &board.display, ZamRect{4, 4, 60, std::uint32_t(3 * rowHeight(&board.display) + 7)}, kTwenty, 20, 2);
    list->draw(board.bitmap, nullptr, nullptr);
    ZamRect box, bar;
    list->boundingBox(box, nullptr);
    list->getVerticalBar()->boundingBox(bar, nullptr);
    // The box ends at x + width, which is excluded, so its last column and row lie one pixel
    // before that.
    const std::int32_t right = box.x + std::int32_t(box.width) - 1, bottom = box.y + std::int32_t(box.height) - 1;
    // These stop the test before it would read pixels outside the board.
    ASSERT_LT(right, GadgetBoard::kWidth);
    ASSERT_LT(bottom, GadgetBoard::kHeight);
    const std::int32_t middle = box.y + std::int32_t(box.height) / 2, overBar = bar.x + std::int32_t(bar.width) / 2;
    // The sides of the outer box, the top one also where the bar stands; in the win95
    // look the frame goes around the bar, so the bottom one too.
    std::vector<ZamPoint> edges = {{box.x, middle}, {right, middle}, {overBar, box.y}, {box.x + 5, box.y}};
    if (std::string(lookName) == "win95") edges.push_back(ZamPoint{overBar, bottom});
    for (const ZamPoint& edge : edges) {
      SCOPED_TRACE(testing::Message() << edge.x << "," << edge.y);
      EXPECT_NE(board.at(edge.x, edge.y), plat::rgb(255, 0, 0));
    }
  }
}

TEST(ZamScrolledStringListTest, AnAsNeededBarComesAndGoesWithTheItemCount) {
  GadgetBoard b;
  auto list = makeList(&b.display, 5);
  ZamRect outer;
  // Measured before the bars change, this box is what the later widths are compared with.
  list->boundingBox(outer, nullptr);
  list->setAsNeeded(true, false);
  list->removeScrollBar(ZamScrollBar::kHorizontal);
  // Five items fill five rows exactly, so no bar is needed and the items have the full outer
  // width.
  EXPECT_EQ(list->getVerticalBar(), nullptr);
  EXPECT_EQ(list->getRect().width, outer.width);
  // One item more than the rows: the bar takes its width from the items.
  list->addLabel("extra", 0);
  ASSERT_NE(list->getVerticalBar(), nullptr);
  // The two widths add up to the outer one, so the bar lies against the items with no gap or
  // overlap.
  EXPECT_EQ(list->getRect().width + list->getVerticalBar()->getRect().width, outer.width);
  ZamRect withBar;
  list->boundingBox(withBar, nullptr);
  EXPECT_EQ(withBar.x, outer.x);
  EXPECT_EQ(withBar.width, outer.width);
  list->removeLabel(0);
  EXPECT_EQ(list->getVerticalBar(), nullptr);
  EXPECT_EQ(list->getRect().width, outer.width);
}

TEST(ZamScrolledStringListTest, DroppingTheHorizontalBarChecksTheVerticalOneAgain) {
  GadgetBoard b;
  const std::int32_t h = rowHeight(&b.display);
  const char* const longLabel[] = {"a label far wider than the list can show"};
  auto list = std::make_unique<ZamScrolledStringList>(&b.display, ZamRect{20, 10, 100, std::uint32_t(5 * h + 7)},
                                                      longLabel, 1, 2);
  // Both bars are taken away first, so that the ones found after setAsNeeded were put there by
  // need alone.
  list->removeScrollBar(ZamScrollBar::kVertical);
  list->removeScrollBar(ZamScrollBar::kHorizontal);
  list->setAsNeeded(true, true);
  ASSERT_NE(list->getHorizontalBar(), nullptr);
  EXPECT_EQ(list->getVerticalBar(), nullptr);
  // Counted while the horizontal bar is shown. The loop then adds items until there is one more
  // than these rows hold, which calls for the vertical bar.
  std::uint32_t rowsWithBar = list->visibleRows(nullptr);
  while (list->count() <= rowsWithBar) list->addLabel("x", 0);
  ASSERT_NE(list->getVerticalBar(), nullptr);
  list->setLabel(0, "short");
  EXPECT_EQ(list->getHorizontalBar(), nullptr);
  // Without the horizontal bar there may be room for another row. Whether that is enough depends
  // on the font and the bar size, so the test asks that the vertical bar be absent exactly when
  // the items fit.
  bool fits = list->visibleRows(nullptr) >= list->count();
  EXPECT_EQ(list->getVerticalBar() == nullptr, fits);
}

TEST(ZamScrolledStringListTest, BarCodesAreReadAndWrittenBack) {
  struct Case {
    const char* codes;
    bool vertical, horizontal;
    std::uint16_t flags;
  };
  // The first letter is for the vertical bar, the second for the horizontal one: Y shows it, N
  // leaves it out, A shows it as needed. A small letter puts the bar on its other side, and this
  // is kept even for a bar left out, as "y n" shows with kHorizontalOnTop.
  const Case cases[] = {
      {"Y N", true, false, 0},
      {"N Y", false, true, 0},
      {"y n", true, false, ZamScrolledStringList::kVerticalAlternative | ZamScrolledStringList::kHorizontalOnTop},
      {"A N", true, false, ZamScrolledStringList::kVerticalAsNeeded},
      {"a A", false, false,
       ZamScrolledStringList::kVerticalAsNeeded | ZamScrolledStringList::kVerticalAlternative |
           ZamScrolledStringList::kHorizontalAsNeeded},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.codes);
    std::string entry =
        std::string("20 10 100 60 F1 2 0 1 0 0 8\n\"a\"\n\"b\"\n\"c\"\n\"d\"\n\"e\"\n\"f\"\n\"g\"\n\"h\" ") + c.codes;
    std::string once;
    {
      // The first panel lives in its own block, so nothing but the text in once reaches the second
      // reading.
      GadgetPanel p;
      auto* list = readGadgetEntry<ZamScrolledStringList>(p, "ZamScrolledStringList", entry);
      ASSERT_NE(list, nullptr);
      // Eight items never fit in 60 pixels: an as-needed vertical bar shows.
      bool asNeeded = (c.flags & ZamScrolledStringList::kVerticalAsNeeded) != 0;
      EXPECT_EQ(list->getVerticalBar() != nullptr, c.vertical || asNeeded);
      // The one-letter labels fit the width, so the horizontal bar of "a A" stays hidden though
      // its flag is set.
      EXPECT_EQ(list->getHorizontalBar() != nullptr, c.horizontal);
      EXPECT_EQ(list->getScrollFlags(), c.flags);
      once = written(*list);
      // The codes close the entry and are three characters long with the space between them.
      EXPECT_EQ(once.substr(once.size() - 3), c.codes);
      // The stored box is the one read: a bar shown as needed is made again
      // from it.
      EXPECT_EQ(once.substr(0, 10), "20 10 100 ");
      std::unique_ptr<ZamGraphic> twin(list->copy());
      // Equal forms show that the copy took over the items, the box and the bar settings.
      EXPECT_EQ(written(*twin), once);
    }
    GadgetPanel again;
    auto* read = readGadgetEntry<ZamScrolledStringList>(again, "ZamScrolledStringList", once);
    ASSERT_NE(read, nullptr);
    // Reading the written form and writing it again changes nothing.
    EXPECT_EQ(written(*read), once);
  }
}

TEST(ZamScrolledStringListTest, BarPositionsKeepTheOuterBox) {
  GadgetBoard b;
  auto list = makeList(&b.display, 20);
  ZamRect before;
  list->boundingBox(before, nullptr);
  ZamValue position(ZamGetSymbol("verticalScrollbarPosition", 1));
  position = ZamDirection(ZamScrolledStringList::kLeft);
  EXPECT_TRUE(list->applyValue(position));
  ZamRect after;
  list->boundingBox(after, nullptr);
  EXPECT_EQ(after, before);
  // The bar now stands on the left, so the items start one bar width further right inside the same
  // outer box.
  EXPECT_EQ(list->getRect().x, before.x + std::int32_t(barWidth(&b.display)));
  EXPECT_LT(list->getVerticalBar()->getRect().x, list->getRect().x);
  ZamValue read(ZamGetSymbol("verticalScrollbarPosition", 1));
  list->queryValue(read);
  EXPECT_EQ(read.toDirection(), std::int32_t(ZamScrolledStringList::kLeft));
  ZamValue exists(ZamGetSymbol("horizontalScrollbar", 1));
  exists = false;
  EXPECT_TRUE(list->applyValue(exists));
  EXPECT_EQ(list->getHorizontalBar(), nullptr);
}

TEST(ZamScrolledStringListTest, APressOnABarKeepsTheBarUntilTheRelease) {
  GadgetPanel p;
  ZamDisplay* display = p.display.get();
  const std::int32_t h = rowHeight(display);
  auto* list = new ZamScrolledStringList(display, ZamRect{20, 10, 100, std::uint32_t(5 * h + 7)}, kTwenty, 20, 2);
  list->removeScrollBar(ZamScrollBar::kHorizontal);
  p.panel->addObject("list", list, false);
  ReleaseCounter counter;
  // Set before the press, so that the counter sees the whole gesture from press to release.
  ZamViewInteractor::set(list, &counter);
  ZamScrollBarParts parts;
  list->getVerticalBar()->computeBBoxes(parts, nullptr);
  // The middle of the arrow at the far end of the bar; a press there scrolls one row towards the
  // end.
  ZamPoint down{parts.secondArrow.x + std::int32_t(parts.secondArrow.width / 2),
                parts.secondArrow.y + std::int32_t(parts.secondArrow.height / 2)};
  p.send(ZamButtonDown, 1, down.x, down.y);
  EXPECT_EQ(list->getGrab(), ZamScrolledStringList::kGrabVertical);
  // The press alone scrolls from 0 to 1, before the button is released.
  EXPECT_EQ(list->getFirstVisibleItem(), 1);
  // Dragging over the items does not select them.
  p.send(ZamButtonDragged, 0, 40, 20, ZamLeftButtonMask);
  p.send(ZamButtonUp, 1, 40, 20, 0);
  EXPECT_EQ(list->getFirstSelectedItem(), ZamStringList::kNoItem);
  // The release happens over the items, yet it still counts as one on the bar, because the bar was
  // what the press took hold of.
  EXPECT_EQ(ZamScrolledStringList::handlingList(), list);
  EXPECT_EQ(counter.releases, 1);
  EXPECT_EQ(counter.lastDirection, ZamScrollBar::kVertical);
  // A press on the items goes to the list.
  p.send(ZamButtonDown, 1, 40, 10 + 2 + 3 + h / 2);
  p.send(ZamButtonUp, 1, 40, 10 + 2 + 3 + h / 2);
  EXPECT_EQ(list->getGrab(), ZamScrolledStringList::kGrabList);
  EXPECT_EQ(list->getFirstSelectedItem(), 1);
  EXPECT_STREQ(list->getDefaultInteractor(), "ScrolledStringList");
  EXPECT_NE(ZamFindViewInteractor("ScrolledStringList"), nullptr);
  // Still 1: a release on the items is not reported as one of a bar.
  EXPECT_EQ(counter.releases, 1);
  // The counter is a local of this test and is destroyed before the panel that holds the list, so
  // the list must let go of it first.
  ZamViewInteractor::set(list, nullptr);
}

TEST(ZamScrolledStringListTest, PropertiesReadSetAndReadAgain) {
  GadgetBoard b;
  auto list = makeList(&b.display, 3);
  expectAccessorsInOrder(
      *list, {"verticalScrollbar", "horizontalScrollbar", "verticalScrollbarAsNeeded", "horizontalScrollbarAsNeeded",
              "verticalScrollbarPosition", "horizontalScrollbarPosition"});
  // The values are given as text, and the positions by name: left for the vertical bar, top for
  // the horizontal one.
  expectPropertiesRoundTrip(*list, &b.display,
                            {{"verticalScrollbar", "false"},
                             {"verticalScrollbarAsNeeded", "true"},
                             {"horizontalScrollbar", "false"},
                             {"horizontalScrollbarAsNeeded", "true"},
                             {"verticalScrollbarPosition", "left"},
                             {"horizontalScrollbarPosition", "top"}});
  expectUnknownNameRefused(*list);
  ZamValue point;
  // A point cannot stand for a yes or no, so the property has to refuse it.
  point = ZamPoint{1, 2};
  expectWrongTypeRefused(*list, "verticalScrollbar", point);
}

// The wheel turned over the list or its bar scrolls three rows a notch, towards the end
// when turned towards the user, never past the last row at the bottom nor before the
// first; the bar follows.
TEST(ZamScrolledStringListTest, TheWheelScrollsThreeRowsANotchWithinTheItems) {
  GadgetPanel p;
  const std::int32_t h = rowHeight(p.display.get());
  auto* list =
      new ZamScrolledStringList(p.display.get(), ZamRect{20, 10, 100, std::uint32_t(5 * h + 7)}, kTwenty, 20, 2);
  list->removeScrollBar(ZamScrollBar::kHorizontal);
  p.panel->addObject("list", list, false);
  // Lets waiting events be handled before the panel's place on the screen is read below.
  ZamDispatchPending();
  ZamRect bar;
  list->getVerticalBar()->boundingBox(bar, nullptr);
  // The wheel is turned at a place on the screen, so the panel's own offset is added to positions
  // inside it.
  const ZamRect screen = p.panel->globalBBox();
  const plat::Point overItems{screen.x + 40, screen.y + 10 + 2 * h},
      overBar{screen.x + bar.x + 3, screen.y + bar.y + 20};
  const struct {
    plat::Point at;
    int notches;
    std::uint16_t first;
  } turns[] = {{overItems, -1, 3}, {overBar, -2, 9}, {overItems, -10, 15}, {overItems, 1, 12}, {overBar, 10, 0}};
  // The turns add up on one list. From 0, one notch gives 3 and two more give 9; ten more would
  // give 39 but stop at 15, which is 20 items less 5 rows. One notch back gives 12, and ten back
  // stop at 0.
  for (const auto& turn : turns) {
    SCOPED_TRACE(turn.notches);
    turnWheelAt(turn.at, turn.notches);
    EXPECT_EQ(list->getFirstVisibleItem(), turn.first);
    EXPECT_EQ(list->getVerticalBar()->getValue(), turn.first);
  }
  EXPECT_EQ(list->getFirstSelectedItem(), ZamStringList::kNoItem) << "the wheel selects nothing";
}
