/*
 * Builds a window of its own from its panel file, with no callbacks to bind.
 */
#include "GUI/generated/GPrintChartPanel.h"

#define HLV_PANEL_CLASS GPrintChartPanel

GPrintChartPanel::GPrintChartPanel(ZamDisplay* display, const char* name, const char* title, const ZamRect* rect,
                                   bool accelerators, bool visible, std::uint32_t windowFlags, plat::WindowHandle owner)
    : ZamGadgetContainer(display, name, title, panelRectangle("GPrintChartPanel", rect), windowFlags, visible, owner,
                         accelerators) {
  initialize();
}

// The callback list is empty; a first entry there would also need the declare, register and define
// macros.
void GPrintChartPanel::initialize() { readPanelFile(this, "GPrintChartPanel"); }
