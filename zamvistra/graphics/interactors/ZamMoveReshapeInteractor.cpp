/*
 * Joins moving and reshaping by passing pointer button events to one of two member interactors:
 * move_ when the button word is the left button, reshape_ otherwise.
 */
#include "zamvistra/graphics/internal/ZamMoveReshapeInteractor.h"

#include "zamvistra/display/views/ZamEvent.h"

#include <memory>

ZamViewInteractor* ZamMoveReshapeInteractor::instance() {
  static const std::unique_ptr<ZamMoveReshapeInteractor> shared(new ZamMoveReshapeInteractor());
  return shared.get();
}

bool ZamMoveReshapeInteractor::handleEvent(ZamGraphic* object, ZamEvent& event, ZamContainer* container,
                                           const ZamTransformer* transformer) {
  if (event.type != ZamButtonDown && event.type != ZamButtonUp && event.type != ZamButtonDragged) return false;
  // A drag names its held buttons in the modifier word.
  std::uint16_t button = event.type == ZamButtonDragged ? event.modifiers : event.detail;
  if (button == ZamLeftButton)
    move_.handleEvent(object, event, container, transformer);
  else
    reshape_.handleEvent(object, event, container, transformer);
  // The member's answer is dropped, so a button event counts as used even when the member refused
  // it.
  return true;
}
