// A fresh headless window system with a manual clock and a display, on
// which a test makes its own dialogs, with the toolkit's reports caught and
// the modal windows answered from a script.
#pragma once

#include "platform/WindowSystem.h"
#include "platform/headless/HeadlessBackend.h"
#include "zamvistra/display/CurrentLook.h"
#include "zamvistra/display/ErrorRecorder.h"
#include "zamvistra/display/ScriptedAnswers.h"
#include "zamvistra/display/ZamDisplay.h"
#include "zamvistra/display/messages/ZamLocale.h"
#include "zamvistra/display/views/ZamEvent.h"
#include "zamvistra/display/views/ZamEventLoop.h"
#include "zamvistra/gadgets/ZamGadgetModule.h"

#include <cstdlib>
#include <memory>

struct DialogDisplay {
  // The screen the display opens on: the headless one's size unless one is given.
  explicit DialogDisplay(int screenWidth = 0, int screenHeight = 0) {
    ZamGadgetModuleInit();
    plat::closeWindowSystem();
    plat::windowSystem().setClock(&clock);
    if (screenWidth > 0 && screenHeight > 0) plat::headlessBackend()->setScreenSize(screenWidth, screenHeight);
    setenv("ZAMHOME", "/nowhere/home", 1);
    display = std::make_unique<ZamDisplay>("TestDisplay", nullptr, 0, nullptr, nullptr, nullptr);
    display->setQuitOnClose(false);
  }
  ~DialogDisplay() {
    display.reset();
    unsetenv("ZAMHOME");
    ZamLocale::get().setDatabaseLanguage(nullptr);
    plat::closeWindowSystem();
  }
  static ZamEvent keyEvent(std::uint32_t type, std::uint16_t code, std::uint16_t modifiers = 0) {
    ZamEvent event;
    event.type = type;
    event.detail = code;
    event.modifiers = modifiers;
    return event;
  }
  // Presses and releases a key in a view.
  template <typename View>
  static void key(View* view, std::uint16_t code, std::uint16_t modifiers = 0) {
    ZamEvent down = keyEvent(ZamKeyDown, code, modifiers);
    view->handleInput(down);
    ZamEvent up = keyEvent(ZamKeyUp, code, modifiers);
    view->handleInput(up);
  }
  // Makes the look the display's current one (0 motif, 1 windows, 2 win95).
  void useLook(int number) { makeLookCurrent(*display, number); }
  void wait(std::uint64_t ms) {
    clock.advance(ms);
    ZamDispatchPending();
  }

  ErrorRecorder errors;
  ScriptedAnswers answers;
  plat::ManualClock clock;
  std::unique_ptr<ZamDisplay> display;
};
