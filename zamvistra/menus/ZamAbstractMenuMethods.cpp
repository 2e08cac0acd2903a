// The script methods of menus: items, submenus and labels by index.
#include "zamvistra/menus/ZamAbstractMenu.h"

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
  ZamSymbol* returned = ZamGetSymbol("return", 1);
  ZamSymbol* index = ZamGetSymbol("index", 1);
  ZamSymbol* menu = ZamGetSymbol("menu", 1);
  ZamSymbol* item = ZamGetSymbol("item", 1);
  ZamSymbol* label = ZamGetSymbol("label", 1);
};

const MethodSymbols& methods() {
  static const MethodSymbols symbols;
  return symbols;
}

bool isMethod(const MethodSymbols& m, ZamSymbol* name) {
  return name == m.getItem || name == m.getSubMenu || name == m.setSubMenu || name == m.addItem ||
         name == m.removeItem || name == m.getLabel || name == m.setLabel;
}

}  // namespace

void ZamAbstractMenu::addMethodAccessors(ZamAccessorList& accessors) {
  const MethodSymbols& m = methods();
  for (ZamSymbol* name : {m.getItem, m.getSubMenu, m.setSubMenu, m.addItem, m.removeItem, m.getLabel, m.setLabel})
    accessors.add(name, ZamValueType(ZamTypeCode::Method));
}

bool ZamAbstractMenu::describeMethod(ZamValue& value) {
  const MethodSymbols& m = methods();
  ZamSymbol* name = value.getName();
  if (!isMethod(m, name)) return false;
  bool second = name == m.setSubMenu || name == m.addItem || name == m.setLabel;
  value.setMethod(second ? 3 : 2);
  ZamValue* arguments = value.getArguments();
  arguments[0].setName(m.returned);
  if (name == m.addItem) {
    arguments[1].setName(m.item);
    arguments[1].setObject(nullptr, ZamMenuItem::classInfo());
    arguments[2].setName(m.index);
    arguments[2] = std::int32_t(-1);
    return true;
  }
  arguments[1].setName(m.index);
  arguments[1] = std::uint32_t(0);
  if (name == m.setSubMenu) {
    arguments[2].setName(m.menu);
    arguments[2].setObject(nullptr, ZamPopupMenu::classInfo());
  } else if (name == m.setLabel) {
    arguments[2].setName(m.label);
    arguments[2] = "";
  }
  return true;
}

bool ZamAbstractMenu::applyMethod(ZamValue& value, bool& handled) {
  const MethodSymbols& m = methods();
  ZamSymbol* name = value.getName();
  handled = isMethod(m, name) && value.getTypeCode() == ZamTypeCode::Method;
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
