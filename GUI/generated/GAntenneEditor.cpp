/*
 * Builds an editor dialog from its panel file and binds its callbacks before it can appear.
 */
#include "GUI/generated/GAntenneEditor.h"

#define HLV_PANEL_CLASS GAntenneEditor

GAntenneEditor::GAntenneEditor(ZamDisplay* display, const char* name, const char* title, const ZamRect* rect,
                               bool visible, std::uint32_t windowFlags, plat::WindowHandle owner)
    : ZamDialog(display, name, title, panelRectangle("GAntenneEditor", rect), windowFlags, owner) {
  initialize();
  // Shown once its panel is read and its callbacks bound.
  if (visible) show();
}

// Reading comes before registering; the constructor calls this once, ahead of show().
void GAntenneEditor::initialize() {
  readPanelFile(this, "GAntenneEditor");
  HLV_GANTENNEEDITOR_CALLBACKS(HLV_REGISTER_CALLBACK)
}

HLV_GANTENNEEDITOR_CALLBACKS(HLV_DEFINE_HANDLER)
