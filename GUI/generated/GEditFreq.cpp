/*
 * Builds an embedded panel from its panel file, then registers four callbacks whose trampolines
 * call handlers a subclass can override.
 */
#include "GUI/generated/GEditFreq.h"

#define HLV_PANEL_CLASS GEditFreq

GEditFreq::GEditFreq(ZamAbstractView* parent, const ZamRect* rect, bool visible, bool accelerators)
    : ZamGadgetContainer(parent, panelRectangle("GEditFreq", rect), visible, accelerators) {
  initialize();
}

void GEditFreq::initialize() {
  readPanelFile(this, "GEditFreq");
  HLV_GEDITFREQ_CALLBACKS(HLV_REGISTER_CALLBACK)
}

HLV_GEDITFREQ_CALLBACKS(HLV_DEFINE_HANDLER)
