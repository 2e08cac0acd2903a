#pragma once
// The main window. Made before anything is shown: its construction reads the settings
// and the catalogues behind the splash.

#include "GUI/generated/GMainPanel.h"

class MainPanel : public GMainPanel {
 public:
  MainPanel(ZamDisplay* display, const char* name, const char* title, const ZamRect* rect, bool accelerators = false,
            bool visible = false, std::uint32_t windowFlags = 0, plat::WindowHandle owner = 0);

 protected:
  // Runs once the panel file is read and the callbacks bound.
  void initialize();
};
