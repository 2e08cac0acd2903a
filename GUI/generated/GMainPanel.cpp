/*
 * Builds a window of its own from its panel file and binds 25 callbacks to virtual handlers.
 */
#include "GUI/generated/GMainPanel.h"

#define HLV_PANEL_CLASS GMainPanel

// Unlike the dialogs, visible goes straight to the base constructor, before the panel file is
// read.
GMainPanel::GMainPanel(ZamDisplay* display, const char* name, const char* title, const ZamRect* rect, bool accelerators,
                       bool visible, std::uint32_t windowFlags, plat::WindowHandle owner)
    : ZamGadgetContainer(display, name, title, panelRectangle("GMainPanel", rect), windowFlags, visible, owner,
                         accelerators) {
  initialize();
}

void GMainPanel::initialize() {
  readPanelFile(this, "GMainPanel");
  HLV_GMAINPANEL_CALLBACKS(HLV_REGISTER_CALLBACK)
}

HLV_GMAINPANEL_CALLBACKS(HLV_DEFINE_HANDLER)
