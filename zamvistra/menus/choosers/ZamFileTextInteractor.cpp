/*
 * Calls the chooser's deselectFile before handling any event on the text field, then passes the
 * event to the ordinary text interaction.
 */
#include "zamvistra/menus/internal/ZamFileTextInteractor.h"

#include "zamvistra/menus/choosers/ZamFileSelector.h"

bool ZamFileTextInteractor::handleEvent(ZamGraphic* object, ZamEvent& event, ZamContainer* container,
                                        const ZamTransformer* transformer) {
  selector_->deselectFile();
  return ZamTextFieldInteractor::handleEvent(object, event, container, transformer);
}
