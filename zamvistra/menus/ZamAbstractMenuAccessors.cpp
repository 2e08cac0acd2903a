// The value interface of menus and the passing of palettes and thickness
// down to the submenus.
#include "zamvistra/menus/ZamAbstractMenu.h"

#include "zamvistra/display/ZamDisplay.h"
#include "zamvistra/display/values/ZamSymbol.h"
#include "zamvistra/display/values/ZamValue.h"
#include "zamvistra/graphics/ZamGraphicClassInfo.h"
#include "zamvistra/menus/ZamPopupMenu.h"
#include "zamvistra/menus/internal/ZamMenuItemArrayType.h"

#include <algorithm>
#include "zamvistra/menus/looks/ZamWindowsMenuLFHandler.h"

namespace {

struct MenuSymbols {
  ZamSymbol* selectedItemIndex = ZamGetSymbol("selectedItemIndex", 1);
  ZamSymbol* itemsCount = ZamGetSymbol("itemsCount", 1);
  ZamSymbol* items = ZamGetSymbol("items", 1);
};

const MenuSymbols& symbols() {
  static const MenuSymbols s;
  return s;
}

void addAccessors(ZamAccessorList& accessors) {
  accessors.add("selectedItemIndex", ZamTypeCode::Int);
  accessors.add("itemsCount", ZamTypeCode::UInt);
  accessors.add(ZamGetSymbol("items", 1), ZamMenuItemArrayType::get());
  ZamAbstractMenu::addMethodAccessors(accessors);
}

}  // namespace

ZamClassInfo* ZamAbstractMenu::classInfo() {
  static ZamGraphicClassInfo* record =
      new ZamGraphicClassInfo("ZamAbstractMenu", ZamGadget::classInfo(), addAccessors, nullptr);
  return record;
}

ZamClassInfo* ZamAbstractMenu::getClassInfo() { return classInfo(); }

void ZamAbstractMenu::queryValue(ZamValue& value) {
  const MenuSymbols& s = symbols();
  if (value.getName() == s.selectedItemIndex)
    value = selectedIndex_ == kNoItem ? std::int32_t(-1) : std::int32_t(selectedIndex_);
  else if (value.getName() == s.itemsCount)
    value = std::uint32_t(items_.size());
  else if (value.getName() == s.items) {
    std::vector<const ZamMenuItem*> view;
    for (const auto& item : items_) view.push_back(item.get());
    ZamMenuItemArrayType::setItems(value, view);
  } else
    ZamGadget::queryValue(value);
}

bool ZamAbstractMenu::applyValue(ZamValue& value) {
  if (value.getName() == symbols().items) {
    ZamMenuItemArrayType::Items copies = ZamMenuItemArrayType::copyItems(value);
    std::vector<const ZamMenuItem*> view;
    for (const auto& item : copies) view.push_back(item.get());
    setItems(view.data(), std::uint16_t(std::min<std::size_t>(view.size(), kNoItem - 1)));
    return true;
  }
  bool handled = false;
  bool applied = applyMethod(value, handled);
  return handled ? applied : ZamGadget::applyValue(value);
}

bool ZamAbstractMenu::getValueDescriptor(ZamValue& value) {
  return describeMethod(value) || ZamGadget::getValueDescriptor(value);
}

void ZamAbstractMenu::apply(ZamObjectFunction function, void* argument) {
  for (const auto& item : items_) {
    if (ZamGraphic* graphic = item->getGraphic()) function(graphic, argument);
    if (ZamPopupMenu* sub = item->getSubMenu()) function(sub, argument);
  }
}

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
}

void ZamAbstractMenu::setMode(std::int32_t mode) {
  for (const auto& item : items_) {
    if (ZamGraphic* graphic = item->getGraphic()) graphic->setMode(mode);
    if (ZamPopupMenu* sub = item->getSubMenu()) sub->setMode(mode);
  }
  ZamGadget::setMode(mode);
  auto* handler = dynamic_cast<ZamWindowsMenuLFHandler*>(getDisplay()->getLookFeelHandler(classInfo()));
  if (handler != nullptr) handler->setMode(this, mode);
}

void ZamAbstractMenu::setAttribute(std::int32_t word) {
  for (const auto& item : items_) {
    if (ZamGraphic* graphic = item->getGraphic()) graphic->setAttribute(word);
    if (ZamPopupMenu* sub = item->getSubMenu()) sub->setAttribute(word);
  }
  ZamGadget::setAttribute(word);
  auto* handler = dynamic_cast<ZamWindowsMenuLFHandler*>(getDisplay()->getLookFeelHandler(classInfo()));
  if (handler != nullptr) handler->setAttribute(this, word);
}
