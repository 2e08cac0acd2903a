/*
 * Drives whole popup menus through showing, cascades, keyboard and mouse choice, tearing off and
 * redrawing, with a MenuPanel supplying the display and the input. The cascade and tearable
 * helpers build the two menus that recur; p.record makes chosen labels appear in p.chosen. The
 * checks follow the grab closely: it moves to the deepest open submenu, returns to the parent when
 * that closes, and must be gone once the top menu is unmapped. For tear-off, they check how the
 * copy and its window track the menu they came from.
 */
#include "zamvistra/menus/ZamPopupMenu.h"

#include "MenuPanel.h"
#include "zamvistra/display/CurrentLook.h"
#include "zamvistra/gadgets/GadgetBoard.h"
#include "zamvistra/graphics/ZamContainer.h"

namespace {

const char* const kThreeItems[] = {"^Un", "^Deux", "^Trois"};

// A menu of three items whose second one opens the next menu, three deep.
std::unique_ptr<ZamPopupMenu> cascade(MenuPanel& p) {
  auto top = std::make_unique<ZamPopupMenu>(p.display.get(), 3, kThreeItems);
  ZamPopupMenu* at = top.get();
  // Two rounds give three menus: the first hangs the second menu under item 1 of the top, the next
  // hangs the third under item 1 of the second.
  for (int depth = 0; depth < 2; ++depth) {
    at->getItem(1)->setSubMenu(new ZamPopupMenu(p.display.get(), 3, kThreeItems), false);
    at = at->getItem(1)->getSubMenu();
  }
  // Called once the submenus are in place. A choice made in the third menu must reach p.chosen
  // too.
  p.record(top.get());
  return top;
}

}  // namespace

TEST(ZamPopupMenuTest, AShownMenuStaysOnTheScreen) {
  MenuPanel p("windows");
  ZamPopupMenu menu(p.display.get(), 3, kThreeItems);
  ZamRect size = menu.getRect();
  const int w = p.display->getScreenWidth(), h = p.display->getScreenHeight();
  struct Case {
    ZamPoint asked;
    ZamPoint shown;
  };
  // A position is moved only as far as needed to keep the whole menu on the screen. Asking for the
  // lower right corner (w, h) moves it back by the menu's own size, negative coordinates become 0,
  // and a menu that just touches the right edge stays put. The casts keep the subtraction signed.
  const Case cases[] = {{{10, 20}, {10, 20}},
                        {{-5, -7}, {0, 0}},
                        {{w, h}, {w - std::int32_t(size.width), h - std::int32_t(size.height)}},
                        {{w - std::int32_t(size.width), 3}, {w - std::int32_t(size.width), 3}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.asked.x << "," << c.asked.y);
    menu.show(c.asked, false);
    ASSERT_TRUE(menu.isMapped());
    ZamRect box = menu.getWindow()->globalBBox();
    EXPECT_EQ(box.x, c.shown.x);
    EXPECT_EQ(box.y, c.shown.y);
    EXPECT_EQ(box.width, size.width);
    menu.unmap();
    EXPECT_FALSE(menu.isMapped());
  }
}

TEST(ZamPopupMenuTest, AnEmptyMenuIsNeverMappedAndAHeldMenuIsNeverShown) {
  MenuPanel p("windows");
  ZamPopupMenu empty(p.display.get(), 0, nullptr);
  empty.show(ZamPoint{10, 10}, true);
  EXPECT_FALSE(empty.isMapped());
  EXPECT_FALSE(p.grabbed());
  auto* held = new ZamPopupMenu(p.display.get(), 3, kThreeItems);
  // Once the panel holds the menu, show() refuses with a warning and creates no window.
  p.panel->addObject(held, false);
  held->show(ZamPoint{10, 10}, true);
  EXPECT_FALSE(held->isMapped());
  EXPECT_EQ(held->getWindow(), nullptr);
  EXPECT_TRUE(p.warned("the menu is in a container or in a manager"));
}

TEST(ZamPopupMenuTest, UnmappingClosesTheCascadeFirstAndTheParentGetsTheGrabBack) {
  MenuPanel p("windows");
  auto top = cascade(p);
  top->show(ZamPoint{10, 10}, true);
  EXPECT_TRUE(top->hasGrab());
  // Selecting the item opens its submenu at once, and the grab moves from the parent to it.
  top->select(1);
  ZamPopupMenu* second = top->getItem(1)->getSubMenu();
  ASSERT_TRUE(second->isMapped());
  EXPECT_FALSE(top->hasGrab());
  EXPECT_TRUE(second->hasGrab());
  EXPECT_EQ(ZamGetGadgetMenu(top.get()), second);
  second->unmap();
  EXPECT_TRUE(top->hasGrab());
  EXPECT_TRUE(p.grabbed());
  // Item 1 is still selected after its submenu is unmapped. Deselecting first makes the next
  // select(1) a real change that opens the submenu again.
  top->select(-1);
  top->select(1);
  ASSERT_TRUE(second->isMapped());
  // Unmapping the top is enough: the submenu goes with it, and neither menu may keep the grab.
  top->unmap();
  EXPECT_FALSE(second->isMapped());
  EXPECT_FALSE(top->hasGrab());
  EXPECT_FALSE(second->hasGrab());
  EXPECT_FALSE(p.grabbed());
}

TEST(ZamPopupMenuTest, ReturnInTheThirdCascadeClosesAllAndActivatesOnce) {
  MenuPanel p("windows");
  auto top = cascade(p);
  ZamPopupMenu* second = top->getItem(1)->getSubMenu();
  ZamPopupMenu* third = second->getItem(1)->getSubMenu();
  top->show(ZamPoint{10, 10}, true);
  // The first Down selects item 0 and the second item 1.
  p.type(kVkDown);
  p.type(kVkDown);
  // The top menu opens the submenu as its item is reached, and the
  // submenu takes the keys.
  EXPECT_EQ(top->getSelectedItemIndex(), 1);
  ASSERT_TRUE(second->isMapped());
  EXPECT_TRUE(second->hasGrab());
  // The submenu opened with nothing selected, so it again takes two Downs to reach item 1. Here,
  // unlike in the top menu, reaching the item does not open the next level.
  p.type(kVkDown);
  p.type(kVkDown);
  EXPECT_EQ(second->getSelectedItemIndex(), 1);
  EXPECT_FALSE(third->isMapped());
  // Return on an item with a submenu opens it.
  p.type(kVkReturn);
  ASSERT_TRUE(third->isMapped());
  EXPECT_EQ(third->getSelectedItemIndex(), 0);
  EXPECT_TRUE(p.chosen.empty());
  // Return opened the third menu with item 0 already selected, so one Down is enough to reach
  // "^Deux".
  p.type(kVkDown);
  EXPECT_EQ(third->getSelectedItemIndex(), 1);
  p.type(kVkReturn);
  EXPECT_EQ(p.chosen, (std::vector<std::string>{"^Deux"}));
  EXPECT_FALSE(top->isMapped());
  EXPECT_FALSE(second->isMapped());
  EXPECT_FALSE(third->isMapped());
  EXPECT_FALSE(p.grabbed());
}

TEST(ZamPopupMenuTest, LeftClosesOnlyTheCascadeAndEscapeTheMenu) {
  MenuPanel p("windows");
  auto top = cascade(p);
  ZamPopupMenu* second = top->getItem(1)->getSubMenu();
  top->show(ZamPoint{10, 10}, true);
  p.type(kVkDown);
  p.type(kVkDown);
  // The second Down already opened the submenu and gave it the keys, so Right goes to a submenu
  // with nothing selected and must leave it open.
  p.type(kVkRight);
  ASSERT_TRUE(second->isMapped());
  p.type(kVkLeft);
  EXPECT_FALSE(second->isMapped());
  EXPECT_TRUE(top->isMapped());
  EXPECT_TRUE(top->hasGrab());
  // With no submenu left to close, Left must not close the top menu itself; that takes Escape.
  p.type(kVkLeft);
  EXPECT_TRUE(top->isMapped());
  p.type(kVkEscape);
  EXPECT_FALSE(top->isMapped());
  EXPECT_FALSE(p.grabbed());
  EXPECT_TRUE(p.chosen.empty());
}

TEST(ZamPopupMenuTest, APressOnAnItemAndAReleaseThereChooseIt) {
  MenuPanel p("windows");
  auto top = cascade(p);
  top->show(ZamPoint{40, 30}, true);
  ZamPoint trois = MenuPanel::itemCentre(top.get(), 2);
  p.press(trois.x, trois.y);
  EXPECT_EQ(top->getSelectedItemIndex(), 2);
  p.release(trois.x, trois.y);
  EXPECT_EQ(p.chosen, (std::vector<std::string>{"^Trois"}));
  EXPECT_FALSE(top->isMapped());
  EXPECT_FALSE(p.grabbed());
}

namespace {

// A menu whose first item is the tear-off line.
std::unique_ptr<ZamPopupMenu> tearable(MenuPanel& p) {
  auto menu = std::make_unique<ZamPopupMenu>(p.display.get(), 3, kThreeItems);
  ZamMenuItem line;
  line.setTearOff();
  // Inserting the line at 0 moves the labelled items up by one: "^Un" is item 1, "^Deux" 2 and
  // "^Trois" 3. The indexes in the tests below count this way.
  menu->insertItem(line, 0);
  p.record(menu.get());
  return menu;
}

// The cast is unchecked, but a null pointer stays null, so the tests also use this to see whether
// a copy exists.
ZamPopupMenu* copyOf(ZamPopupMenu* menu) { return static_cast<ZamPopupMenu*>(menu->getTearOffMenu()); }

}  // namespace

TEST(ZamPopupMenuTest, ChoosingTheTearOffLineTearsTheMenuOffAndTheCopyRunsTheMenusCallbacks) {
  MenuPanel p("windows");
  auto menu = tearable(p);
  menu->show(ZamPoint{30, 30}, true);
  p.type(kVkDown);
  EXPECT_EQ(menu->getSelectedItemIndex(), 0);
  // Return on the line closes the menu, releases the grab and puts a copy in a window of its own.
  p.type(kVkReturn);
  EXPECT_FALSE(menu->isMapped());
  EXPECT_FALSE(p.grabbed());
  ZamPopupMenu* copy = copyOf(menu.get());
  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(copy->getTornFrom(), menu.get());
  // The line is insensitive in the copy alone, so the copy cannot be torn off again while the menu
  // still can.
  EXPECT_FALSE(copy->getItem(0)->isSensitive());
  EXPECT_TRUE(menu->getItem(0)->isSensitive());
  ZamContainer* window = menu->getTearOffWindow();
  EXPECT_TRUE(window->isVisible());
  EXPECT_STREQ(window->getTitle(), "Tear-Off");
  ZamPoint deux = MenuPanel::itemCentre(copy, 2);
  // The copy runs the callback recorded on the menu and, unlike a popup, stays up after the
  // choice.
  p.click(deux.x, deux.y);
  EXPECT_EQ(p.chosen, (std::vector<std::string>{"^Deux"}));
  EXPECT_EQ(copyOf(menu.get()), copy);
}

TEST(ZamPopupMenuTest, ATornOffCopyFollowsItsMenuUntilTheMenusNoLongerMatch) {
  MenuPanel p("windows");
  auto menu = tearable(p);
  menu->tearOff(ZamPoint{100, 100}, "Copie");
  ZamPopupMenu* copy = copyOf(menu.get());
  ASSERT_NE(copy, nullptr);
  std::uint32_t before = menu->getTearOffWindow()->width();
  menu->setItemLabel(1, "Un libell\xE9 bien plus long", true);
  EXPECT_STREQ(copy->getItem(1)->getLabel(), "Un libell\xE9 bien plus long");
  EXPECT_GT(menu->getTearOffWindow()->width(), before);
  menu->getItem(3)->setSensitive(false);
  EXPECT_FALSE(copy->getItem(3)->isSensitive());
  // An item added after the line reaches the copy; one before it ends the copy.
  menu->insertItem("Quatre", -1, nullptr);
  ASSERT_EQ(copyOf(menu.get()), copy);
  EXPECT_EQ(copy->getItemsCount(), 5);
  EXPECT_FALSE(copy->getItem(0)->isSensitive());
  // An item ahead of the line means the two menus no longer match, so the copy and its window are
  // dropped while the menu keeps all six items. The copy pointer must not be used after this.
  menu->insertItem("Z\xE9ro", 0, nullptr);
  EXPECT_EQ(copyOf(menu.get()), nullptr);
  EXPECT_EQ(menu->getTearOffWindow(), nullptr);
  EXPECT_EQ(menu->getItemsCount(), 6);
}

TEST(ZamPopupMenuTest, EscapeInATornOffWindowDeletesTheCopyAndLeavesTheMenu) {
  MenuPanel p("windows");
  auto menu = tearable(p);
  menu->tearOff(ZamPoint{100, 100}, nullptr);
  ZamContainer* window = menu->getTearOffWindow();
  ASSERT_NE(window, nullptr);
  // The event is made by hand and given straight to the window, as a key release with Escape in
  // its detail.
  ZamEvent escape;
  escape.type = ZamKeyUp;
  escape.detail = ZamKeyEscape;
  window->handleInput(escape);
  EXPECT_EQ(menu->getTearOffWindow(), nullptr);
  // The menu has already let go of the window, so this is the last use of the pointer, made before
  // p.wait(1) lets pending work run.
  EXPECT_FALSE(window->isVisible());
  p.wait(1);
  EXPECT_EQ(menu->getItemsCount(), 4);
  EXPECT_TRUE(menu->getItem(0)->isSensitive());
  // It can be torn off again.
  menu->tearOff(ZamPoint{100, 100}, nullptr);
  EXPECT_NE(copyOf(menu.get()), nullptr);
}

TEST(ZamPopupMenuTest, ATornOffCopyTakesTheThicknessAndItsWindowTheSizeOfANewLook) {
  MenuPanel p("windows");
  auto menu = tearable(p);
  menu->tearOff(ZamPoint{100, 100}, "Copie");
  ZamPopupMenu* copy = copyOf(menu.get());
  ZamContainer* window = menu->getTearOffWindow();
  ASSERT_NE(copy, nullptr);
  // Pending views and events are handled before measuring, so the size noted below is settled and
  // any later difference comes from the new look.
  ZamView::showPendingViews();
  ZamDispatchPending();
  const std::uint32_t width = window->width(), height = window->height();
  menu->setThickness(3);
  EXPECT_EQ(copy->getThickness(), 3);
  makeLookCurrent(*p.display, 2);
  // The window is measured again when it is redrawn, so the new size is checked only after this
  // call.
  window->reDraw();
  // The win95 look's menu is 9 pixels wider (8 + 28 against 4 + 23) and 8 higher (10 against 2).
  EXPECT_EQ(window->width(), width + 9);
  EXPECT_EQ(window->height(), height + 8);
}

TEST(ZamPopupMenuTest, TheWindowOfAMenuTakesTheMenusNewBackground) {
  MenuPanel p("windows");
  auto menu = tearable(p);
  menu->show(ZamPoint{30, 30}, false);
  ASSERT_NE(menu->getWindow(), nullptr);
  ZamColor* yellow = p.display->getColor("yellow");
  menu->setBackground(yellow);
  EXPECT_EQ(menu->getWindow()->getBackground(), yellow);
  menu->unmap();
  menu->tearOff(ZamPoint{100, 100}, nullptr);
  ZamColor* green = p.display->getColor("green");
  // The colour is set on the copy, not on the menu: a window follows the menu it displays.
  copyOf(menu.get())->setBackground(green);
  EXPECT_EQ(menu->getTearOffWindow()->getBackground(), green);
}

namespace {

// A menu in a panel, its item 1 redrawn: within a batch only its box is pending; alone it
// is drawn at once with its highlight, and the other items keep their pixels.
void expectAnItemRedrawnAlone(MenuPanel& p) {
  auto* menu = new ZamPopupMenu(p.display.get(), 3, kThreeItems);
  p.panel->addObject(menu, false);
  // The panel is drawn once first, so item 0 has real pixels to compare and nothing else is
  // pending.
  p.panel->reDraw();
  ZamRect first, item;
  menu->itemBBox(0, first, nullptr);
  menu->itemBBox(1, item, nullptr);
  // Collects the pixels of a box row by row. Its right and bottom edges are exclusive.
  auto band = [&p](const ZamRect& r) {
    std::vector<plat::ColorRef> all;
    for (std::int32_t y = r.y; y < std::int32_t(r.bottom()); ++y)
      for (std::int32_t x = r.x; x < std::int32_t(r.right()); ++x) all.push_back(p.at(x, y));
    return all;
  };
  const std::vector<plat::ColorRef> before = band(first);
  // Within a batch: the item's box joins the pending region.
  p.panel->initReDraws();
  menu->reDrawItem(1);
  EXPECT_EQ(p.panel->getPendingRegion().count(), 1);
  EXPECT_EQ(p.panel->getPendingRegion().boundingBox(), item);
  p.panel->reDrawView();
  // Alone: drawn at once, its highlight with it.
  menu->setSelectedItemIndex(1);
  menu->reDrawItem(1);
  // The cast has to succeed for both looks the test runs, so the win95 look must also be a
  // ZamWindowsLook.
  auto* look = dynamic_cast<ZamWindowsLook*>(p.display->getLookFeel());
  ASSERT_NE(look, nullptr);
  const plat::ColorRef selection = GadgetBoard::inkOf(look->inverseSelection());
  EXPECT_EQ(p.at(item.x + 2, item.y + 1), selection);
  // Compared inside EXPECT_TRUE so that a failure prints the short message and not every pixel of
  // the band.
  EXPECT_TRUE(band(first) == before) << "item 0 was drawn over";
}

}  // namespace

TEST(ZamPopupMenuTest, RedrawingAnItemDrawsItsBoxAloneAtOnce) {
  for (const char* look : {"windows", "win95"}) {
    SCOPED_TRACE(look);
    MenuPanel p(look);
    expectAnItemRedrawnAlone(p);
  }
}

TEST(ZamPopupMenuTest, AShownMenusWindowShowsTheDefaultPointer) {
  for (const char* look : {"windows", "win95"}) {
    SCOPED_TRACE(look);
    MenuPanel p(look);
    auto top = cascade(p);
    top->show(ZamPoint{10, 10}, false);
    ASSERT_NE(top->getWindow(), nullptr);
    EXPECT_EQ(top->getWindow()->getCursor(), p.display->getCursor("default"));
    top->unmap();
  }
}
