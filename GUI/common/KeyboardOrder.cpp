#include "GUI/common/KeyboardOrder.h"

#include "zamvistra/display/values/ZamSymbol.h"
#include "zamvistra/gadgets/ZamGadgetContainer.h"
#include "zamvistra/graphics/ZamGraphic.h"

void keyboardOrder(ZamGadgetContainer* panel, std::initializer_list<const char*> names) {
  const char* previous = nullptr;
  for (const char* name : names) {
    ZamGraphic* gadget = panel->getObject(name);
    ZamGraphic* before = previous != nullptr ? panel->getObject(previous) : nullptr;
    if (gadget != nullptr && before != nullptr) {
      before->setNextFocus(ZamGetSymbol(name, 1));
      gadget->setPrevFocus(ZamGetSymbol(previous, 1));
    }
    previous = name;
  }
}
