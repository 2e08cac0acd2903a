// A container shown as a top view of a display on a fresh headless window
// system, with the toolkit's reports caught.
#pragma once

#include "platform/WindowSystem.h"
#include "platform/headless/HeadlessBackend.h"
#include "zamvistra/display/ErrorRecorder.h"
#include "zamvistra/display/ZamDisplay.h"
#include "zamvistra/display/messages/ZamLocale.h"
#include "zamvistra/display/resources/ZamColor.h"
#include "zamvistra/display/resources/ZamPalette.h"
#include "zamvistra/display/views/ZamEventLoop.h"
#include "zamvistra/graphics/ZamContainer.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>

// Everything is built on the window system opened here: display, then palette, then container. The
// container is both the view on show and the holder of the objects.
struct PanelBoard {
  static constexpr int kWidth = 120;
  static constexpr int kHeight = 80;

  explicit PanelBoard(bool accelerators = false) {
    // The old window system goes first, so that the manual clock is set on the new one before the
    // display is built.
    plat::closeWindowSystem();
    plat::windowSystem().setClock(&clock);
    setenv("ZAMHOME", "/nowhere/home", 1);
    display = std::make_unique<ZamDisplay>("TestDisplay", nullptr, 0, nullptr, nullptr, nullptr);
    display->setQuitOnClose(false);
    red = display->getPalette(display->getColor("white"), display->getColor("red"), nullptr, nullptr, nullptr, nullptr,
                              0, 0, 0, 0);
    red->lock();
    container = std::make_unique<ZamContainer>(display.get(), "panel", nullptr, ZamRect{0, 0, kWidth, kHeight},
                                               ZamViewPopup, true, 0, accelerators);
    container->setBackground(display->getColor("white"));
    // The container must be shown and the waiting events handled before a test draws, reads pixels
    // or sends input of its own.
    ZamView::showPendingViews();
    ZamDispatchPending();
  }
  ~PanelBoard() {
    // The container goes before the palette is unlocked and the display is destroyed. Left to the
    // members' own destruction, both would outlive the window system closed below.
    container.reset();
    red->unLock();
    display.reset();
    unsetenv("ZAMHOME");
    ZamLocale::get().setDatabaseLanguage(nullptr);
    plat::closeWindowSystem();
  }
  // Pixels come from the container's window, so a change shows up here only once it has been
  // drawn.
  plat::ColorRef at(int x, int y) const { return plat::windowSystem().windowPixel(container->getSystemView(), x, y); }
  bool inked(int x, int y) const { return at(x, y) != plat::rgb(255, 255, 255); }

  ErrorRecorder errors;
  plat::ManualClock clock;
  std::unique_ptr<ZamDisplay> display;
  ZamPalette* red = nullptr;
  std::unique_ptr<ZamContainer> container;
};
