/*
 * Loads the program's data from the constructor's body, after the base class is built, because
 * initialize() needs the panel's display.
 */
#include "GUI/MainPanel.h"

#include "GUI/ApplicationData.h"

MainPanel::MainPanel(ZamDisplay* display, const char* name, const char* title, const ZamRect* rect, bool accelerators,
                     bool visible, std::uint32_t windowFlags, plat::WindowHandle owner)
    : GMainPanel(display, name, title, rect, accelerators, visible, windowFlags, owner) {
  initialize();
}

void MainPanel::initialize() { loadApplicationData(getDisplay()); }
