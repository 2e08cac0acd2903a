/*
 * Passes events and value changes on to the gadget itself; handleEvent answers false for an object
 * that is no gadget or is inactive.
 */
#include "zamvistra/gadgets/ZamGadgetInteractor.h"

#include "zamvistra/gadgets/ZamGadget.h"
#include "zamvistra/gadgets/ZamScrollBar.h"

bool ZamGadgetInteractor::handleEvent(ZamGraphic* object, ZamEvent& event, ZamContainer*, const ZamTransformer*) {
  auto* gadget = dynamic_cast<ZamGadget*>(object);
  return gadget != nullptr && gadget->isActive() && gadget->handleEvent(event);
}

void ZamGadgetInteractor::action(ZamGadget* gadget) { gadget->valueChanged(); }

void ZamGadgetInteractor::valueChanged(ZamGadget* gadget) { gadget->valueChanged(); }

void ZamGadgetInteractor::drag(ZamGadget* gadget) {
  // Only a scroll bar has a drag of its own here.
  if (auto* bar = dynamic_cast<ZamScrollBar*>(gadget))
    bar->drag();
  else
    gadget->valueChanged();
}
