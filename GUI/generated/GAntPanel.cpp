/*
 * Builds a child panel from its panel file alone; unlike its sibling panels, it registers no
 * callbacks.
 */
#include "GUI/generated/GAntPanel.h"

#define HLV_PANEL_CLASS GAntPanel

GAntPanel::GAntPanel(ZamAbstractView* parent, const ZamRect* rect, bool visible, bool accelerators)
    : ZamGadgetContainer(parent, panelRectangle("GAntPanel", rect), visible, accelerators) {
  initialize();
}

void GAntPanel::initialize() { readPanelFile(this, "GAntPanel"); }
