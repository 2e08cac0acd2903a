/*
 * Holds the list of a scrolled combo box in a window of its own and decides which input reaches
 * the list and which closes it. Each event first updates the look of the box's arrow, then a press
 * outside, Escape or a button release may end the showing through hideList() or listChose(). What
 * remains goes to the list.
 */
#include "zamvistra/menus/internal/ZamComboListWindow.h"

#include "zamvistra/display/resources/ZamPalette.h"
#include "zamvistra/display/views/ZamEvent.h"
#include "zamvistra/gadgets/ZamScrollBar.h"
#include "zamvistra/menus/ZamAbstractMenu.h"
#include "zamvistra/menus/ZamPopupMenu.h"
#include "zamvistra/menus/dropdowns/ZamComboList.h"
#include "zamvistra/menus/dropdowns/ZamScrolledComboBox.h"
#include "zamvistra/menus/internal/ZamPopupMenuWindow.h"

ZamComboListWindow::ZamComboListWindow(ZamScrolledComboBox* combo, ZamComboList* list, plat::WindowHandle owner)
    : ZamContainer(combo->getDisplay(), "ZamScrolledStringList", nullptr, list->getRect(),
                   ZamPopupMenuWindow::kWindowFlags, false, owner),
      combo_(combo),
      list_(list) {
  addObject(list, false);
  setBackground(combo->getPalette()->background());
}

// ZamScrolledComboBox deletes this window first and the list after it, so the list must be taken
// out before the container goes.
ZamComboListWindow::~ZamComboListWindow() { removeObject(list_, false); }

bool ZamComboListWindow::inside(const ZamEvent& event) {
  return ZamAbstractMenu::rectHolds(ZamRect{0, 0, width(), height()}, ZamPoint{event.x, event.y});
}

void ZamComboListWindow::trackPointer(const ZamEvent& event) {
  if (entered_ || (event.type != ZamPointerMoved && event.type != ZamButtonDragged)) return;
  if (inside(event)) {
    entered_ = true;
    combo_->setPressed(false);
    return;
  }
  ZamPoint from = ZamPopupMenu::screenOrigin(list_), to = ZamPopupMenu::screenOrigin(combo_);
  // Moves the point from the list's coordinates to the box's. With the list at screen y 300 and
  // the box at 280, an event at y -8 becomes 12.
  ZamPoint point{event.x + from.x - to.x, event.y + from.y - to.y};
  combo_->setPressed(ZamAbstractMenu::rectHolds(combo_->arrowBox(), point));
}

void ZamComboListWindow::handleInput(ZamEvent& event) {
  if (!combo_->isListShown()) return;
  trackPointer(event);
  bool in = inside(event);
  if ((event.type == ZamButtonDown && !in) || (event.type == ZamKeyDown && event.detail == ZamKeyEscape)) {
    entered_ = false;
    combo_->hideList();
    return;
  }
  if (event.type == ZamButtonUp) {
    bool onList = in && ZamAbstractMenu::rectHolds(list_->listBox(nullptr), ZamPoint{event.x, event.y});
    // Read before the list handles the release, so a pick made by this very release does not
    // count.
    bool picked = list_->isPicked();
    list_->handleEvent(event);
    std::uint16_t selected = list_->getFirstSelectedItem();
    // A release on a selected label chooses it. A release outside closes the list only after an
    // earlier pick; otherwise the list stays open.
    if ((onList && selected != ZamComboList::kNoItem) || (!in && picked)) {
      entered_ = false;
      if (onList && selected != ZamComboList::kNoItem)
        combo_->listChose(selected);
      else
        combo_->hideList();
    }
    return;
  }
  if (event.type == ZamFocusIn) return;
  if (event.type == ZamButtonDragged && !in && list_->getFirstSelectedItem() == ZamComboList::kNoItem) return;
  list_->handleEvent(event);
}
