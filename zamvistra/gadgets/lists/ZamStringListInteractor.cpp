/*
 * Passes a string list's select, deselect and activate notices straight back to the list, and
 * finds the interactor that a list's holder has for it.
 */
#include "zamvistra/gadgets/internal/ZamStringListInteractor.h"

#include "zamvistra/gadgets/lists/ZamStringList.h"
#include "zamvistra/graphics/ZamGraphicHolder.h"

void ZamStringListInteractor::select(ZamStringList* list, std::uint16_t index) { list->itemSelected(index); }

void ZamStringListInteractor::deselect(ZamStringList* list, std::uint16_t index) { list->itemDeselected(index); }

void ZamStringListInteractor::activate(ZamStringList* list) { list->itemActivated(); }

ZamViewInteractor* ZamStringListInteractor::instance() {
  static ZamStringListInteractor shared;
  return &shared;
}

ZamStringListInteractor* ZamStringListInteractor::of(ZamStringList* list) {
  ZamGraphicHolder* holder = list->getHolder();
  // A missing holder or an interactor of another type gives null, and the list then handles the
  // notice itself.
  return holder ? dynamic_cast<ZamStringListInteractor*>(holder->getHGadgetInteractor(list)) : nullptr;
}
