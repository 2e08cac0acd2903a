/*
 * Lets a value carry a list of menu items. Items are deep-copied on the way in, on the way out and
 * when a value is duplicated, so no two holders share an item or its submenu.
 */
#include "zamvistra/menus/internal/ZamMenuItemArrayType.h"

#include "zamvistra/display/values/ZamValue.h"
#include "zamvistra/menus/ZamMenuItem.h"

namespace {

ZamMenuItemArrayType::Items copiesOf(const std::vector<const ZamMenuItem*>& items) {
  ZamMenuItemArrayType::Items made;
  for (const ZamMenuItem* item : items) {
    auto copy = std::make_unique<ZamMenuItem>();
    // A null entry becomes a default item, which is a separator, so the positions in the list are
    // kept.
    if (item != nullptr) copy->copy(*item);
    made.push_back(std::move(copy));
  }
  return made;
}

std::vector<const ZamMenuItem*> borrowedItems(const ZamMenuItemArrayType::Items* items) {
  std::vector<const ZamMenuItem*> view;
  // A missing list gives an empty view. The pointers are only borrowed and must be used while the
  // list lives.
  if (items != nullptr)
    for (const auto& item : *items) view.push_back(item.get());
  return view;
}

}  // namespace

ZamMenuItemArrayType::ZamMenuItemArrayType() : ZamOwnedValueType("MenuItemArray") {}

ZamMenuItemArrayType* ZamMenuItemArrayType::get() {
  static ZamMenuItemArrayType* type = new ZamMenuItemArrayType();
  return type;
}

void ZamMenuItemArrayType::setItems(ZamValue& value, const std::vector<const ZamMenuItem*>& items) {
  get()->adopt(value, new Items(copiesOf(items)));
}

ZamMenuItemArrayType::Items ZamMenuItemArrayType::copyItems(const ZamValue& value) {
  return copiesOf(borrowedItems(get()->payload(value)));
}

ZamMenuItemArrayType::Items* ZamMenuItemArrayType::duplicate(const Items& items) const {
  return new Items(copiesOf(borrowedItems(&items)));
}
