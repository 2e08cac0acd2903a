#include "zamvistra/menus/ZamMenuItemArrayType.h"

#include "zamvistra/display/ZamValue.h"
#include "zamvistra/menus/ZamMenuItem.h"

namespace {

ZamMenuItemArrayType::Items copiesOf(const std::vector<const ZamMenuItem*>& items) {
  ZamMenuItemArrayType::Items made;
  for (const ZamMenuItem* item : items) {
    auto copy = std::make_unique<ZamMenuItem>();
    if (item != nullptr) copy->copy(*item);
    made.push_back(std::move(copy));
  }
  return made;
}

std::vector<const ZamMenuItem*> viewOf(const ZamMenuItemArrayType::Items* items) {
  std::vector<const ZamMenuItem*> view;
  if (items != nullptr)
    for (const auto& item : *items) view.push_back(item.get());
  return view;
}

}  // namespace

// The type is told by its object; its code stands for any value, so that a
// value of another type given for a menu's items passes the check (and
// empties the menu).
ZamMenuItemArrayType::ZamMenuItemArrayType() : ZamValueTypeClass("MenuItemArray", ZamTypeCode::Any) {}

ZamMenuItemArrayType* ZamMenuItemArrayType::get() {
  static ZamMenuItemArrayType* type = new ZamMenuItemArrayType();
  return type;
}

ZamMenuItemArrayType::Items* ZamMenuItemArrayType::payload(const ZamValue& value) {
  if (value.getType() != get()) return nullptr;
  return reinterpret_cast<Items*>(datum(value).raw);
}

void ZamMenuItemArrayType::setItems(ZamValue& value, const std::vector<const ZamMenuItem*>& items) {
  value.resetType(get());
  datum(value).raw = reinterpret_cast<std::uintptr_t>(new Items(copiesOf(items)));
}

ZamMenuItemArrayType::Items ZamMenuItemArrayType::copyItems(const ZamValue& value) {
  return copiesOf(viewOf(payload(value)));
}

void ZamMenuItemArrayType::copy(ZamValue& to, const ZamValue& from) {
  Items* items = payload(from);
  datum(to).raw = items ? reinterpret_cast<std::uintptr_t>(new Items(copiesOf(viewOf(items)))) : 0;
}

void ZamMenuItemArrayType::release(ZamValue& value) {
  delete payload(value);
  datum(value).raw = 0;
}

const char* ZamMenuItemArrayType::toString(const ZamValue& value) {
  return value.getType() == this ? "MenuItemArray" : nullptr;
}
