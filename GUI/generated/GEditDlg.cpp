/*
 * Builds a dialog from its panel file, binds its callbacks to virtual handlers and shows it last.
 */
#include "GUI/generated/GEditDlg.h"

#include "model/HelpLauncher.h"
#define HLV_PANEL_CLASS GEditDlg

GEditDlg::GEditDlg(ZamDisplay* display, const char* name, const char* title, const ZamRect* rect, bool visible,
                   std::uint32_t windowFlags, plat::WindowHandle owner)
    : ZamDialog(display, name, title, panelRectangle("GEditDlg", rect), windowFlags, owner) {
  initialize();
  // Shown once its panel is read and its callbacks bound.
  if (visible) show();
}

void GEditDlg::initialize() {
  readPanelFile(this, "GEditDlg");
  HLV_GEDITDLG_CALLBACKS(HLV_REGISTER_CALLBACK)
}

// Of these handlers only onHelp is of the help kind, so it alone consults helpPageName().
HLV_GEDITDLG_CALLBACKS(HLV_DEFINE_HANDLER)
