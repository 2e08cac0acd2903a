#pragma once
// The generated base of the panel "GEditPropagParam.zam", a container placed inside a parent view: it reads its panel file and
// binds the panel's callbacks to the virtual handlers below, which a subclass overrides.

#include "GUI/generated/GeneratedPanel.h"
#include "zamvistra/gadgets/ZamGadgetContainer.h"

class GEditPropagParam : public ZamGadgetContainer {
 public:
  explicit GEditPropagParam(ZamAbstractView* parent, const ZamRect* rect = nullptr, bool visible = true,
                            bool accelerators = false);

  HLV_GEDITPROPAGPARAM_CALLBACKS(HLV_DECLARE_HANDLER)
 protected:
  // Reads the panel file and registers the callbacks, in the table's order.
  void initialize();

 private:
  HLV_GEDITPROPAGPARAM_CALLBACKS(HLV_DECLARE_TRAMPOLINE)
};
