/*
 * Builds a dialog from its panel file, binds its callbacks, then shows it if asked.
 */
#include "GUI/generated/GAboutDlg.h"

#define HLV_PANEL_CLASS GAboutDlg

GAboutDlg::GAboutDlg(ZamDisplay* display, const char* name, const char* title, const ZamRect* rect, bool visible,
                     std::uint32_t windowFlags, plat::WindowHandle owner)
    : ZamDialog(display, name, title, panelRectangle("GAboutDlg", rect), windowFlags, owner) {
  // This runs before any subclass constructor body, so subclass members set there are not ready
  // yet.
  initialize();
  // Shown once its panel is read and its callbacks bound.
  if (visible) show();
}

void GAboutDlg::initialize() {
  readPanelFile(this, "GAboutDlg");
  HLV_GABOUTDLG_CALLBACKS(HLV_REGISTER_CALLBACK)
}

HLV_GABOUTDLG_CALLBACKS(HLV_DEFINE_HANDLER)
