// Tear-off menus: a copy of a menu in a window of its own, which stays on
// the screen, follows every change of the menu it was torn from and runs
// that menu's callbacks.
#include "zamvistra/menus/ZamPopupMenu.h"
#include "zamvistra/menus/internal/ZamMenuItemSuspension.h"

#include "zamvistra/display/ZamDisplay.h"
#include "zamvistra/display/drawing/ZamPoint.h"
#include "zamvistra/menus/internal/ZamPopupMenuWindow.h"

#include <string>
#include <vector>

namespace {

// Copies the item into the copy's item at the same place when the item
// lies in the source menu's tree; false when it does not.
bool syncInto(ZamPopupMenu* source, ZamPopupMenu* copy, ZamPopupMenu* root, const ZamMenuItem* item) {
  for (std::uint16_t i = 0; i < source->getItemsCount(); ++i) {
    if (source->getItem(i) != item) continue;
    ZamMenuItem* target = copy->getItem(i);
    if (target == nullptr) return true;
    if (target->getKind() == ZamMenuItem::kTearOff && item->getKind() != ZamMenuItem::kTearOff) {
      // The menus no longer match.
      if (ZamPopupMenu* torn = root->getTornFrom()) torn->removeTearOff();
      return true;
    }
    {
      ZamMenuItemSuspension suspended;
      target->copy(*item);
      if (target->getKind() == ZamMenuItem::kTearOff) target->setSensitive(false);
    }
    root->fitTearOffWindow();
    return true;
  }
  for (std::uint16_t i = 0; i < source->getItemsCount() && i < copy->getItemsCount(); ++i) {
    ZamPopupMenu* from = source->getItem(i)->getSubMenu();
    ZamPopupMenu* to = copy->getItem(i)->getSubMenu();
    if (from != nullptr && to != nullptr && syncInto(from, to, root, item)) return true;
  }
  return false;
}

}  // namespace

void ZamPopupMenu::fitTearOffWindow() {
  recomputeSize();
  ZamContainer* window = tornFrom_ != nullptr ? shownIn() : nullptr;
  if (window == nullptr) return;
  ZamRect box;
  boundingBox(box, nullptr);
  window->resize(box.width, box.height);
}

void ZamPopupMenu::lookChanged() {
  ZamAbstractMenu::lookChanged();
  if (tornFrom_ != nullptr) fitTearOffWindow();
}

ZamAbstractMenu* ZamPopupMenu::getTearOffMenu() const {
  auto* window = dynamic_cast<ZamPopupMenuWindow*>(tearOffWindow_);
  return window ? window->getMenu() : nullptr;
}

void ZamPopupMenu::tearOff(const ZamPoint& position, const char* title) {
  if (tearOffWindow_ == nullptr) {
    auto* copy = new ZamPopupMenu(*this);
    copy->tornFrom_ = this;
    if (ZamMenuItem* first = copy->getItem(0)) {
      ZamMenuItemSuspension suspended;
      first->setSensitive(false);
    }
    copy->recomputeSize();
    tearOffWindow_ = new ZamPopupMenuWindow(copy, title != nullptr && *title ? title : "Tear-Off");
  }
  tearOffWindow_->move(position.x, position.y);
  tearOffWindow_->show();
}

void ZamPopupMenu::tearOff() {
  if (tornFrom_ != nullptr) return;
  std::string title;
  ZamMenuItem* holding = parentMenu_ ? parentMenu_->getItem(parentIndex_) : nullptr;
  if (holding != nullptr) title = holding->getDisplayedLabel(getDisplay()) + " Tear-Off";
  int x = 0, y = 0;
  std::uint16_t modifiers = 0;
  getDisplay()->queryPointer(&x, &y, &modifiers);
  tearOff(ZamPoint{x, y}, title.empty() ? nullptr : title.c_str());
}

void ZamPopupMenu::removeTearOff() {
  if (ZamContainer* window = tearOffWindow_) {
    tearOffWindow_ = nullptr;
    ZamPopupMenuWindow::dispose(window);
  }
  for (std::uint16_t i = 0; i < getItemsCount(); ++i)
    if (ZamPopupMenu* sub = getItem(i)->getSubMenu()) sub->removeTearOff();
}

void ZamPopupMenu::syncTearOffMenus(ZamMenuItem* item) {
  if (item == nullptr || ZamMenuItem::notificationSuspended()) return;
  // A copy may go away while another is brought in step.
  std::vector<ZamPopupMenu*> copies = ZamPopupMenuWindow::tornOffCopies();
  for (ZamPopupMenu* copy : copies)
    if (copy->tornFrom_ != nullptr && syncInto(copy->tornFrom_, copy, copy, item)) return;
}

void ZamPopupMenu::itemsChanged() {
  auto* window = dynamic_cast<ZamPopupMenuWindow*>(tearOffWindow_);
  if (window == nullptr) return;
  ZamMenuItem* first = getItem(0);
  if (first == nullptr || first->getKind() != ZamMenuItem::kTearOff) {
    removeTearOff();
    return;
  }
  // The copy takes the menu's items again, its tear-off line out of use.
  ZamPopupMenu* copy = window->getMenu();
  std::vector<const ZamMenuItem*> items;
  for (std::uint16_t i = 0; i < getItemsCount(); ++i) items.push_back(getItem(i));
  copy->setItems(items.data(), std::uint16_t(items.size()));
  ZamMenuItemSuspension suspended;
  copy->getItem(0)->setSensitive(false);
  copy->fitTearOffWindow();
}

ZamAbstractMenu* ZamPopupMenu::getSourceMenu() {
  ZamPopupMenu* menu = this;
  while (menu->tornFrom_ != nullptr) menu = menu->tornFrom_;
  auto* top = dynamic_cast<ZamPopupMenu*>(menu->getTopMenu());
  if (top == nullptr || top == menu || top->tornFrom_ == nullptr) return menu;
  // A submenu of a torn-off copy stands for the submenu at the same place
  // in the menu the copy was torn from.
  std::vector<std::uint16_t> path;
  for (ZamPopupMenu* m = menu; m != top; m = dynamic_cast<ZamPopupMenu*>(m->getParentMenu())) {
    if (m == nullptr) return menu;
    path.push_back(m->getParentIndex());
  }
  ZamPopupMenu* source = top;
  while (source->tornFrom_ != nullptr) source = source->tornFrom_;
  for (auto index = path.rbegin(); index != path.rend(); ++index) {
    ZamMenuItem* item = source->getItem(*index);
    ZamPopupMenu* sub = item ? item->getSubMenu() : nullptr;
    if (sub == nullptr) return menu;
    source->ZamAbstractMenu::attachSubMenu(*index);
    source = sub;
  }
  return source;
}
