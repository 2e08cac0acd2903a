/*
 * Brings the program up in a fixed order: display name, window system, locale, gadget module,
 * toolkit hooks, then the application and its loop. A failure to find or open the display returns
 * -1 before any later step has run. The hooks link the model's messages, notices and exit to the
 * toolkit.
 */
#include "GUI/HlvProgram.h"

#include "GUI/HlvDisplayName.h"
#include "GUI/HlvLocale.h"
#include "GUI/Testapp.h"
#include "model/ToolkitHooks.h"
#include "platform/WindowSystem.h"
#include "zamvistra/display/messages/ZamInform.h"
#include "zamvistra/display/views/ZamEventLoop.h"
#include "zamvistra/gadgets/ZamGadgetModule.h"

#include <cstdio>
#include <string>

namespace {

// The message goes through "%s" so that a percent sign in it is printed, not read as a conversion.
void printMessage(const char* message) { ZamPrint("%s", message); }

void showNotice(const char* title, const char* message) { ZamInform(title, "%s", message); }

void exitProgram(int status) { ZamExit(status); }

}  // namespace

void installToolkitHooks() {
  setToolkitHooks(printMessage, exitProgram);
  setToolkitNoticeHook(showNotice);
}

// A palette screen (8 bits or less) has no TrueColor visual: the program says so in its
// users' language rather than showing blank windows.
std::string displayRefusal(const std::string& display, plat::DisplayFault fault) {
  if (fault == plat::DisplayFault::noTrueColor)
    return "hlv: l'affichage \"" + display +
           "\" n'offre aucun visuel TrueColor (couleurs vraies), le seul sur lequel hlv sait dessiner";
  return "hlv: cannot open the display \"" + display + "\"";
}

int hlvMain(int argc, char** argv) {
  const std::string display = hlvDisplayName();
  if (display.empty()) {
    std::fprintf(stderr, "hlv: no display to open: set DISPLAY (or HLV_DISPLAY) to an X display\n");
    return -1;
  }
  // Filled in by openWindowSystem on failure; it selects the sentence that displayRefusal returns.
  plat::DisplayFault fault = plat::DisplayFault::none;
  if (!plat::openWindowSystem(display, &fault)) {
    std::fprintf(stderr, "%s\n", displayRefusal(display, fault).c_str());
    return -1;
  }
  setHlvLocale();
  ZamGadgetModuleInit();
  // Must come before the application is made, since loading the catalogues can end the program
  // through toolkitExit.
  installToolkitHooks();
  Testapp application(argc, argv);
  if (application.getDisplay() == nullptr) return -1;
  application.run();
  return 0;
}
