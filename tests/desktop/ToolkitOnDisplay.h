// The toolkit as a program of a test server's desktop: opened on the server's display
// with every gadget class the panels may name, and closed again before the server goes.
#pragma once

#include "platform/WindowSystem.h"
#include "zamvistra/display/ZamDisplay.h"
#include "zamvistra/display/messages/ZamLocale.h"
#include "zamvistra/display/views/ZamEventLoop.h"
#include "zamvistra/gadgets/ZamGadgetModule.h"
#include "zamvistra/menus/ZamMenuModule.h"
#include "zamvistra/menus/matrix/ZamMatrixModule.h"

#include <cstdint>
#include <cstdlib>
#include <functional>
#include <memory>
#include <string>

namespace toolkit_on_display {

// The toolkit's display on the server, or none when the window system cannot open it. No
// settings of the user's own are read: the toolkit's home names no folder.
inline std::unique_ptr<ZamDisplay> open(const std::string& displayName) {
  if (!plat::openWindowSystem(displayName)) return nullptr;
  setenv("ZAMHOME", "/nowhere/home", 1);
  // Panels read from files may hold menus and matrices as well as gadgets.
  ZamGadgetModuleInit();
  ZamMenuModuleInit();
  ZamMatrixModuleInit();
  auto display = std::make_unique<ZamDisplay>("TestDisplay", nullptr, 0, nullptr, nullptr, nullptr);
  display->setQuitOnClose(false);
  return display;
}

// The program's connection goes before the server does.
inline void close(std::unique_ptr<ZamDisplay>& display) {
  display.reset();
  plat::closeWindowSystem();
  unsetenv("ZAMHOME");
  ZamLocale::get().setDatabaseLanguage(nullptr);
}

// Runs the program's loop until the condition holds; false when it did not within the time.
inline bool pumpUntil(const std::function<bool()>& condition, int timeoutMs) {
  plat::WindowSystem& ws = plat::windowSystem();
  const std::uint64_t until = ws.nowMs() + std::uint64_t(timeoutMs);
  for (;;) {
    ZamDispatchPending();
    if (condition()) return true;
    if (ws.nowMs() >= until) return false;
    ws.waitForInput(ws.nowMs() + 20);
  }
}

}  // namespace toolkit_on_display
