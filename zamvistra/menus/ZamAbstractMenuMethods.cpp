// The script methods of menus: items, submenus and labels by index.
#include "zamvistra/menus/ZamAbstractMenu.h"

#include "zamvistra/display/values/ZamMethodTable.h"
#include "zamvistra/display/values/ZamValue.h"
#include "zamvistra/menus/ZamPopupMenu.h"

namespace {

// The item a menu's method is given, by its index; none past the last.
ZamMenuItem* indexedItem(ZamAbstractMenu& menu, const ZamValue* slots) {
  std::uint32_t index = slots[1].toUInt();
  return index < menu.getItemsCount() ? menu.getItem(std::uint16_t(index)) : nullptr;
}

// A call whose first argument is an item's index: one that names no item is
// refused as none.
bool itemIndexFits(ZamAbstractMenu& menu, ZamValue& call) {
  if (!menu.checkValue(call)) return false;
  if (indexedItem(menu, call.getArguments()) != nullptr) return true;
  ZamSetValueError(kZamValueNull, 1);
  return false;
}

}  // namespace

// Every method but addItem takes the item's index first.
const ZamMethodTable<ZamAbstractMenu>& ZamAbstractMenu::methodTable() {
  using M = ZamAbstractMenu;
  using V = ZamValue;
  constexpr auto index = ZamInitially<std::uint32_t(0)>;
  static const ZamMethodTable<ZamAbstractMenu> table{
      {"getItem",
       nullptr,
       {{"index", index}},
       [](M& m, V* a) { a[0].setObject(indexedItem(m, a), ZamMenuItem::classInfo()); },
       nullptr,
       itemIndexFits},
      {"getSubMenu",
       nullptr,
       {{"index", index}},
       [](M& m, V* a) {
         if (ZamPopupMenu* sub = indexedItem(m, a)->getSubMenu()) a[0].setObject(sub, sub->getClassInfo());
       },
       nullptr,
       itemIndexFits},
      {"setSubMenu",
       nullptr,
       {{"index", index}, {"menu", ZamInitiallyObject<ZamPopupMenu::classInfo>}},
       [](M& m, V* a) {
         auto* sub = dynamic_cast<ZamPopupMenu*>(a[2].getObject());
         // A free menu is taken over; one that something else holds (a panel,
         // another menu) or this menu itself is copied, so that no menu has two
         // owners.
         bool free = sub == nullptr || (sub != &m && sub->getHolder() == nullptr && sub->getParentMenu() == nullptr);
         indexedItem(m, a)->setSubMenu(sub, !free);
       },
       nullptr,
       itemIndexFits},
      // A call without an item is refused as none.
      {"addItem",
       nullptr,
       {{"item", ZamInitiallyObject<ZamMenuItem::classInfo>}, {"index", ZamInitially<std::int32_t(-1)>}},
       nullptr,
       [](M& m, V* a) {
         auto* item = dynamic_cast<ZamMenuItem*>(a[1].getObject());
         if (item == nullptr) {
           ZamSetValueError(kZamValueNull, 1);
           return false;
         }
         m.insertItem(*item, a[2].toInt());
         return true;
       }},
      {"removeItem",
       nullptr,
       {{"index", index}},
       [](M& m, V* a) { m.removeItem(std::int32_t(a[1].toUInt())); },
       nullptr,
       itemIndexFits},
      {"getLabel",
       nullptr,
       {{"index", index}},
       [](M& m, V* a) {
         if (const char* label = indexedItem(m, a)->getLabel()) a[0] = label;
       },
       nullptr,
       itemIndexFits},
      {"setLabel",
       nullptr,
       {{"index", index}, {"label", ZamInitiallyText}},
       [](M& m, V* a) { m.setItemLabel(std::uint16_t(a[1].toUInt()), a[2].toString(), true); },
       nullptr,
       itemIndexFits},
  };
  return table;
}
