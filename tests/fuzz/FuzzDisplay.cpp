/*
 * Builds one display on first use and returns it to every later caller; display() registers the
 * gadget and panel classes once before asking for it.
 */
#include "FuzzDisplay.h"

#include "GUI/PanelFileClasses.h"
#include "SilentErrors.h"
#include "platform/WindowSystem.h"
#include "zamvistra/display/ZamDisplay.h"
#include "zamvistra/gadgets/ZamGadgetModule.h"

#include <cstdlib>
#include <memory>

namespace fuzz {

plat::ManualClock& clock() {
  static plat::ManualClock made;
  return made;
}

ZamDisplay* quietDisplay() {
  // Constructed before the display, so static destruction takes it down after the display.
  static SilentErrors silent;
  static std::unique_ptr<ZamDisplay> made = [] {
    // Set before the display is built, so its constructor already finds the manual clock.
    plat::windowSystem().setClock(&clock());
    setenv("ZAMHOME", "/nowhere/home", 1);
    auto display = std::make_unique<ZamDisplay>("FuzzDisplay", nullptr, 0, nullptr, nullptr, nullptr);
    display->setQuitOnClose(false);
    return display;
  }();
  return made.get();
}

ZamDisplay* display() {
  static const bool registered = [] {
    ZamGadgetModuleInit();
    registerPanelFileClasses();
    return true;
  }();
  (void)registered;
  return quietDisplay();
}

}  // namespace fuzz
