/*
 * Builds an embedded panel from its panel file, then routes four callbacks through static
 * trampolines to virtual handlers of the panel.
 */
#include "GUI/generated/GEditStationER.h"

#define HLV_PANEL_CLASS GEditStationER

GEditStationER::GEditStationER(ZamAbstractView* parent, const ZamRect* rect, bool visible, bool accelerators)
    : ZamGadgetContainer(parent, panelRectangle("GEditStationER", rect), visible, accelerators) {
  initialize();
}

void GEditStationER::initialize() {
  readPanelFile(this, "GEditStationER");
  HLV_GEDITSTATIONER_CALLBACKS(HLV_REGISTER_CALLBACK)
}

HLV_GEDITSTATIONER_CALLBACKS(HLV_DEFINE_HANDLER)
