/*
 * Builds a dialog from its panel file and binds its single callback, onCancel.
 */
#include "GUI/generated/GProgress.h"

#define HLV_PANEL_CLASS GProgress

GProgress::GProgress(ZamDisplay* display, const char* name, const char* title, const ZamRect* rect, bool visible,
                     std::uint32_t windowFlags, plat::WindowHandle owner)
    : ZamDialog(display, name, title, panelRectangle("GProgress", rect), windowFlags, owner) {
  initialize();
  // Shown once its panel is read and its callbacks bound.
  if (visible) show();
}

void GProgress::initialize() {
  readPanelFile(this, "GProgress");
  HLV_GPROGRESS_CALLBACKS(HLV_REGISTER_CALLBACK)
}

// Defines both the trampoline, which finds the panel through the current callback holder, and the
// default handler it calls.
HLV_GPROGRESS_CALLBACKS(HLV_DEFINE_HANDLER)
