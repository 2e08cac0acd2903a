// The value interface of menus and the passing of palettes and thickness
// down to the submenus.
#include "zamvistra/menus/ZamAbstractMenu.h"

#include "zamvistra/display/ZamDisplay.h"
#include "zamvistra/display/values/ZamPropertyTable.h"
#include "zamvistra/display/values/ZamSymbol.h"
#include "zamvistra/display/values/ZamValue.h"
#include "zamvistra/graphics/ZamGraphicClassInfo.h"
#include "zamvistra/menus/ZamPopupMenu.h"
#include "zamvistra/menus/internal/ZamMenuItemArrayType.h"

#include <algorithm>
#include "zamvistra/menus/looks/ZamWindowsMenuLFHandler.h"

namespace {

// The items travel as one value of copies; a value of another type
// carries none and empties the menu.
void setItemsFrom(ZamAbstractMenu& menu, ZamValue& value) {
  // The copies live only until this function returns. The view borrows them as raw pointers, and
  // setItems copies each one again into the menu, so nothing in the menu points back here.
  ZamMenuItemArrayType::Items copies = ZamMenuItemArrayType::copyItems(value);
  std::vector<const ZamMenuItem*> view;
  for (const auto& item : copies) view.push_back(item.get());
  // The count is cut to kNoItem - 1 before it is narrowed to 16 bits. An overlong list is
  // therefore shortened instead of wrapping round to a small count, and no item gets the index
  // kNoItem, which stands for no selection.
  menu.setItems(view.data(), std::uint16_t(std::min<std::size_t>(view.size(), ZamAbstractMenu::kNoItem - 1)));
}

}  // namespace

ZamClassInfo* ZamAbstractMenu::classInfo() {
  // Built on the first call and kept for the rest of the run. The record of ZamGadget is fetched
  // as an argument, so the parent's record exists before this one.
  static ZamGraphicClassInfo* record =
      new ZamGraphicClassInfo("ZamAbstractMenu", ZamGadget::classInfo(), addOwnAccessors, nullptr);
  return record;
}

ZamClassInfo* ZamAbstractMenu::getClassInfo() { return classInfo(); }

const ZamPropertyTable<ZamAbstractMenu>& ZamAbstractMenu::propertyTable() {
  using M = ZamAbstractMenu;
  using V = ZamValue;
  // A row gives a property's name, type, reader and writer; a null writer makes it read only. The
  // method table follows the rows, so a name is served either as a property or as a method.
  static const ZamPropertyTable<ZamAbstractMenu> table{
      {
          // Read only; -1 when no item is selected.
          {"selectedItemIndex", ZamTypeOf<ZamTypeCode::Int>,
           [](M& m, V& v) { v = m.selectedIndex_ == kNoItem ? std::int32_t(-1) : std::int32_t(m.selectedIndex_); },
           nullptr},
          {"itemsCount", ZamTypeOf<ZamTypeCode::UInt>, [](M& m, V& v) { v = std::uint32_t(m.items_.size()); }, nullptr},
          {"items", []() -> ZamValueTypeClass* { return ZamMenuItemArrayType::get(); },
           [](M& m, V& v) {
             // The view only borrows the menu's items, in menu order, so an item's place in the
             // value is its index in the menu.
             std::vector<const ZamMenuItem*> view;
             for (const auto& item : m.items_) view.push_back(item.get());
             ZamMenuItemArrayType::setItems(v, view);
           },
           setItemsFrom},
      },
      methodTable()};
  return table;
}

void ZamAbstractMenu::addOwnAccessors(ZamAccessorList& accessors) { propertyTable().addAccessors(accessors); }

ZAM_PROPERTY_TABLE_FIRST(ZamAbstractMenu, ZamGadget)

void ZamAbstractMenu::apply(ZamObjectFunction function, void* argument) {
  // An item's graphic is visited before its submenu, and only direct submenus are passed on, so
  // the function has to go deeper itself. It must not insert or remove items of this menu, since
  // that would upset the running loop.
  for (const auto& item : items_) {
    if (ZamGraphic* graphic = item->getGraphic()) function(graphic, argument);
    if (ZamPopupMenu* sub = item->getSubMenu()) function(sub, argument);
  }
}

// Visits direct submenus only. Deeper levels are reached because the setter called on each submenu
// passes the value on in its turn.
template <typename Function>
void ZamAbstractMenu::forEachSubMenu(Function function) const {
  for (const auto& item : items_)
    if (ZamPopupMenu* sub = item->getSubMenu()) function(sub);
}

void ZamAbstractMenu::setBackground(ZamColor* color) {
  ZamGadget::setBackground(color);
  forEachSubMenu([color](ZamPopupMenu* sub) { sub->setBackground(color); });
}

void ZamAbstractMenu::setForeground(ZamColor* color) {
  ZamGadget::setForeground(color);
  forEachSubMenu([color](ZamPopupMenu* sub) { sub->setForeground(color); });
}

void ZamAbstractMenu::setFont(ZamFont* font) {
  ZamGadget::setFont(font);
  forEachSubMenu([font](ZamPopupMenu* sub) { sub->setFont(font); });
  // Comes last, as in setPalette, once the menu and its submenus have the new font.
  takeSelectionPalette(nullptr);
}

void ZamAbstractMenu::setPalette(ZamPalette* palette) {
  ZamGadget::setPalette(palette);
  forEachSubMenu([palette](ZamPopupMenu* sub) { sub->setPalette(palette); });
  takeSelectionPalette(nullptr);
}

void ZamAbstractMenu::setThickness(std::uint16_t thickness) {
  ZamGadget::setThickness(thickness);
  forEachSubMenu([thickness](ZamPopupMenu* sub) { sub->setThickness(thickness); });
  // The torn-off copy on the screen shows it at once.
  if (ZamAbstractMenu* copy = getTearOffMenu()) {
    // The torn-off copy is a menu of its own with its own submenus, so it takes the thickness by
    // the same setter before it is redrawn.
    copy->setThickness(thickness);
    copy->reDraw();
  }
}

// Graphics and submenus take the mode before the menu itself does, and the look-and-feel handler
// is told last, when the whole tree already has it.
void ZamAbstractMenu::setMode(std::int32_t mode) {
  for (const auto& item : items_) {
    if (ZamGraphic* graphic = item->getGraphic()) graphic->setMode(mode);
    if (ZamPopupMenu* sub = item->getSubMenu()) sub->setMode(mode);
  }
  ZamGadget::setMode(mode);
  // The cast gives null for any handler that is not the Windows one, so only that look is told the
  // mode. The menu must have a display by this point.
  auto* handler = dynamic_cast<ZamWindowsMenuLFHandler*>(getDisplay()->getLookFeelHandler(classInfo()));
  if (handler != nullptr) handler->setMode(this, mode);
}

// Takes the same path as setMode: item graphics and submenus, then the menu, then the Windows
// handler if that look is in use.
void ZamAbstractMenu::setAttribute(std::int32_t word) {
  for (const auto& item : items_) {
    if (ZamGraphic* graphic = item->getGraphic()) graphic->setAttribute(word);
    if (ZamPopupMenu* sub = item->getSubMenu()) sub->setAttribute(word);
  }
  ZamGadget::setAttribute(word);
  auto* handler = dynamic_cast<ZamWindowsMenuLFHandler*>(getDisplay()->getLookFeelHandler(classInfo()));
  if (handler != nullptr) handler->setAttribute(this, word);
}
