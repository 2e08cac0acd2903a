/*
 * Builds an embedded panel from its panel file and binds two callbacks.
 */
#include "GUI/generated/GEditPropagParam.h"

#define HLV_PANEL_CLASS GEditPropagParam

GEditPropagParam::GEditPropagParam(ZamAbstractView* parent, const ZamRect* rect, bool visible, bool accelerators)
    : ZamGadgetContainer(parent, panelRectangle("GEditPropagParam", rect), visible, accelerators) {
  initialize();
}

void GEditPropagParam::initialize() {
  readPanelFile(this, "GEditPropagParam");
  // Each callback is registered under its handler's own name, so renaming a handler changes that
  // key too.
  HLV_GEDITPROPAGPARAM_CALLBACKS(HLV_REGISTER_CALLBACK)
}

HLV_GEDITPROPAGPARAM_CALLBACKS(HLV_DEFINE_HANDLER)
