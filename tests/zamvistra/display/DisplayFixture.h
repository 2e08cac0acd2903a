// An opened display on a fresh headless window system with a manual clock.
#pragma once

#include "platform/WindowSystem.h"
#include "platform/headless/HeadlessBackend.h"
#include "zamvistra/display/ZamDisplay.h"
#include "zamvistra/display/messages/ZamLocale.h"
#include "zamvistra/display/views/ZamWindowProc.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>

class DisplayFixture : public ::testing::Test {
 protected:
  // The window system left by an earlier test is closed first, so that the clock is set on a new
  // one before the display is made.
  DisplayFixture() {
    plat::closeWindowSystem();
    ZamResetWindowProcState();
    plat::windowSystem().setClock(&clock);
    setenv("ZAMHOME", "/nowhere/home", 1);
    display = std::make_unique<ZamDisplay>("TestDisplay", nullptr, 0, nullptr, nullptr, nullptr);
    display->setQuitOnClose(false);
  }
  ~DisplayFixture() override {
    // The display goes while its window system is still open. The clock is a member, destroyed
    // after this body, so it outlives the window system that points to it.
    display.reset();
    unsetenv("ZAMHOME");
    ZamLocale::get().setDatabaseLanguage(nullptr);
    plat::closeWindowSystem();
  }
  plat::WindowSystem& ws() { return plat::windowSystem(); }
  plat::HeadlessBackend& backend() { return *plat::headlessBackend(); }

  plat::ManualClock clock;
  std::unique_ptr<ZamDisplay> display;
};
