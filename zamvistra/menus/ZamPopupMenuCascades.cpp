// Cascades of popup menus: a submenu opens when its item is highlighted
// and closes when another one is, after the look's delay; events a
// cascade does not use go up to its parent; the chosen item waits on the
// top of the cascade until everything has closed.
#include "zamvistra/menus/ZamPopupMenu.h"

#include "zamvistra/display/messages/ZamErrorHandler.h"
#include "zamvistra/display/values/ZamSymbol.h"
#include "zamvistra/display/views/ZamEvent.h"
#include "zamvistra/gadgets/ZamGadgetContainer.h"
#include "zamvistra/graphics/ZamCallback.h"
#include "zamvistra/graphics/ZamGraphicHolder.h"
#include "zamvistra/menus/internal/ZamMenuCascade.h"
#include "zamvistra/menus/internal/ZamPopupInteractor.h"
#include "zamvistra/menus/looks/ZamWindowsMenuItemLFHandler.h"

namespace {

// Without a renderer the delay is 0, which makes submenus open and close at once.
std::uint32_t cascadeDelay(const ZamPopupMenu* menu) {
  ZamWindowsMenuItemLFHandler* handler = menu->renderer();
  return handler ? handler->cascadeDelay() : 0;
}

}  // namespace

ZamPoint ZamPopupMenu::screenOrigin(ZamGraphic* graphic) {
  ZamRect box{0, 0, 0, 0};
  if (ZamGraphicHolder* holder = graphic->getHolder()) holder->getGlobalBBox(box);
  return ZamPoint{box.x, box.y};
}

// Moves the highlight in a fixed order: close the old item's submenu, clear and redraw the old
// item, then run the callbacks, mark, open and redraw the new one. An item that cannot be selected
// just clears the highlight, and the callbacks hear -1 only if something was highlighted before.
void ZamPopupMenu::select(std::int32_t index) {
  std::uint16_t old = getSelectedItemIndex();
  if (index == old) return;
  if (old != kNoItem) {
    if (isMapped() || tornFrom_ != nullptr) dispatch()->closeSubMenu(this, old);
    setSelectedItemIndex(kNoItem);
    reDrawItem(old);
  }
  if (index >= 0 && dispatch()->isSelectable(this, getItem(std::uint16_t(index)))) {
    callHighlightCallbacks(index);
    // Must come before openSubMenu, because attachSubMenu calls select() again when the
    // highlighted index is not the one being opened.
    setSelectedItemIndex(std::uint16_t(index));
    if (isMapped() || tornFrom_ != nullptr) dispatch()->openSubMenu(this, std::uint16_t(index));
    reDrawItem(std::uint16_t(index));
  } else if (old != kNoItem) {
    callHighlightCallbacks(-1);
  }
}

// An item without a submenu leaves the cascade's timers alone. Otherwise an earlier scheduled
// opening is cancelled before the new one is set up, and only a menu without a parent runs the
// base class step.
void ZamPopupMenu::attachSubMenu(std::uint16_t index) {
  ZamMenuItem* item = getItem(index);
  ZamPopupMenu* sub = item ? item->getSubMenu() : nullptr;
  if (sub == nullptr) return;
  ZamMenuCascade& cascade = ZamMenuCascade::get();
  if (cascade.keepMapped(sub)) {
    if (getSelectedItemIndex() != index) select(index);
  } else {
    cascade.flushUnmap();
  }
  cascade.cancelMap();
  if (parentMenu_ == nullptr) ZamAbstractMenu::attachSubMenu(index);
  mapSubMenuLater(index);
}

void ZamPopupMenu::attachSubMenuIfTop(std::uint16_t index) {
  if (parentMenu_ == nullptr) attachSubMenu(index);
}

void ZamPopupMenu::mapSubMenuLater(std::uint16_t index) {
  std::uint32_t delay = cascadeDelay(this);
  if (delay < 1) {
    mapSubMenu(index);
    return;
  }
  ZamMenuItem* item = getItem(index);
  ZamPopupMenu* sub = item ? item->getSubMenu() : nullptr;
  if (sub != nullptr && !sub->isMapped()) ZamMenuCascade::get().scheduleMap(sub, delay);
}

// The pending opening is cancelled even if this item has no submenu. With no delay the submenu
// closes here, and the gadget's menu is reset if it was that submenu.
void ZamPopupMenu::unmapSubMenuLater(std::uint16_t index) {
  ZamMenuCascade& cascade = ZamMenuCascade::get();
  cascade.cancelMap();
  ZamMenuItem* item = getItem(index);
  ZamPopupMenu* sub = item ? item->getSubMenu() : nullptr;
  if (sub == nullptr) return;
  std::uint32_t delay = cascadeDelay(this);
  if (delay < 1) {
    sub->unmap();
    if (ZamGetGadgetMenu(this) == sub) ZamSetGadgetMenu(this, nullptr);
  } else if (sub->isMapped()) {
    cascade.scheduleUnmap(sub, delay);
  }
}

void ZamPopupMenu::activateSelected() {
  if (activatePostedItem()) return;
  std::uint16_t selected = getSelectedItemIndex();
  activateItem(selected == kNoItem ? -1 : selected);
}

void ZamPopupMenu::cascadeDoIt() {
  ZamAbstractMenu* top = getTopMenu();
  if (top == this) {
    ZamWarning("ZamPopupMenu::cascadeDoIt: Cascade menu has no parent");
    return;
  }
  ZamMenuItem* item = getItem(getSelectedItemIndex());
  if (item == nullptr) return;
  bool ownAction =
      item->getKind() == ZamMenuItem::kTearOff || item->getCallback() != nullptr || item->getCallbackName() != nullptr;
  if (!ownAction && getCallbackCount(ZamGraphicSymbols::get().genericCallback) == 0) return;
  ZamSymbol* posted = ZamGetSymbol("_MB_postm", 1);
  // The first post wins. As a choice climbs the cascade, each parent may call this too, and the
  // deepest menu's choice must not be overwritten.
  if (top->hasProperty(posted)) return;
  // The word holds a ZamAbstractMenu pointer, so it must be read back as that type.
  top->setProperty(posted, ZamToWord(static_cast<ZamAbstractMenu*>(this)));
}

// With this view at screen (200, 100) and the target at (150, 80), the point (5, 10) becomes (55,
// 30). The receiver works on a copy; only reserved[0] is carried back, so the caller's coordinates
// stay valid. No member is touched after the call, as the receiver may have deleted this menu.
bool ZamPopupMenu::forwardTo(ZamAbstractMenu* menu, ZamEvent& event) {
  if (menu == nullptr) return false;
  ZamEvent moved = event;
  ZamPoint from = screenOrigin(this), to = screenOrigin(menu);
  moved.x += from.x - to.x;
  moved.y += from.y - to.y;
  bool used = menu->handleEvent(moved);
  event.reserved[0] = moved.reserved[0];
  return used;
}

ZamAbstractMenu* ZamPopupMenu::barAtTop() {
  ZamAbstractMenu* top = getTopMenu();
  return top != this && ZamGadgetContainer::isMenuBar(top) ? top : nullptr;
}
