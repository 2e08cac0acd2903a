/*
 * Builds an embedded panel without callbacks, sized from the panel table when the caller gives no
 * rectangle.
 */
#include "GUI/generated/GEditName.h"

#define HLV_PANEL_CLASS GEditName

GEditName::GEditName(ZamAbstractView* parent, const ZamRect* rect, bool visible, bool accelerators)
    : ZamGadgetContainer(parent, panelRectangle("GEditName", rect), visible, accelerators) {
  initialize();
}

void GEditName::initialize() { readPanelFile(this, "GEditName"); }
