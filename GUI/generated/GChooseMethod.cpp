/*
 * Builds a child panel from its file and binds its callbacks.
 */
#include "GUI/generated/GChooseMethod.h"

#define HLV_PANEL_CLASS GChooseMethod

// Visibility goes straight to the base, so no show() call follows initialize().
GChooseMethod::GChooseMethod(ZamAbstractView* parent, const ZamRect* rect, bool visible, bool accelerators)
    : ZamGadgetContainer(parent, panelRectangle("GChooseMethod", rect), visible, accelerators) {
  initialize();
}

void GChooseMethod::initialize() {
  readPanelFile(this, "GChooseMethod");
  HLV_GCHOOSEMETHOD_CALLBACKS(HLV_REGISTER_CALLBACK)
}

HLV_GCHOOSEMETHOD_CALLBACKS(HLV_DEFINE_HANDLER)
