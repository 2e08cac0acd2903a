// Rebuilding a menu's item array: inserting, removing, replacing. Items
// that move keep their submenus; new ones are copies.
#include "zamvistra/menus/ZamAbstractMenu.h"

#include "zamvistra/menus/ZamPopupMenu.h"
#include "zamvistra/menus/internal/ZamMenuItemSuspension.h"

namespace {

// The menu owns its items through unique_ptr, so it takes a heap copy and the caller's item stays
// the caller's.
std::unique_ptr<ZamMenuItem> copiedItem(const ZamMenuItem& item) {
  auto made = std::make_unique<ZamMenuItem>();
  made->copy(item);
  return made;
}

}  // namespace

// The swap puts the new items in place first, so the old ones are destroyed when the menu no
// longer refers to them. The size is then computed from the new items alone.
void ZamAbstractMenu::replaceItems(std::vector<std::unique_ptr<ZamMenuItem>> items) {
  items_.swap(items);
  items.clear();
  recomputeSize();
}

// The array keeps its length and order, so the size is recomputed but itemsChanged is not called.
void ZamAbstractMenu::setItemLabel(std::uint16_t index, const char* label, bool copy) {
  ZamMenuItem* item = getItem(index);
  if (item == nullptr) return;
  item->setLabel(label, copy);
  recomputeSize();
}

void ZamAbstractMenu::insertItem(const ZamMenuItem& item, std::int32_t index) {
  {
    // The suspension ends with this block, so itemsChanged runs after it is lifted. The other
    // functions that rebuild the array keep the same order.
    ZamMenuItemSuspension suspended;
    // A negative index or one past the end appends: with 3 items, -1 and 7 both give 3, while 1
    // puts the new item before the second.
    std::size_t at = index < 0 || std::size_t(index) > items_.size() ? items_.size() : std::size_t(index);
    if (items_.size() >= kNoItem) return;
    items_.insert(items_.begin() + std::ptrdiff_t(at), copiedItem(item));
    recomputeSize();
  }
  itemsChanged();
}

// The submenu is copied, so the caller keeps its own. A full menu takes no item, which shows here
// as an unchanged count and is answered with kNoItem.
std::uint16_t ZamAbstractMenu::insertItem(const char* label, std::int32_t index, ZamPopupMenu* subMenu) {
  ZamMenuItem item;
  item.setLabel(label, true);
  if (subMenu != nullptr) item.setSubMenu(subMenu, true);
  std::size_t before = items_.size();
  std::size_t at = index < 0 || std::size_t(index) > before ? before : std::size_t(index);
  insertItem(item, std::int32_t(at));
  return items_.size() > before ? std::uint16_t(at) : kNoItem;
}

void ZamAbstractMenu::removeItem(std::int32_t index) {
  if (index < 0 || std::size_t(index) >= items_.size()) return;
  {
    ZamMenuItemSuspension suspended;
    // With 3 selected, removing item 1 or item 3 gives 2. With 0 selected, removing item 0 keeps
    // 0, which then names the item that followed.
    if (items_.size() == 1) {
      selectedIndex_ = kNoItem;
    } else if (selectedIndex_ != kNoItem && (index < selectedIndex_ || (index == selectedIndex_ && index != 0))) {
      // The highlight stays on the item it named; a removed highlighted
      // item passes it to the one before.
      --selectedIndex_;
    }
    // The item is taken out of the array first and destroyed only after the gap is closed, so its
    // destructor never runs while items_ still holds its slot.
    std::unique_ptr<ZamMenuItem> removed = std::move(items_[std::size_t(index)]);
    items_.erase(items_.begin() + index);
    removed.reset();
    recomputeSize();
  }
  itemsChanged();
}

void ZamAbstractMenu::setItems(const ZamMenuItem* const* items, std::uint16_t count) {
  {
    ZamMenuItemSuspension suspended;
    std::vector<std::unique_ptr<ZamMenuItem>> made;
    // A null entry becomes an empty item, so later items keep their index; a null array empties
    // the menu. All copies are made before the old items go, so the entries may point to this
    // menu's own items.
    for (std::uint16_t i = 0; items != nullptr && i < count; ++i)
      made.push_back(items[i] ? copiedItem(*items[i]) : std::make_unique<ZamMenuItem>());
    selectedIndex_ = kNoItem;
    replaceItems(std::move(made));
  }
  itemsChanged();
}

void ZamAbstractMenu::setLabels(const char* const* labels, std::uint16_t count, bool copy) {
  {
    ZamMenuItemSuspension suspended;
    std::vector<std::unique_ptr<ZamMenuItem>> made;
    for (std::uint16_t i = 0; labels != nullptr && i < count; ++i) {
      auto item = std::make_unique<ZamMenuItem>();
      if (labels[i] != nullptr) item->setLabel(labels[i], copy);
      made.push_back(std::move(item));
    }
    // The index belonged to the old array and is dropped before that array is replaced.
    selectedIndex_ = kNoItem;
    replaceItems(std::move(made));
  }
  itemsChanged();
}

// Gives the submenu its parent and item index, then does the same down the tree. The qualified
// call runs this version even where the submenu's class overrides it.
void ZamAbstractMenu::attachSubMenu(std::uint16_t index) {
  ZamMenuItem* item = getItem(index);
  ZamPopupMenu* sub = item ? item->getSubMenu() : nullptr;
  if (sub == nullptr) return;
  sub->setParent(this, index);
  for (std::uint16_t i = 0; i < sub->getItemsCount(); ++i) sub->ZamAbstractMenu::attachSubMenu(i);
}

// Only the link to this menu is cut. The submenu's own submenus are attached to it again, as they
// remain its children.
void ZamAbstractMenu::detachSubMenu(std::uint16_t index) {
  ZamMenuItem* item = getItem(index);
  ZamPopupMenu* sub = item ? item->getSubMenu() : nullptr;
  if (sub == nullptr) return;
  sub->setParent(nullptr, 0);
  for (std::uint16_t i = 0; i < sub->getItemsCount(); ++i) sub->ZamAbstractMenu::attachSubMenu(i);
}

// Wraps at both ends: with 4 items, forward from 3 gives 0, and backward from no selection gives
// 3. Each item is tried at most once, the present one last, so a menu without selectable items
// ends with kNoItem.
std::uint16_t ZamAbstractMenu::stepSelection(bool forward) {
  std::uint16_t count = getItemsCount();
  std::uint16_t at = selectedIndex_;
  for (std::uint16_t tried = 0; tried < count; ++tried) {
    if (forward)
      at = at == kNoItem || at + 1 >= count ? 0 : std::uint16_t(at + 1);
    else
      at = at == kNoItem || at == 0 || at >= count ? std::uint16_t(count - 1) : std::uint16_t(at - 1);
    const ZamMenuItem* item = getItem(at);
    if (item != nullptr && item->isSelectable()) {
      selectedIndex_ = at;
      return at;
    }
  }
  selectedIndex_ = kNoItem;
  return kNoItem;
}
