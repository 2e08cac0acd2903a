/*
 * Sets and mends a panel's Tab order through focus links that hold gadget names as symbols, not
 * pointers, so neighbours are found by looking their names up in the panel.
 */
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
    // Moves on even past a name the panel lacks: with b missing from a, b, c, nothing is linked,
    // not even a to c.
    previous = name;
  }
}

namespace {

ZamGraphic* named(ZamGadgetContainer* panel, ZamWord link) {
  auto* name = ZamFromWord<ZamSymbol>(link);
  return name != nullptr ? panel->getObject(name->getName()) : nullptr;
}

}  // namespace

void leaveKeyboardOrder(ZamGadgetContainer* panel, ZamGraphic* gadget) {
  ZamSymbol* const next = ZamGraphicSymbols::get().nextFocus;
  ZamSymbol* const prev = ZamGraphicSymbols::get().prevFocus;
  ZamGraphic* before = named(panel, gadget->getProperty(prev));
  ZamGraphic* after = named(panel, gadget->getProperty(next));
  // The link is copied as stored, even when it names no gadget of the panel.
  if (after != nullptr && gadget->hasProperty(prev)) after->setProperty(prev, gadget->getProperty(prev));
  if (before != nullptr && gadget->hasProperty(next)) before->setProperty(next, gadget->getProperty(next));
}
