/*
 * Connects popup menus with the interactor that drives them. Events go to the menu's own
 * handleEvent, while the submenu, highlight and activation steps come back from the menu through
 * of() and are passed to its methods. An interactor set on the menu's holder can therefore replace
 * single steps.
 */
#include "zamvistra/menus/internal/ZamPopupInteractor.h"

#include "zamvistra/graphics/ZamGraphicHolder.h"
#include "zamvistra/menus/ZamPopupMenu.h"

bool ZamPopupInteractor::handleEvent(ZamGraphic* object, ZamEvent& event, ZamContainer*, const ZamTransformer*) {
  auto* menu = dynamic_cast<ZamPopupMenu*>(object);
  return menu != nullptr && menu->handleEvent(event);
}

void ZamPopupInteractor::openSubMenu(ZamPopupMenu* menu, std::uint16_t index) { menu->attachSubMenu(index); }

void ZamPopupInteractor::closeSubMenu(ZamPopupMenu* menu, std::uint16_t index) { menu->unmapSubMenuLater(index); }

void ZamPopupInteractor::activateSelected(ZamPopupMenu* menu) { menu->activateSelected(); }

bool ZamPopupInteractor::isSelectable(ZamPopupMenu* menu, const ZamMenuItem* item) { return menu->isSelectable(item); }

std::int32_t ZamPopupInteractor::selectNext(ZamPopupMenu* menu) { return menu->selectNext(); }

std::int32_t ZamPopupInteractor::selectPrevious(ZamPopupMenu* menu) { return menu->selectPrevious(); }

ZamViewInteractor* ZamPopupInteractor::instance() {
  static ZamPopupInteractor shared;
  return &shared;
}

// A menu without a holder, or whose interactor is of another type, falls back to the shared
// instance, so the result is never null.
ZamPopupInteractor* ZamPopupInteractor::of(ZamPopupMenu* menu) {
  ZamGraphicHolder* holder = menu->getHolder();
  auto* own = holder ? dynamic_cast<ZamPopupInteractor*>(holder->getHGadgetInteractor(menu)) : nullptr;
  return own ? own : static_cast<ZamPopupInteractor*>(instance());
}
