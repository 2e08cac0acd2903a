// The script methods of menus: items, submenus and labels by index.
#include "zamvistra/menus/ZamAbstractMenu.h"

#include "zamvistra/display/values/ZamMethodTable.h"
#include "zamvistra/display/values/ZamSymbol.h"
#include "zamvistra/display/values/ZamValue.h"
#include "zamvistra/menus/ZamPopupMenu.h"

namespace {

struct MethodSymbols {
  ZamSymbol* getItem = ZamGetSymbol("getItem", 1);
  ZamSymbol* getSubMenu = ZamGetSymbol("getSubMenu", 1);
  ZamSymbol* setSubMenu = ZamGetSymbol("setSubMenu", 1);
  ZamSymbol* addItem = ZamGetSymbol("addItem", 1);
  ZamSymbol* removeItem = ZamGetSymbol("removeItem", 1);
  ZamSymbol* getLabel = ZamGetSymbol("getLabel", 1);
  ZamSymbol* setLabel = ZamGetSymbol("setLabel", 1);
};

const MethodSymbols& methods() {
  static const MethodSymbols symbols;
  return symbols;
}

// Every method but addItem takes the item's index first.
const ZamMethodTable<ZamAbstractMenu>& menuMethods() {
  constexpr auto index = ZamInitially<std::uint32_t(0)>;
  static const ZamMethodTable<ZamAbstractMenu> table{
      {"getItem", nullptr, {{"index", index}}},
      {"getSubMenu", nullptr, {{"index", index}}},
      {"setSubMenu", nullptr, {{"index", index}, {"menu", ZamInitiallyObject<ZamPopupMenu::classInfo>}}},
      {"addItem",
       nullptr,
       {{"item", ZamInitiallyObject<ZamMenuItem::classInfo>}, {"index", ZamInitially<std::int32_t(-1)>}}},
      {"removeItem", nullptr, {{"index", index}}},
      {"getLabel", nullptr, {{"index", index}}},
      {"setLabel", nullptr, {{"index", index}, {"label", ZamInitiallyText}}},
  };
  return table;
}

}  // namespace

void ZamAbstractMenu::addMethodAccessors(ZamAccessorList& accessors) { menuMethods().addAccessors(accessors); }

bool ZamAbstractMenu::describeMethod(ZamValue& value) { return menuMethods().describe(value); }

bool ZamAbstractMenu::applyMethod(ZamValue& value, bool& handled) {
  const MethodSymbols& m = methods();
  ZamSymbol* name = value.getName();
  handled = menuMethods().calls(value);
  if (!handled || !checkValue(value)) return false;
  ZamValue* arguments = value.getArguments();
  if (name == m.addItem) {
    auto* item = dynamic_cast<ZamMenuItem*>(arguments[1].getObject());
    if (item == nullptr) {
      ZamSetValueError(kZamValueNull, 1);
      return false;
    }
    insertItem(*item, arguments[2].toInt());
    return true;
  }
  std::uint32_t index = arguments[1].toUInt();
  ZamMenuItem* item = index < items_.size() ? getItem(std::uint16_t(index)) : nullptr;
  if (item == nullptr) {
    ZamSetValueError(kZamValueNull, 1);
    return false;
  }
  if (name == m.getItem) {
    arguments[0].setObject(item, ZamMenuItem::classInfo());
  } else if (name == m.getSubMenu) {
    if (ZamPopupMenu* sub = item->getSubMenu()) arguments[0].setObject(sub, sub->getClassInfo());
  } else if (name == m.setSubMenu) {
    auto* sub = dynamic_cast<ZamPopupMenu*>(arguments[2].getObject());
    // A free menu is taken over; one that something else holds (a panel,
    // another menu) or this menu itself is copied, so that no menu has two
    // owners.
    bool free = sub == nullptr || (sub != this && sub->getHolder() == nullptr && sub->getParentMenu() == nullptr);
    item->setSubMenu(sub, !free);
  } else if (name == m.removeItem) {
    removeItem(std::int32_t(index));
  } else if (name == m.getLabel) {
    if (const char* label = item->getLabel()) arguments[0] = label;
  } else {
    setItemLabel(std::uint16_t(index), arguments[2].toString(), true);
  }
  return true;
}
