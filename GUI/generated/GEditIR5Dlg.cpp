/*
 * Builds a dialog from its panel file, then binds seven callbacks to virtual handlers.
 */
#include "GUI/generated/GEditIR5Dlg.h"

#define HLV_PANEL_CLASS GEditIR5Dlg

GEditIR5Dlg::GEditIR5Dlg(ZamDisplay* display, const char* name, const char* title, const ZamRect* rect, bool visible,
                         std::uint32_t windowFlags, plat::WindowHandle owner)
    : ZamDialog(display, name, title, panelRectangle("GEditIR5Dlg", rect), windowFlags, owner) {
  // A callback arriving during this constructor would reach the default handlers, as a subclass's
  // overrides are not active yet.
  initialize();
  // Shown once its panel is read and its callbacks bound.
  if (visible) show();
}

void GEditIR5Dlg::initialize() {
  readPanelFile(this, "GEditIR5Dlg");
  HLV_GEDITIR5DLG_CALLBACKS(HLV_REGISTER_CALLBACK)
}

HLV_GEDITIR5DLG_CALLBACKS(HLV_DEFINE_HANDLER)
