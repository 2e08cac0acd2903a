// The dialogue of a menu bar with the keyboard and the pointer. A bar is
// idle, keyboard-active (a title highlighted, the bar holding the panel's
// focus) or posted (a title's drop-down open with the pointer grab); the
// chosen item is activated on the way back to idle.
#include "zamvistra/menus/ZamMenuBar.h"

#include "zamvistra/display/ZamDisplay.h"
#include "zamvistra/display/values/ZamSymbol.h"
#include "zamvistra/display/views/ZamEvent.h"
#include "zamvistra/gadgets/ZamGadgetContainer.h"
#include "zamvistra/menus/ZamPopupMenu.h"
#include "zamvistra/menus/looks/ZamWindowsMenuBarLFHandler.h"

bool ZamMenuBar::handleEvent(ZamEvent& event) {
  ZamRect box;
  boundingBox(box, getTransformer());
  ZamPoint point{event.x, event.y};
  switch (event.type) {
    case ZamKeyUp:
      return keyReleased(event);
    case ZamKeyDown:
      return keyPressed(event);
    case ZamButtonDown:
    case ZamDoubleClick:
    case ZamMultiClick:
      if (rectHolds(box, point)) return selectItem(whichItem(point, getTransformer()));
      closeAll();
      return true;
    case ZamButtonUp:
      if (rectHolds(box, point)) {
        confirm();
        return true;
      }
      closeAll();
      return true;
    case ZamButtonDragged: {
      if (point.x < box.x || point.x >= box.right() || point.y < box.y) return false;
      if (point.y >= box.bottom()) return true;
      std::uint16_t index = whichItem(point, getTransformer());
      if (isSelectable(getItem(index)) && index != getSelectedItemIndex()) changeSelection(index);
      return true;
    }
    case ZamFocusOut:
      // The keyboard is already going elsewhere: the title only stops showing.
      if (openMenu() == nullptr) moveSelection(kNoItem, false);
      return true;
    default:
      return false;
  }
}

void ZamMenuBar::closeAll() {
  changeSelection(kNoItem);
  releaseFocus();
  activatePostedItem();
}

bool ZamMenuBar::keyReleased(ZamEvent& event) {
  if (event.detail != ZamKeyReturn && event.detail != ' ') return false;
  std::uint16_t remembered = getSelectedItemIndex();
  changeSelection(kNoItem);
  releaseFocus();
  // The callback may delete the bar.
  if (!activatePostedItem()) activateItem(remembered == kNoItem ? -1 : remembered);
  return true;
}

bool ZamMenuBar::keyPressed(ZamEvent& event) {
  std::uint16_t key = event.detail;
  if (key == 0) {
    // With every title greyed nothing lights up, and the keys stay where they were.
    std::uint16_t index = selectNext();
    if (index == kNoItem) return true;
    takeFocus();
    reDrawItem(index);
    return true;
  }
  if (key == ZamKeyF10 || (key == ZamKeyEscape && getSelectedItemIndex() == kNoItem)) {
    changeSelection(kNoItem);
    releaseFocus();
    return true;
  }
  if (key == ZamKeyEscape) {
    if (ZamWindowsMenuBarLFHandler* look = handler())
      look->escape(this);
    else
      changeSelection(kNoItem);
    return true;
  }
  if (key == ZamKeyLeftArrow || key == ZamKeyRightArrow || key == ZamKeyDownArrow) return arrowPressed(key);
  if (event.modifiers & ZamAltMask) {
    std::uint16_t index = key < 256 ? findMnemonic(key) : kNoItem;
    if (index == kNoItem) return false;
    selectItem(index);
    confirm();
    // The panel may still see the key.
    return false;
  }
  return acceleratorPressed(event);
}

bool ZamMenuBar::arrowPressed(std::uint16_t key) {
  std::uint16_t selected = getSelectedItemIndex();
  if (key == ZamKeyDownArrow) {
    if (selected != kNoItem) openWithFirstItem(selected);
    return true;
  }
  bool forward = (key == ZamKeyRightArrow) != ZamMenuItem::isRightToLeft();
  if (selected != kNoItem) {
    unpostItemMenu(selected);
    setSelectedItemIndex(kNoItem);
    reDrawItem(selected);
    setSelectedItemIndex(selected);
  }
  std::uint16_t index = forward ? selectNext() : selectPrevious();
  if (index != kNoItem)
    openWithFirstItem(index);
  else
    releaseFocus();
  return true;
}

void ZamMenuBar::openWithFirstItem(std::uint16_t index) {
  attachSubMenu(index);
  callHighlightCallbacks(index);
  reDrawItem(index);
  ZamPopupMenu* open = openMenu();
  if (open == nullptr || !open->isMapped()) return;
  ZamPopupMenu::sendDown(open);
  ZamMenuItem* first = open->getItem(0);
  if (first != nullptr && first->getKind() == ZamMenuItem::kTearOff && open->getSelectedItemIndex() == 0)
    ZamPopupMenu::sendDown(open);
}

bool ZamMenuBar::acceleratorPressed(ZamEvent& event) {
  ZamPopupMenu* menu = nullptr;
  std::uint16_t index = 0;
  ZamMenuItem* item = findAccelerator(event, menu, index);
  if (item == nullptr) return false;
  // The item and every item it lies under must be sensitive.
  for (std::uint16_t i = 0; i < getItemsCount(); ++i) ZamAbstractMenu::attachSubMenu(i);
  bool sensitive = item->isSensitive();
  for (ZamPopupMenu* m = menu; m != nullptr && sensitive;) {
    ZamAbstractMenu* parent = m->getParentMenu();
    ZamMenuItem* holding = parent ? parent->getItem(m->getParentIndex()) : nullptr;
    sensitive = holding == nullptr || holding->isSensitive();
    m = parent == this ? nullptr : dynamic_cast<ZamPopupMenu*>(parent);
  }
  if (!sensitive) return false;
  if (openMenu() != nullptr) {
    ZamBell();
    return true;
  }
  ZamSymbol* posted = ZamGetSymbol("_MB_postm", 1);
  if (!hasProperty(posted)) setProperty(posted, ZamToWord(static_cast<ZamAbstractMenu*>(menu)));
  ZamSetGadgetMenu(this, nullptr);
  menu->setSelectedItemIndex(index);
  activatePostedItem();
  return true;
}

// The title already lit: its open drop-down loses its highlighted item; with none open (the
// bar keyboard-active, after Escape or F10) the drop-down opens, so that a press on the title
// or its Alt+letter always shows its menu, as the first one did.
bool ZamMenuBar::selectItem(std::uint16_t index) {
  ZamMenuItem* item = getItem(index);
  if (isSelectable(item) && index == getSelectedItemIndex()) {
    if (ZamPopupMenu* open = openMenu())
      open->select(-1);
    else
      attachSubMenu(index);
    callHighlightCallbacks(index);
    return true;
  }
  changeSelection(isSelectable(item) ? index : kNoItem);
  return true;
}

// A bar that shows no title is idle, whichever way it got there (a press beside the titles,
// Escape, F10): the keyboard goes back to the object that had it, so that the arrows are that
// object's again and never open a menu of a bar that looks untouched.
void ZamMenuBar::changeSelection(std::uint16_t index) { moveSelection(index, true); }

void ZamMenuBar::moveSelection(std::uint16_t index, bool giveKeyboardBack) {
  std::uint16_t old = getSelectedItemIndex();
  setSelectedItemIndex(index);
  if (old != kNoItem) unpostItemMenu(old);
  if (index != kNoItem) attachSubMenu(index);
  reDrawItem(old);
  reDrawItem(index);
  if (index == kNoItem && giveKeyboardBack) releaseFocus();
  if (old != index) callHighlightCallbacks(index == kNoItem ? -1 : index);
}

void ZamMenuBar::confirm() {
  std::uint16_t selected = getSelectedItemIndex();
  ZamMenuItem* item = getItem(selected);
  if (ZamPopupMenu* open = openMenu()) {
    if (item == nullptr || item->getSubMenu() != open || !open->isMapped())
      changeSelection(kNoItem);
    else
      ZamPopupMenu::sendDown(open);
    return;
  }
  if (item == nullptr) return;
  changeSelection(kNoItem);
  if (item->getSubMenu() == nullptr) {
    releaseFocus();
    activateItem(selected);
  }
}
