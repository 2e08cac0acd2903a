#include "zamvistra/menus/ZamPopupInteractor.h"

#include "zamvistra/menus/ZamPopupMenu.h"

bool ZamPopupInteractor::handleEvent(ZamGraphic* object, ZamEvent& event, ZamContainer*, const ZamTransformer*) {
  auto* menu = dynamic_cast<ZamPopupMenu*>(object);
  return menu != nullptr && menu->handleEvent(event);
}

ZamViewInteractor* ZamPopupInteractor::instance() {
  static ZamPopupInteractor shared;
  return &shared;
}
