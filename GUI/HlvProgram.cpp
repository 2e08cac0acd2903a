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

void printMessage(const char* message) { ZamPrint("%s", message); }

void showNotice(const char* title, const char* message) { ZamInform(title, "%s", message); }

void exitProgram(int status) { ZamExit(status); }

}  // namespace

void installToolkitHooks() {
  setToolkitHooks(printMessage, exitProgram);
  setToolkitNoticeHook(showNotice);
}

int hlvMain(int argc, char** argv) {
  const std::string display = hlvDisplayName();
  if (display.empty()) {
    std::fprintf(stderr, "hlv: no display to open: set DISPLAY (or HLV_DISPLAY) to an X display\n");
    return -1;
  }
  if (!plat::openWindowSystem(display)) {
    std::fprintf(stderr, "hlv: cannot open the display \"%s\"\n", display.c_str());
    return -1;
  }
  setHlvLocale();
  ZamGadgetModuleInit();
  installToolkitHooks();
  Testapp application(argc, argv);
  if (application.getDisplay() == nullptr) return -1;
  application.run();
  return 0;
}
