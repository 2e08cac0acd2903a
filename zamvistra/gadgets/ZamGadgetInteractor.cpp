#include "zamvistra/gadgets/ZamGadgetInteractor.h"

#include "zamvistra/gadgets/ZamGadget.h"

bool ZamGadgetInteractor::handleEvent(ZamGraphic* object, ZamEvent& event, ZamContainer*, const ZamTransformer*) {
  auto* gadget = dynamic_cast<ZamGadget*>(object);
  return gadget != nullptr && gadget->isActive() && gadget->handleEvent(event);
}

void ZamGadgetInteractor::action(ZamGadget* gadget) { gadget->valueChanged(); }
