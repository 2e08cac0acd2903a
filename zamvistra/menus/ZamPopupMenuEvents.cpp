// The dialogue of a shown popup menu with the keyboard and the pointer.
#include "zamvistra/menus/ZamPopupMenu.h"

#include "zamvistra/display/drawing/ZamPoint.h"
#include "zamvistra/display/views/ZamEvent.h"
#include "zamvistra/gadgets/ZamGadgetContainer.h"
#include "zamvistra/menus/ZamMenuItem.h"
#include "zamvistra/menus/internal/ZamMenuCascade.h"
#include "zamvistra/menus/internal/ZamPopupInteractor.h"
#include "zamvistra/menus/looks/ZamWindowsMenuItemLFHandler.h"

namespace {

// Marks a release that a cascade handed on to its parent.
constexpr std::uint32_t kHandedOn = 0x4d48;

// Right-to-left layouts swap the two arrows, so forward is the direction in which a submenu is
// entered.
std::uint16_t forwardKey() { return ZamMenuItem::isRightToLeft() ? ZamKeyLeftArrow : ZamKeyRightArrow; }
std::uint16_t backwardKey() { return ZamMenuItem::isRightToLeft() ? ZamKeyRightArrow : ZamKeyLeftArrow; }

}  // namespace

void ZamPopupMenu::sendDown(ZamPopupMenu* menu) {
  ZamEvent down;
  down.type = ZamKeyDown;
  down.detail = ZamKeyDownArrow;
  menu->handleEvent(down);
}

ZamPopupInteractor* ZamPopupMenu::dispatch() { return ZamPopupInteractor::of(this); }

bool ZamPopupMenu::pointInside(const ZamEvent& event) {
  ZamRect box;
  boundingBox(box, getTransformer());
  return rectHolds(box, ZamPoint{event.x, event.y});
}

// An insensitive menu swallows its events by reporting them as used. Key releases count only for
// Return and space.
bool ZamPopupMenu::handleEvent(ZamEvent& event) {
  if (!isSensitive()) return true;
  switch (event.type) {
    case ZamKeyUp:
      if (event.detail != ZamKeyReturn && event.detail != ' ') return false;
      return keyReleased(event);
    case ZamKeyDown:
      return keyPressed(event);
    case ZamButtonDown:
    case ZamDoubleClick:
    case ZamMultiClick:
      return buttonPressed(event);
    case ZamPointerMoved: {
      ZamWindowsMenuItemLFHandler* handler = renderer();
      // Only a raised look follows the pointer with no button held. The move is replayed as a drag
      // on a copy, so the caller's event keeps its type.
      if (handler == nullptr || !handler->raisedLook()) return false;
      ZamEvent dragged = event;
      dragged.type = ZamButtonDragged;
      return buttonDragged(dragged);
    }
    case ZamButtonDragged:
      return buttonDragged(event);
    case ZamButtonUp:
      return buttonReleased(event);
    default:
      return false;
  }
}

bool ZamPopupMenu::keyReleased(ZamEvent& event) {
  ZamMenuCascade& cascade = ZamMenuCascade::get();
  std::uint16_t selected = getSelectedItemIndex();
  ZamMenuItem* item = getItem(selected);
  // A release that came up from a submenu arrives with forwarding set. Without that test this menu
  // would find the item's submenu and enter it again instead of closing.
  if (!cascade.forwarding && item != nullptr && item->getSubMenu() != nullptr) {
    ZamPopupMenu* sub = item->getSubMenu();
    if (!sub->isMapped()) mapSubMenu(selected);
    sendDown(sub);
    return true;
  }
  unmap();
  ZamAbstractMenu* parent = parentMenu_;
  if (parent == nullptr) {
    dispatch()->activateSelected(this);
    return true;
  }
  // The choice is posted before the event leaves, since activation happens at the top of the
  // cascade. A menu bar at the top gets the event directly; otherwise it climbs one parent at a
  // time, each closing itself, until the menu without a parent activates.
  cascadeDoIt();
  // The receiver may close and delete everything, this menu included.
  if (ZamAbstractMenu* bar = barAtTop()) {
    forwardTo(bar, event);
  } else {
    cascade.forwarding = true;
    forwardTo(parent, event);
    // Reset through the local reference, not a member, because this menu may be gone by now.
    cascade.forwarding = false;
  }
  return true;
}

bool ZamPopupMenu::keyPressed(ZamEvent& event) {
  std::uint16_t key = event.detail;
  if (key == ZamKeyF10 || key == ZamKeyEscape) {
    ZamWindowsMenuItemLFHandler* look = renderer();
    if (look == nullptr) {
      unmap();
      // Escape is passed on only when the parent is a menu bar, so it closes one level; F10 goes
      // to whichever parent there is and so closes level after level.
      if (key == ZamKeyEscape ? ZamGadgetContainer::isMenuBar(parentMenu_) : parentMenu_ != nullptr)
        forwardTo(parentMenu_, event);
    } else if (key == ZamKeyEscape) {
      look->closeFromMenuBar(this, event);
    } else {
      look->close(this, event);
    }
    return true;
  }
  if (key == ZamKeyDownArrow || key == ZamKeyUpArrow) {
    std::uint16_t old = getSelectedItemIndex();
    select(-1);
    // select(-1) closed the old item's submenu and redrew it plain, but also lost the position.
    // Putting the index back lets the step start from the old item rather than from no selection.
    setSelectedItemIndex(old);
    std::int32_t index = key == ZamKeyDownArrow ? dispatch()->selectNext(this) : dispatch()->selectPrevious(this);
    if (index >= 0) {
      callHighlightCallbacks(index);
      // Arrow keys open submenus only in a menu without a parent; deeper down, the forward arrow
      // does it.
      attachSubMenuIfTop(std::uint16_t(index));
      reDrawItem(std::uint16_t(index));
    }
    return true;
  }
  if (key == forwardKey()) {
    ZamMenuItem* item = getItem(getSelectedItemIndex());
    if (item != nullptr && item->getSubMenu() != nullptr && !item->getSubMenu()->isMapped()) {
      mapSubMenu(getSelectedItemIndex());
      sendDown(item->getSubMenu());
      return true;
    }
    ZamAbstractMenu* bar = barAtTop();
    return bar != nullptr && forwardTo(bar, event);
  }
  if (key == backwardKey()) {
    if (parentMenu_ == nullptr) return true;
    unmap();
    // Only a menu directly below the bar passes the key on. One level deeper, the arrow just
    // closes that submenu and its parent stays open.
    if (parentMenu_ == barAtTop()) forwardTo(parentMenu_, event);
    return true;
  }
  if (key == ZamKeyAlt) {
    ZamMenuCascade::get().altPressed = true;
    return false;
  }
  if (key < 256) {
    std::uint16_t found = findMnemonic(key);
    bool altHeld = (event.modifiers & ZamAltMask) != 0;
    // With Alt held after its press was seen here, the key is not taken as a mnemonic of this menu
    // and goes on to the bar. Other matches are replayed as a Return release, so they enter a
    // submenu or activate the item just as that key does.
    if (found != kNoItem && (!altHeld || !ZamMenuCascade::get().altPressed)) {
      select(found);
      ZamEvent release = event;
      release.type = ZamKeyUp;
      release.detail = ZamKeyReturn;
      return keyReleased(release);
    }
  }
  ZamAbstractMenu* bar = barAtTop();
  return bar != nullptr && forwardTo(bar, event);
}

bool ZamPopupMenu::buttonPressed(ZamEvent& event) {
  ZamPoint point{event.x, event.y};
  std::uint16_t index = whichItem(point, getTransformer());
  ZamRect rect{0, 0, 0, 0};
  if (index != kNoItem) itemBBox(index, rect, getTransformer());
  // A hit from whichItem() is not enough: the point must also lie in the item's own rectangle.
  // With no parent, forwardTo() does nothing and the press is merely swallowed.
  if (index == kNoItem || !rectHolds(rect, point)) {
    // A press on the bar switches titles; elsewhere it closes the menus.
    forwardTo(parentMenu_, event);
    return true;
  }
  // The first press on an item only highlights it, which may already open its submenu. A press on
  // the highlighted item opens the submenu, or clears the highlight inside it if it is already
  // shown.
  if (index != getSelectedItemIndex()) {
    select(index);
    return true;
  }
  ZamPopupMenu* sub = getItem(index)->getSubMenu();
  if (sub != nullptr) {
    if (sub->isMapped())
      sub->select(-1);
    else
      mapSubMenu(index);
  }
  return true;
}

// A drag outside goes to the parent and is then still handled here as a drag over no item.
bool ZamPopupMenu::buttonDragged(ZamEvent& event) {
  bool inside = pointInside(event);
  if (!inside) forwardTo(parentMenu_, event);
  ZamPoint point{event.x, event.y};
  std::uint16_t index = inside ? whichItem(point, getTransformer()) : kNoItem;
  ZamRect rect{0, 0, 0, 0};
  if (index != kNoItem) itemBBox(index, rect, getTransformer());
  if (index != kNoItem && rectHolds(rect, point)) {
    select(index);
    return true;
  }
  ZamMenuItem* item = getItem(getSelectedItemIndex());
  bool subShown = item != nullptr && item->getSubMenu() != nullptr && item->getSubMenu()->isMapped();
  // The highlight stays while its submenu is shown, so moving the pointer across to that submenu
  // does not close it.
  if (!subShown) select(-1);
  return true;
}

bool ZamPopupMenu::buttonReleased(ZamEvent& event) {
  bool handedOn = event.reserved[0] == kHandedOn;
  // A release outside climbs unmarked, letting each parent test it against its own area. A marked
  // one was already chosen in a submenu, so its position no longer matters and it goes straight up
  // to the menu without a parent, which closes and activates.
  if (parentMenu_ != nullptr && (handedOn || !pointInside(event))) {
    forwardTo(parentMenu_, event);
    return true;
  }
  std::uint16_t selected = getSelectedItemIndex();
  ZamMenuItem* item = getItem(selected);
  if (!handedOn && item != nullptr && item->getSubMenu() != nullptr) {
    ZamRect rect{0, 0, 0, 0};
    itemBBox(selected, rect, getTransformer());
    if (rectHolds(rect, ZamPoint{event.x, event.y})) {
      if (!item->getSubMenu()->isMapped()) mapSubMenu(selected);
      sendDown(item->getSubMenu());
      return true;
    }
  }
  unmap();
  if (parentMenu_ == nullptr) {
    dispatch()->activateSelected(this);
    return true;
  }
  cascadeDoIt();
  // The mark must be set before forwarding, because forwardTo() copies the event. It stops a
  // parent from taking the release as a click on the submenu's item and opening it again.
  event.reserved[0] = kHandedOn;
  forwardTo(parentMenu_, event);
  return true;
}
