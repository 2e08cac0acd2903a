/*
 * Builds a panel in its own window, then reads its file and binds its callbacks.
 */
#include "GUI/generated/GChartPanel.h"

#define HLV_PANEL_CLASS GChartPanel

// The base takes visible before accelerators, the reverse of this order; both are bool, so a swap
// would compile.
GChartPanel::GChartPanel(ZamDisplay* display, const char* name, const char* title, const ZamRect* rect,
                         bool accelerators, bool visible, std::uint32_t windowFlags, plat::WindowHandle owner)
    : ZamGadgetContainer(display, name, title, panelRectangle("GChartPanel", rect), windowFlags, visible, owner,
                         accelerators) {
  initialize();
}

void GChartPanel::initialize() {
  readPanelFile(this, "GChartPanel");
  HLV_GCHARTPANEL_CALLBACKS(HLV_REGISTER_CALLBACK)
}

HLV_GCHARTPANEL_CALLBACKS(HLV_DEFINE_HANDLER)
