// A fresh headless screen with a manual clock and a display for the program's windows,
// with the toolkit's reports caught, the modal windows answered from a script and the
// model's message and exit hooks recording instead of ending the test.
#pragma once

#include "platform/WindowSystem.h"
#include "platform/headless/HeadlessBackend.h"
#include "zamvistra/display/ErrorRecorder.h"
#include "zamvistra/display/ScriptedAnswers.h"
#include "zamvistra/display/ZamDisplay.h"
#include "zamvistra/display/ZamLocale.h"
#include "zamvistra/gadgets/ZamGadgetModule.h"

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

struct GuiDisplay {
  GuiDisplay() {
    ZamGadgetModuleInit();
    plat::closeWindowSystem();
    plat::windowSystem().setClock(&clock);
    setenv("ZAMHOME", "/nowhere/home", 1);
    display = std::make_unique<ZamDisplay>("TestDisplay", nullptr, 0, nullptr, nullptr, nullptr);
    display->setQuitOnClose(false);
    hooks() = Hooks{};
    setToolkitHooksForTest();
  }
  ~GuiDisplay() {
    display.reset();
    unsetenv("ZAMHOME");
    ZamLocale::get().setDatabaseLanguage(nullptr);
    plat::closeWindowSystem();
    restoreToolkitHooks();
  }
  // What the model asked of the toolkit.
  struct Hooks {
    std::vector<std::string> prints;
    std::vector<int> exits;
  };
  static Hooks& hooks() {
    static Hooks recorded;
    return recorded;
  }
  // The titles of the modal windows opened so far.
  static std::vector<std::string> openedTitles() {
    std::vector<std::string> titles;
    for (const ZamModalScript::Opened& opened : ZamModalScript::opened()) titles.push_back(opened.title);
    return titles;
  }

  ErrorRecorder errors;
  ScriptedAnswers answers;
  plat::ManualClock clock;
  std::unique_ptr<ZamDisplay> display;

 private:
  static void setToolkitHooksForTest();
  static void restoreToolkitHooks();
};
