/*
 * Builds a panel inside a parent view from its panel file.
 */
#include "GUI/generated/GACParams.h"

#define HLV_PANEL_CLASS GACParams

GACParams::GACParams(ZamAbstractView* parent, const ZamRect* rect, bool visible, bool accelerators)
    : ZamGadgetContainer(parent, panelRectangle("GACParams", rect), visible, accelerators) {
  initialize();
}

void GACParams::initialize() {
  readPanelFile(this, "GACParams");
  HLV_GACPARAMS_CALLBACKS(HLV_REGISTER_CALLBACK)
}

// The same list registers and defines the handlers, keeping both in step.
HLV_GACPARAMS_CALLBACKS(HLV_DEFINE_HANDLER)
