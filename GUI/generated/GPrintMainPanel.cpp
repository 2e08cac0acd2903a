/*
 * Builds a window of its own from its panel file, with no callbacks to bind.
 */
#include "GUI/generated/GPrintMainPanel.h"

#define HLV_PANEL_CLASS GPrintMainPanel

// A null rect gives the table's 731 by 819; a given one is used as it stands.
GPrintMainPanel::GPrintMainPanel(ZamDisplay* display, const char* name, const char* title, const ZamRect* rect,
                                 bool accelerators, bool visible, std::uint32_t windowFlags, plat::WindowHandle owner)
    : ZamGadgetContainer(display, name, title, panelRectangle("GPrintMainPanel", rect), windowFlags, visible, owner,
                         accelerators) {
  initialize();
}

void GPrintMainPanel::initialize() { readPanelFile(this, "GPrintMainPanel"); }
