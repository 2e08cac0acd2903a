// The window layer of popup menus: the borderless window a menu is shown
// in, kept on the screen; closing a menu together with its open cascade;
// and the pointer grab, which passes from a cascade to its parent and back.
#include "zamvistra/menus/ZamPopupMenu.h"

#include "zamvistra/display/ZamDisplay.h"
#include "zamvistra/display/drawing/ZamPoint.h"
#include "zamvistra/display/messages/ZamErrorHandler.h"
#include "zamvistra/display/resources/ZamPalette.h"
#include "zamvistra/graphics/ZamGraphicHolder.h"
#include "zamvistra/menus/internal/ZamMenuCascade.h"
#include "zamvistra/menus/internal/ZamPopupMenuWindow.h"
#include "zamvistra/menus/looks/ZamWindowsMenuItemLFHandler.h"

#include <algorithm>
#include <string>

namespace {

// The popup windows on the screen, which name them.
long& shownWindows() {
  static long count = 0;
  return count;
}

}  // namespace

void ZamPopupMenu::makeWindow(ZamAbstractView* owner) {
  window_ = new ZamPopupMenuWindow(this, owner != nullptr ? owner->getSystemView() : 0);
  // Over a menu the pointer is the plain arrow, whatever the view below shows.
  if (ZamWindowsMenuItemLFHandler* handler = renderer()) handler->setDefaultCursor(window_);
}

// A menu popped up by itself has window_. A torn-off copy has none and is found through its
// holder's container; a menu held by some other container gives null.
ZamContainer* ZamPopupMenu::shownIn() const {
  if (window_ != nullptr) return window_;
  ZamGraphicHolder* holder = tornFrom_ != nullptr ? getHolder() : nullptr;
  return holder ? dynamic_cast<ZamPopupMenuWindow*>(holder->getContainer()) : nullptr;
}

void ZamPopupMenu::setBackground(ZamColor* color) {
  ZamAbstractMenu::setBackground(color);
  if (ZamContainer* window = shownIn()) window->setBackground(getPalette()->background());
}

void ZamPopupMenu::show(const ZamPoint& position, bool grab, ZamAbstractView* owner) {
  if (window_ == nullptr) {
    if (getHolder() != nullptr) {
      ZamError("ZamPopupMenu::show : the menu is in a container or in a manager");
      return;
    }
    makeWindow(owner);
  }
  // The open callbacks run before the items are counted, so a menu that a callback fills on
  // opening still appears. They also run when the menu turns out to be mapped already, or empty.
  callCallbacks(ZamOpenMenuSymbol());
  for (std::uint16_t i = 0; i < getItemsCount(); ++i) ZamAbstractMenu::attachSubMenu(i);
  if (isMapped() || getItemsCount() == 0) return;
  ZamMenuCascade::get().altPressed = false;
  setSelectedItemIndex(kNoItem);
  popupState_ = 1;
  recomputeSize();
  move(0, 0);
  ZamRect box;
  boundingBox(box, nullptr);
  ZamDisplay* display = getDisplay();
  std::int32_t x = std::max(0, position.x), y = std::max(0, position.y);
  // Keeps the whole box on the screen: with a screen 1920 wide and a box of 200, x = 1800 becomes
  // 1720. For a box wider than the screen the inner limit is negative and the outer max brings it
  // back to 0, so the left edge stays visible.
  x = std::max(0, std::min(x, std::int32_t(display->getScreenWidth()) - std::int32_t(box.width)));
  y = std::max(0, std::min(y, std::int32_t(display->getScreenHeight()) - std::int32_t(box.height)));
  window_->moveResize(ZamRect{x, y, box.width, box.height});
  window_->setName(("Popup" + std::to_string(++shownWindows())).c_str());
  window_->show();
  // The parent lets go of the pointer before this menu takes it; unmap hands it back the other
  // way.
  auto* parent = dynamic_cast<ZamPopupMenu*>(parentMenu_);
  if (parent != nullptr && parent->hasGrab()) parent->releaseGrab();
  if (grab) takeGrab();
}

// Closes from the innermost menu outwards. An open submenu goes first, while this menu still
// counts as mapped, and so gives the grab back to this menu; that is why the grab is released only
// near the end, after which it passes on to a mapped parent without one.
void ZamPopupMenu::unmap() {
  ZamMenuCascade& cascade = ZamMenuCascade::get();
  cascade.keepMapped(this);
  // A submenu still waiting to open from this menu would otherwise appear after its parent had
  // gone.
  if (cascade.pendingMap() != nullptr && cascade.pendingMap()->getParentMenu() == this) cascade.cancelMap();
  if (ZamPopupMenu* open = ZamGetGadgetMenu(this))
    if (open->isMapped()) open->unmap();
  ZamSetGadgetMenu(this, nullptr);
  if (isMapped()) {
    // The highlight callbacks hear of the lost selection before popupState_ is cleared, and only
    // if an item was selected.
    if (getSelectedItemIndex() != kNoItem) callHighlightCallbacks(-1);
    popupState_ = 0;
    // Matches the increment in show, so the number in the next window's name is the count of
    // popups then open: a menu and its submenu are Popup1 and Popup2.
    --shownWindows();
    if (window_ != nullptr) {
      window_->setName(ZamPopupMenuWindow::kName);
      window_->hide();
    }
  }
  if (grabbing_) releaseGrab();
  auto* parent = dynamic_cast<ZamPopupMenu*>(parentMenu_);
  if (parent != nullptr && !parent->hasGrab() && parent->isMapped()) parent->takeGrab();
}

void ZamPopupMenu::takeGrab() {
  grabbing_ = true;
  if (window_ != nullptr) window_->grab();
}

void ZamPopupMenu::releaseGrab() {
  grabbing_ = false;
  if (window_ != nullptr) window_->ungrab();
}

void ZamPopupMenu::resizeView(bool show) {
  if (window_ == nullptr) return;
  recomputeSize();
  ZamRect box;
  boundingBox(box, nullptr);
  window_->resize(box.width, box.height);
  if (show) window_->show();
}

void ZamPopupMenu::mapSubMenu(std::uint16_t index) {
  ZamMenuItem* item = getItem(index);
  ZamPopupMenu* sub = item ? item->getSubMenu() : nullptr;
  if (sub == nullptr || sub->isMapped()) return;
  ZamPoint at{0, 0};
  if (ZamWindowsMenuItemLFHandler* handler = renderer()) handler->placeSubMenu(this, index, at);
  sub->show(at, true, window_);
  // Records the open submenu, which is how unmap finds the cascade it has to close. It comes after
  // show, once the submenu has its window.
  ZamSetGadgetMenu(this, sub);
}
