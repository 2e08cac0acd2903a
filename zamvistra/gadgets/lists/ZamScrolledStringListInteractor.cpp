/*
 * Passes a released scroll bar on to the list that handlingList() returns, ignoring it when that
 * is null; instance() hands out one shared object.
 */
#include "zamvistra/gadgets/internal/ZamScrolledStringListInteractor.h"

#include "zamvistra/gadgets/lists/ZamScrolledStringList.h"

void ZamScrolledStringListInteractor::scrollBarReleased(ZamScrollBar* bar, std::uint32_t direction) {
  if (ZamScrolledStringList* list = ZamScrolledStringList::handlingList()) list->scrollBarReleased(bar, direction);
}

ZamViewInteractor* ZamScrolledStringListInteractor::instance() {
  static ZamScrolledStringListInteractor shared;
  return &shared;
}
