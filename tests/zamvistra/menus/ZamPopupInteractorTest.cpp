/*
 * Checks that a popup menu asks the interactor attached to it before it moves the highlight, opens
 * or closes a submenu, or activates an item. Each case shows a fresh menu, attaches a TakenOver,
 * runs its steps as key presses or mouse presses, and compares the logged calls and the final
 * highlight with the table.
 */
#include "zamvistra/menus/internal/ZamPopupInteractor.h"

#include "MenuPanel.h"
#include "zamvistra/graphics/interactors/ZamViewInteractor.h"

#include <functional>

namespace {

const char* const kItems[] = {"^Un", "^Deux", "^Trois"};

// Takes over a menu's steps: logs each, refuses to highlight one item and
// keeps the activation to itself.
struct TakenOver : ZamPopupInteractor {
  // The step is logged before the base class does the work, so the log keeps the order in which
  // steps begin, even if one leads to another.
  void openSubMenu(ZamPopupMenu* menu, std::uint16_t index) override {
    log.push_back("open " + std::to_string(index));
    ZamPopupInteractor::openSubMenu(menu, index);
  }
  void closeSubMenu(ZamPopupMenu* menu, std::uint16_t index) override {
    log.push_back("close " + std::to_string(index));
    ZamPopupInteractor::closeSubMenu(menu, index);
  }
  // The base is not called here, so the item's callback never runs and p.chosen stays empty.
  void activateSelected(ZamPopupMenu* menu) override {
    log.push_back("activate " + std::to_string(menu->getSelectedItemIndex()));
  }
  bool isSelectable(ZamPopupMenu* menu, const ZamMenuItem* item) override {
    return item != menu->getItem(2) && ZamPopupInteractor::isSelectable(menu, item);
  }
  std::int32_t selectNext(ZamPopupMenu* menu) override {
    log.push_back("next");
    return ZamPopupInteractor::selectNext(menu);
  }
  std::int32_t selectPrevious(ZamPopupMenu* menu) override {
    log.push_back("previous");
    return ZamPopupInteractor::selectPrevious(menu);
  }
  std::vector<std::string> log;
};

}  // namespace

TEST(ZamPopupInteractorTest, TheMenusStepsGoThroughTheInteractorItsHolderKeeps) {
  using Steps = std::function<void(MenuPanel&, ZamPopupMenu*)>;
  struct Case {
    const char* name;
    Steps steps;
    std::vector<std::string> log;
    std::int32_t highlighted;
  };
  // The returned step captures index by value because it runs long after pressOn has returned.
  auto pressOn = [](std::uint16_t index) {
    return [index](MenuPanel& p, ZamPopupMenu* menu) {
      ZamPoint at = MenuPanel::itemCentre(menu, index);
      p.press(at.x, at.y);
    };
  };
  // Up from no highlight wraps round to the last item, 2, although a press on that item is
  // refused. The second press logs "open 0" even though item 0 has no submenu: the menu asks to
  // open whatever item it reaches.
  const Case cases[] = {
      {"down", [](MenuPanel& p, ZamPopupMenu*) { p.type(kVkDown); }, {"next"}, 0},
      {"up", [](MenuPanel& p, ZamPopupMenu*) { p.type(kVkUp); }, {"previous"}, 2},
      {"down then return",
       [](MenuPanel& p, ZamPopupMenu*) {
         p.type(kVkDown);
         p.type(kVkReturn);
       },
       {"next", "activate 0"},
       0},
      {"press on the submenu's item", pressOn(1), {"open 1"}, 1},
      {"press on the submenu's item, then on the first",
       [&](MenuPanel& p, ZamPopupMenu* menu) {
         pressOn(1)(p, menu);
         pressOn(0)(p, menu);
       },
       {"open 1", "close 1", "open 0"},
       0},
      {"press on the refused item", pressOn(2), {}, -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    MenuPanel p("windows");
    ZamPopupMenu menu(p.display.get(), 3, kItems);
    menu.getItem(1)->setSubMenu(new ZamPopupMenu(p.display.get(), 3, kItems), false);
    p.record(&menu);
    menu.show(ZamPoint{40, 30}, true);
    TakenOver taken;
    ZamViewInteractor::set(&menu, &taken);
    c.steps(p, &menu);
    EXPECT_EQ(taken.log, c.log);
    // The index is unsigned and 16 bits wide, so the table's -1 stands for 0xFFFF, no item
    // highlighted.
    EXPECT_EQ(menu.getSelectedItemIndex(), c.highlighted < 0 ? 0xFFFF : c.highlighted);
    // The interactor kept the activation: no item ran.
    EXPECT_TRUE(p.chosen.empty());
    menu.unmap();
    // taken is declared after menu and so is destroyed first. Detaching it keeps the menu from
    // holding a pointer to a dead interactor.
    ZamViewInteractor::set(&menu, nullptr);
  }
}
