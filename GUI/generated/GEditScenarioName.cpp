/*
 * Builds an embedded panel from its panel file and binds its single callback, onSelectGround.
 */
#include "GUI/generated/GEditScenarioName.h"

#define HLV_PANEL_CLASS GEditScenarioName

GEditScenarioName::GEditScenarioName(ZamAbstractView* parent, const ZamRect* rect, bool visible, bool accelerators)
    : ZamGadgetContainer(parent, panelRectangle("GEditScenarioName", rect), visible, accelerators) {
  initialize();
}

void GEditScenarioName::initialize() {
  readPanelFile(this, "GEditScenarioName");
  HLV_GEDITSCENARIONAME_CALLBACKS(HLV_REGISTER_CALLBACK)
}

// The default handler only prints a message; a subclass supplies the real reaction.
HLV_GEDITSCENARIONAME_CALLBACKS(HLV_DEFINE_HANDLER)
