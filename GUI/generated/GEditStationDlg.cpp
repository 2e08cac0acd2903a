/*
 * Builds a dialog from its panel file and binds six callbacks to virtual handlers.
 */
#include "GUI/generated/GEditStationDlg.h"

#define HLV_PANEL_CLASS GEditStationDlg

// With a null rect the dialog takes the table's 487 by 348, and it stays unshown unless visible is
// true.
GEditStationDlg::GEditStationDlg(ZamDisplay* display, const char* name, const char* title, const ZamRect* rect,
                                 bool visible, std::uint32_t windowFlags, plat::WindowHandle owner)
    : ZamDialog(display, name, title, panelRectangle("GEditStationDlg", rect), windowFlags, owner) {
  initialize();
  // Shown once its panel is read and its callbacks bound.
  if (visible) show();
}

void GEditStationDlg::initialize() {
  readPanelFile(this, "GEditStationDlg");
  HLV_GEDITSTATIONDLG_CALLBACKS(HLV_REGISTER_CALLBACK)
}

HLV_GEDITSTATIONDLG_CALLBACKS(HLV_DEFINE_HANDLER)
