/*
 * Hovers, presses and types on a menu of three items whose middle one holds a submenu, and checks
 * when that submenu opens and closes in two looks. CascadePanel builds and shows the menu, and the
 * tests read the outcome from both menus and from ZamMenuCascade's pending map and unmap. Waits
 * within a test add up, so their order matters.
 */
#include "zamvistra/menus/internal/ZamMenuCascade.h"

#include "MenuPanel.h"
#include "zamvistra/graphics/ZamContainer.h"

namespace {

const char* const kThree[] = {"^Un", "^Deux", "^Trois"};

struct CascadePanel : MenuPanel {
  explicit CascadePanel(const char* look) : MenuPanel(look), top(display.get(), 3, kThree) {
    top.getItem(1)->setSubMenu(new ZamPopupMenu(display.get(), 3, kThree), false);
    sub = top.getItem(1)->getSubMenu();
    top.show(ZamPoint{20, 20}, true);
  }
  // This body runs before top and the base are destroyed, so the menu is unmapped while its
  // display still exists.
  ~CascadePanel() { top.unmap(); }
  void moveTo(std::uint16_t index) {
    ZamPoint at = itemCentre(&top, index);
    drag(at.x, at.y);
  }
  ZamPopupMenu top;
  ZamPopupMenu* sub;
};

}  // namespace

TEST(ZamMenuCascadeTest, InTheWin95LookACascadeOpensAfterItsDelayAndAQuickMoveCancelsIt) {
  CascadePanel p("win95");
  p.moveTo(1);
  EXPECT_EQ(p.top.getSelectedItemIndex(), 1);
  EXPECT_FALSE(p.sub->isMapped());
  EXPECT_EQ(ZamMenuCascade::get().pendingMap(), p.sub);
  // 399 and then 1 make exactly the delay of 400, so opening one unit early or late fails.
  p.wait(399);
  EXPECT_FALSE(p.sub->isMapped());
  p.wait(1);
  EXPECT_TRUE(p.sub->isMapped());
  EXPECT_TRUE(p.sub->hasGrab());
  // Moving on closes it after the same delay.
  p.moveTo(2);
  EXPECT_TRUE(p.sub->isMapped());
  p.wait(400);
  EXPECT_FALSE(p.sub->isMapped());
  EXPECT_TRUE(p.top.hasGrab());
  // A quick move away cancels the opening.
  p.moveTo(1);
  p.wait(200);
  p.moveTo(0);
  EXPECT_EQ(ZamMenuCascade::get().pendingMap(), nullptr);
  p.wait(1000);
  EXPECT_FALSE(p.sub->isMapped());
  p.top.unmap();
  EXPECT_FALSE(p.grabbed());
}

TEST(ZamMenuCascadeTest, ComingBackBeforeTheCascadeClosesKeepsItOpen) {
  CascadePanel p("win95");
  p.moveTo(1);
  p.wait(400);
  ASSERT_TRUE(p.sub->isMapped());
  // Leaving only schedules the closing. Returning after 100 of the 400 clears it, so the long wait
  // finds nothing to close.
  p.moveTo(0);
  EXPECT_EQ(ZamMenuCascade::get().pendingUnmap(), p.sub);
  p.wait(100);
  p.moveTo(1);
  EXPECT_EQ(ZamMenuCascade::get().pendingUnmap(), nullptr);
  p.wait(1000);
  EXPECT_TRUE(p.sub->isMapped());
}

TEST(ZamMenuCascadeTest, InTheWindowsLookACascadeOpensAtOnceAndMotionAloneDoesNothing) {
  CascadePanel p("windows");
  p.moveTo(1);
  EXPECT_EQ(p.top.getSelectedItemIndex(), ZamAbstractMenu::kNoItem);
  ZamPoint deux = MenuPanel::itemCentre(&p.top, 1);
  p.press(deux.x, deux.y);
  EXPECT_TRUE(p.sub->isMapped());
  p.release(deux.x, deux.y);
  EXPECT_TRUE(p.sub->isMapped());
  EXPECT_EQ(p.sub->getSelectedItemIndex(), 0);
  // Escape closes one level at a time, so two are needed to release the grab.
  p.type(kVkEscape);
  EXPECT_FALSE(p.sub->isMapped());
  p.type(kVkEscape);
  EXPECT_FALSE(p.top.isMapped());
  EXPECT_FALSE(p.grabbed());
}
