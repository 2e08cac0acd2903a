// The base of the interactors that serve one kind of gadget: it hands the
// events of a view to the gadget itself, and its action is where a change
// the user made to the gadget is reported. A panel that keeps a subclass
// for a gadget takes over that report without subclassing the gadget.
#pragma once

#include "zamvistra/graphics/interactors/ZamViewInteractor.h"

class ZamGadget;

class ZamGadgetInteractor : public ZamViewInteractor {
 public:
  // An inactive gadget, or an object that is no gadget, gets nothing.
  bool handleEvent(ZamGraphic* object, ZamEvent& event, ZamContainer* container,
                   const ZamTransformer* transformer) override;
  // Runs the gadget's own reaction to the change.
  virtual void action(ZamGadget* gadget);
  // A value the user changed (a scroll bar's arrow, page or key): the
  // gadget's own valueChanged.
  virtual void valueChanged(ZamGadget* gadget);
  // A value the user drags (a scroll bar's thumb): the gadget's own drag,
  // its valueChanged for a gadget that does not drag.
  virtual void drag(ZamGadget* gadget);
};
